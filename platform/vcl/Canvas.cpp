/*
 * Draws on a device context and selects the pen, brush and font into it only when an operation
 * needs them. FState records which of them are up to date in the DC: RequiredState fills the gaps,
 * and the change handlers of the three objects clear the matching flag. Drawing methods run
 * Changing, RequiredState, the GDI call and Changed in that order, so what an OnChanging handler
 * alters on a pen or brush is still picked up. SetHandle brackets the use of a DC with SaveDC and
 * RestoreDC.
 */
#include "vcl/Canvas.h"

#include "rtl/Exceptions.h"
#include "vcl/Graphic.h"
#include "win/gdi/Dc.h"
#include "win/gdi/Draw.h"
#include "win/gdi/Objects.h"
#include "win/gdi/Text.h"

namespace vcl {

TCanvas::TCanvas()
    : FPen(std::make_unique<TPen>()), FBrush(std::make_unique<TBrush>()),
      FFont(std::make_unique<TFont>()) {
    // The handlers stay attached for the canvas's life, because SetPen, SetBrush and SetFont copy
    // values into these objects instead of replacing them.
    FPen->SetOnChange([this](TObject* Sender) { PenChanged(Sender); });
    FBrush->SetOnChange([this](TObject* Sender) { BrushChanged(Sender); });
    FFont->SetOnChange([this](TObject* Sender) { FontChanged(Sender); });
}

TCanvas::~TCanvas() {
    // Done while the pen, brush and font still exist; the members are destroyed only after this
    // body, when the DC no longer holds their handles.
    SetHandle(nullptr);
}

win::HDC TCanvas::Handle() {
    Changing();
    // The objects stay selected only until the pen, brush or font next changes, so a caller should
    // fetch the handle anew after such a change.
    RequiredState({csHandleValid, csPenValid, csBrushValid, csFontValid});
    Changed();
    return FHandle;
}

void TCanvas::SetHandle(win::HDC Value) {
    if (FHandle == Value) return;
    if (FHandle) {
        // Clears the three object flags, so the next DC starts with nothing marked as selected.
        DeselectHandles();
        // Must come before RestoreDC, which brings back the position the DC had when it was lent.
        win::GetCurrentPositionEx(FHandle, FPenPos);
        win::RestoreDC(FHandle, FSavedLevel);
        FHandle = nullptr;
        FSavedLevel = 0;
        FState.Exclude(csHandleValid);
    }
    if (Value) {
        // The returned level lets RestoreDC go back to exactly this state, even if further saves
        // were left on the stack.
        FSavedLevel = win::SaveDC(Value);
        FHandle = Value;
        FState.Include(csHandleValid);
        // Continues from where the last DC left off: a MoveTo(10, 20) on one DC still holds for a
        // LineTo on the next.
        win::MoveToEx(FHandle, FPenPos.x, FPenPos.y);
    }
}

win::POINT TCanvas::PenPos() {
    // The DC is asked, not FPenPos, which is refreshed only when a DC is released and misses later
    // moves.
    RequiredState({csHandleValid});
    win::POINT Pos;
    win::GetCurrentPositionEx(FHandle, Pos);
    return Pos;
}

win::RECT TCanvas::ClipRect() {
    RequiredState({csHandleValid});
    win::RECT Box;
    win::GetClipBox(FHandle, Box);
    return Box;
}

void TCanvas::RequiredState(TCanvasState Required) {
    // Only what is missing is selected: with the handle and pen valid, a request for handle, pen
    // and brush leaves just the brush.
    const TCanvasState Needed = Required - FState;
    if (Needed.Empty()) return;
    if (Needed.Contains(csHandleValid)) {
        // An override is expected to call SetHandle. The base does nothing, FHandle stays null and
        // the exception follows. This step comes first because the selections below need a DC.
        CreateHandle();
        if (!FHandle) throw EInvalidOperation("Canvas does not allow drawing");
    }
    if (Needed.Contains(csFontValid)) SelectFont();
    if (Needed.Contains(csPenValid)) SelectPen();
    if (Needed.Contains(csBrushValid)) SelectBrush();
}

void TCanvas::SelectPen() {
    win::SelectObject(FHandle, FPen->Handle());
    // The mode belongs to the DC, not to the pen handle, so it has to be set again along with the
    // pen.
    win::SetROP2(FHandle, PenModeToRop2(FPen->Mode()));
    FState.Include(csPenValid);
}

void TCanvas::SelectBrush() {
    win::SelectObject(FHandle, FBrush->Handle());
    const win::COLORREF Color = ColorToRGB(FBrush->Color());
    if (FBrush->Style() == bsSolid) {
        // Text and the gaps of dotted lines take the background colour and mode from here, which
        // is why those operations ask for csBrushValid.
        win::SetBkColor(FHandle, Color);
        win::SetBkMode(FHandle, win::OPAQUE);
    } else {
        // The inverse keeps the background distinct from the brush colour: red 0x000000FF gives
        // 0x00FFFF00. The mask clears the top byte, which is no part of an RGB colour.
        win::SetBkColor(FHandle, ~Color & 0x00FFFFFF);
        win::SetBkMode(FHandle, win::TRANSPARENT);
    }
    FState.Include(csBrushValid);
}

void TCanvas::SelectFont() {
    win::SelectObject(FHandle, FFont->Handle());
    // The text colour is DC state and not part of the font handle, so a change of colour alone
    // also needs this reselection.
    win::SetTextColor(FHandle, ColorToRGB(FFont->Color()));
    FState.Include(csFontValid);
}

// Stock objects stand in for the canvas's own while they are not selected, so
// that a pen, brush or font can free its handle after a change.
void TCanvas::DeselectHandles() {
    if (!FHandle) return;
    const TCanvasState Selected = FState * TCanvasState{csPenValid, csBrushValid, csFontValid};
    if (Selected.Empty()) return;
    if (Selected.Contains(csPenValid)) win::SelectObject(FHandle, win::GetStockPen(win::BLACK_PEN));
    if (Selected.Contains(csBrushValid))
        win::SelectObject(FHandle, win::GetStockBrush(win::NULL_BRUSH));
    if (Selected.Contains(csFontValid))
        win::SelectObject(FHandle, win::GetStockFont(win::SYSTEM_FONT));
    // csHandleValid stays set: the DC is kept and only its objects are given up.
    FState -= Selected;
}

void TCanvas::PenChanged(TObject*) {
    // The flag implies a DC, since SetHandle clears it before dropping FHandle. With the flag
    // unset the next SelectPen picks up the change anyway.
    if (FState.Contains(csPenValid)) {
        win::SelectObject(FHandle, win::GetStockPen(win::BLACK_PEN));
        FState.Exclude(csPenValid);
    }
}

void TCanvas::BrushChanged(TObject*) {
    if (FState.Contains(csBrushValid)) {
        win::SelectObject(FHandle, win::GetStockBrush(win::NULL_BRUSH));
        FState.Exclude(csBrushValid);
    }
}

void TCanvas::FontChanged(TObject*) {
    if (FState.Contains(csFontValid)) {
        win::SelectObject(FHandle, win::GetStockFont(win::SYSTEM_FONT));
        FState.Exclude(csFontValid);
    }
}

void TCanvas::Changing() {
    if (FOnChanging) FOnChanging(this);
}

void TCanvas::Changed() {
    if (FOnChange) FOnChange(this);
}

bool TCanvas::TryLock() {
    // Refuses even when the caller itself holds the lock, unlike Lock, which nests. The count is a
    // plain integer and does not block other threads.
    if (FLockCount > 0) return false;
    Lock();
    return true;
}

void TCanvas::MoveTo(int X, int Y) {
    RequiredState({csHandleValid});
    win::MoveToEx(FHandle, X, Y);
}

void TCanvas::LineTo(int X, int Y) {
    Changing();
    // The brush is needed for the background colour and mode, which decide how the gaps of a
    // dotted line look.
    RequiredState({csHandleValid, csPenValid, csBrushValid});
    win::LineTo(FHandle, X, Y);
    Changed();
}

void TCanvas::Polyline(std::span<const win::POINT> Points) {
    Changing();
    RequiredState({csHandleValid, csPenValid, csBrushValid});
    win::Polyline(FHandle, Points.data(), int(Points.size()));
    Changed();
}

void TCanvas::Polygon(std::span<const win::POINT> Points) {
    Changing();
    RequiredState({csHandleValid, csPenValid, csBrushValid});
    win::Polygon(FHandle, Points.data(), int(Points.size()));
    Changed();
}

void TCanvas::Rectangle(int X1, int Y1, int X2, int Y2) {
    Changing();
    RequiredState({csHandleValid, csPenValid, csBrushValid});
    win::Rectangle(FHandle, X1, Y1, X2, Y2);
    Changed();
}

void TCanvas::Ellipse(int X1, int Y1, int X2, int Y2) {
    Changing();
    RequiredState({csHandleValid, csPenValid, csBrushValid});
    win::Ellipse(FHandle, X1, Y1, X2, Y2);
    Changed();
}

void TCanvas::FillRect(const win::RECT& R) {
    Changing();
    // No pen is asked for, as neither the outline nor ROP2 plays a part in this fill.
    RequiredState({csHandleValid, csBrushValid});
    win::FillRect(FHandle, R, FBrush->Handle());
    Changed();
}

void TCanvas::FrameRect(const win::RECT& R) {
    Changing();
    RequiredState({csHandleValid, csBrushValid});
    win::FrameRect(FHandle, R, FBrush->Handle());
    Changed();
}

void TCanvas::DrawFocusRect(const win::RECT& R) {
    Changing();
    RequiredState({csHandleValid, csBrushValid});
    win::DrawFocusRect(FHandle, R);
    Changed();
}

void TCanvas::TextOut(int X, int Y, std::string_view Text) {
    Changing();
    RequiredState({csHandleValid, csFontValid, csBrushValid});
    win::ExtTextOut(FHandle, X, Y, 0, nullptr, Text);
    win::SIZE Extent;
    win::GetTextExtentPoint32(FHandle, Text, Extent);
    // Moves to the top right of the text, so a following TextOut can continue there: X = 10 and a
    // width of 40 leave the pen at 50, with Y unchanged.
    win::MoveToEx(FHandle, X + Extent.cx, Y);
    Changed();
}

void TCanvas::TextRect(const win::RECT& R, int X, int Y, std::string_view Text) {
    Changing();
    RequiredState({csHandleValid, csFontValid, csBrushValid});
    win::UINT Options = win::ETO_CLIPPED;
    // The opaque option fills R with the DC's background colour, which for a solid brush is the
    // brush colour. The pen position is left alone here, unlike in TextOut.
    if (FBrush->Style() != bsClear) Options |= win::ETO_OPAQUE;
    win::ExtTextOut(FHandle, X, Y, Options, &R, Text);
    Changed();
}

win::SIZE TCanvas::TextExtent(std::string_view Text) {
    RequiredState({csHandleValid, csFontValid});
    win::SIZE Extent;
    win::GetTextExtentPoint32(FHandle, Text, Extent);
    return Extent;
}

void TCanvas::Draw(int X, int Y, TGraphic* Graphic) {
    if (Graphic == nullptr || Graphic->Empty()) return;
    // Width and height are added to the corner, so no scaling takes place: X = 10 and a width of
    // 32 give a right edge of 42.
    StretchDraw(win::RECT{X, Y, X + Graphic->Width(), Y + Graphic->Height()}, Graphic);
}

void TCanvas::StretchDraw(const win::RECT& R, TGraphic* Graphic) {
    if (Graphic == nullptr || Graphic->Empty()) return;
    Changing();
    RequiredState({csHandleValid});
    // Monochrome sources take these as their colours, as in the class library.
    win::SetBkColor(FHandle, ColorToRGB(FBrush->Color()));
    win::SetTextColor(FHandle, ColorToRGB(FFont->Color()));
    // The colours just set may differ from what SelectBrush and SelectFont would set, so both
    // flags are dropped and the next operation that needs them applies its own.
    FState -= TCanvasState{csBrushValid, csFontValid};
    Graphic->Draw(this, R);
    Changed();
}

void TCanvas::CopyRect(const win::RECT& Dest, TCanvas* Canvas, const win::RECT& Source) {
    if (Canvas == nullptr) return;
    Changing();
    // Copy modes that involve a pattern, such as cmPatCopy, use the brush selected in this DC; the
    // text and background colours matter when a monochrome source is copied.
    RequiredState({csHandleValid, csFontValid, csBrushValid});
    // The source needs a DC of its own and may create it here. Only this canvas raises OnChanging
    // and OnChange.
    Canvas->RequiredState({csHandleValid, csBrushValid});
    win::StretchBlt(FHandle, Dest.left, Dest.top, Dest.right - Dest.left, Dest.bottom - Dest.top,
                    Canvas->FHandle, Source.left, Source.top, Source.right - Source.left,
                    Source.bottom - Source.top, static_cast<win::DWORD>(FCopyMode));
    Changed();
}

TColor TCanvas::Pixels(int X, int Y) {
    RequiredState({csHandleValid});
    // CLR_INVALID has all 32 bits set, which the cast turns into -1.
    return static_cast<TColor>(win::GetPixel(FHandle, X, Y));
}

void TCanvas::SetPixels(int X, int Y, TColor Value) {
    Changing();
    RequiredState({csHandleValid, csPenValid});
    win::SetPixel(FHandle, X, Y, ColorToRGB(Value));
    Changed();
}

} // namespace vcl

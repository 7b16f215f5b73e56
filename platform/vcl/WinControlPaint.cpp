// TWinControl: background, painting of the window and of its graphic
// children, and invalidation.

#include "vcl/Brush.h"
#include "vcl/WinControl.h"
#include "win/Paint.h"
#include "win/gdi/Gdi.h"

namespace vcl {

namespace {
win::HDC DCFromWParam(win::WPARAM WParam) {
    return win::HDC(static_cast<std::uint32_t>(WParam));
}
} // namespace

TBrush* TWinControl::Brush() const {
    if (!FBrush) {
        FBrush = std::make_unique<TBrush>();
        FBrush->SetColor(FColor);
    }
    return FBrush.get();
}

void TWinControl::CMColorChanged(TMessage& Message) {
    if (FBrush) FBrush->SetColor(FColor);
    TControl::CMColorChanged(Message);
    // Children that follow this control's colour follow it now.
    TMessage Notify{CM_PARENTCOLORCHANGED, 0, 0, 0};
    for (std::size_t I = 0; I < FControls.size(); ++I)
        FControls[I]->CallWindowProc(Notify);
}

void TWinControl::CMFontChanged(TMessage& Message) {
    TControl::CMFontChanged(Message);
    TMessage Notify{CM_PARENTFONTCHANGED, 0, 0, 0};
    for (std::size_t I = 0; I < FControls.size(); ++I)
        FControls[I]->CallWindowProc(Notify);
}

// A control that shows its parent's font passes the change on to its children.
void TWinControl::CMParentFontChanged(TMessage& Message) {
    TControl::CMParentFontChanged(Message);
    if (!FParentFont) return;
    TMessage Notify{CM_PARENTFONTCHANGED, 0, 0, 0};
    for (std::size_t I = 0; I < FControls.size(); ++I)
        FControls[I]->CallWindowProc(Notify);
}

// Without a brush of its own (one the application asked for, which may hold a
// bitmap or a style) the control erases with its colour's brush, made for the
// erase, or the system's for a system colour: a control keeps no brush.
void TWinControl::WMEraseBkgnd(TMessage& Message) {
    const win::RECT R = ClientRect();
    const win::HDC DC = DCFromWParam(Message.WParam);
    Message.Result = 1;
    if (FBrush) {
        win::FillRect(DC, R, FBrush->Handle());
    } else if (FColor < 0) {
        win::FillRect(DC, R, win::GetSysColorBrush(int(FColor & 0xFF)));
    } else {
        const win::HBRUSH Solid = win::CreateSolidBrush(ColorToRGB(FColor));
        win::FillRect(DC, R, Solid);
        win::DeleteObject(Solid);
    }
}

void TWinControl::WMPaint(TMessage& Message) {
    PaintHandler(Message);
}

void TWinControl::PaintHandler(TMessage& Message) {
    const win::HWND Wnd = FHandle;
    win::PAINTSTRUCT Paint;
    win::HDC DC = DCFromWParam(Message.WParam);
    const bool Began = !DC;
    if (Began) DC = win::BeginPaint(Wnd, Paint);
    if (!DC) return;
    struct TEnd {
        bool Began;
        win::HWND Wnd;
        win::PAINTSTRUCT& Paint;
        ~TEnd() {
            if (Began) win::EndPaint(Wnd, Paint);
        }
    } End{Began, Wnd, Paint};
    TControlGuard Guard(this);
    const int Saved = win::SaveDC(DC);
    PaintWindow(DC);
    win::RestoreDC(DC, Saved);
    if (Guard.Alive()) PaintControls(DC, nullptr);
}

void TWinControl::PaintWindow(win::HDC) {}

void TWinControl::PaintControls(win::HDC DC, TControl* First) {
    TControlGuard Guard(this);
    std::size_t Start = 0;
    if (First != nullptr) {
        auto It = std::find(FControls.begin(), FControls.end(), First);
        if (It != FControls.end()) Start = std::size_t(It - FControls.begin());
    }
    for (std::size_t I = Start; Guard.Alive() && I < std::size_t(FGraphicCount); ++I) {
        TControl* Control = FControls[I];
        if (!Control->FVisible) continue;
        const win::RECT R = Control->BoundsRect();
        if (!win::RectVisible(DC, R)) continue;
        const int Saved = win::SaveDC(DC);
        win::OffsetViewportOrgEx(DC, R.left, R.top);
        win::IntersectClipRect(DC, 0, 0, R.right - R.left, R.bottom - R.top);
        Control->Perform(win::WM_PAINT, win::WPARAM(DC.Value), 0);
        win::RestoreDC(DC, Saved);
    }
}

void TWinControl::Invalidate() {
    if (HandleAllocated()) win::InvalidateRect(FHandle, nullptr, !FControlStyle.Contains(csOpaque));
}

void TWinControl::Update() {
    if (HandleAllocated()) win::UpdateWindow(FHandle);
}

void TWinControl::Repaint() {
    Invalidate();
    Update();
}

} // namespace vcl

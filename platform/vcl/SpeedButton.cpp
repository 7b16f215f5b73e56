// TSpeedButton: states, groups, flat tracking and painting.

#include "vcl/SpeedButton.h"

#include <algorithm>
#include <utility>

#include "vcl/Brush.h"
#include "vcl/Canvas.h"
#include "vcl/ControlDraw.h"
#include "vcl/PopupMenu.h"
#include "vcl/WinControl.h"
#include "win/gdi/Gdi.h"

namespace vcl {

TSpeedButton::TSpeedButton(TComponent* AOwner)
    : TGraphicControl(AOwner), FGlyph(std::make_unique<TBitmap>()) {
    // The button clicks itself (on release over it), so no csClickEvents.
    FControlStyle = {csCaptureMouse, csDoubleClicks};
    SetBounds(0, 0, 23, 22);
    // SetGlyph assigns into this bitmap and keeps the object, so the handler goes on repainting
    // the button after a new glyph is set.
    FGlyph->SetOnChange([this](TObject*) { Invalidate(); });
}

TSpeedButton::~TSpeedButton() = default;

void TSpeedButton::SetAllowAllUp(bool Value) {
    if (FAllowAllUp == Value) return;
    FAllowAllUp = Value;
    // Runs even when this button is up: ButtonPressed then raises nobody but still copies the new
    // AllowAllUp to the rest of the group.
    UpdateExclusive();
}

void TSpeedButton::SetGroupIndex(int Value) {
    if (FGroupIndex == Value) return;
    FGroupIndex = Value;
    UpdateExclusive();
}

// A button outside a group can't stay down, so true becomes false when GroupIndex is 0. A button
// that is down ignores false unless AllowAllUp is set; otherwise only a sibling going down raises
// it, through ButtonPressed.
void TSpeedButton::SetDown(bool Value) {
    if (FGroupIndex == 0) Value = false;
    if (Value == FDown) return;
    if (FDown && !FAllowAllUp) return;
    FDown = Value;
    FState = Value ? bsExclusive : bsUp;
    Invalidate();
    // FDown must already be set here, because the siblings read it from the sender to decide
    // whether to go up.
    if (Value) UpdateExclusive();
}

void TSpeedButton::SetFlat(bool Value) {
    if (FFlat == Value) return;
    FFlat = Value;
    Invalidate();
}

void TSpeedButton::SetNumGlyphs(int Value) {
    // The lower limit matters: DrawGlyphAndCaption divides the bitmap's width by this number.
    Value = std::clamp(Value, 1, 4);
    if (FNumGlyphs == Value) return;
    FNumGlyphs = Value;
    Invalidate();
}

void TSpeedButton::SetLayout(TButtonLayout Value) {
    if (FLayout == Value) return;
    FLayout = Value;
    Invalidate();
}

void TSpeedButton::SetMargin(int Value) {
    // -1 means centred, the lowest value accepted; anything smaller is ignored, not clamped.
    if (FMargin == Value || Value < -1) return;
    FMargin = Value;
    Invalidate();
}

void TSpeedButton::SetSpacing(int Value) {
    if (FSpacing == Value) return;
    FSpacing = Value;
    Invalidate();
}

void TSpeedButton::SetTransparent(bool Value) {
    if (FTransparent == Value) return;
    FTransparent = Value;
    Invalidate();
}

// Tells the other buttons of the group on the same parent that this one is down.
void TSpeedButton::UpdateExclusive() {
    if (FGroupIndex == 0 || FParent == nullptr) return;
    for (int I = 0; I < FParent->ControlCount(); ++I)
        if (auto* Other = dynamic_cast<TSpeedButton*>(FParent->Controls(I));
            Other != nullptr && Other != this)
            Other->ButtonPressed(this);
}

void TSpeedButton::ButtonPressed(TSpeedButton* Sender) {
    if (Sender->FGroupIndex != FGroupIndex) return;
    // Both must be down for this one to yield. A sender that only changed its group or AllowAllUp
    // while up leaves the pressed button alone.
    if (Sender->FDown && FDown) {
        FDown = false;
        FState = bsUp;
        Invalidate();
    }
    // Written to the field directly, since going through SetAllowAllUp would make each changed
    // sibling notify the whole group again.
    FAllowAllUp = Sender->FAllowAllUp;
}

void TSpeedButton::Click() {
    inherited::Click();
}

void TSpeedButton::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    inherited::MouseDown(Button, Shift, X, Y);
    if (Button != mbLeft || !FEnabled) return;
    // A button already down keeps its bsExclusive look on the press, but dragging still starts so
    // that the release can toggle it.
    if (!FDown) {
        FState = bsDown;
        Invalidate();
    }
    FDragging = true;
}

void TSpeedButton::MouseMove(TShiftState Shift, int X, int Y) {
    inherited::MouseMove(Shift, X, Y);
    if (!FDragging) return;
    // Leaving the bounds during a drag shows the look the button would have if released there, and
    // coming back presses it again. FDown itself does not change until MouseUp.
    const bool Inside = X >= 0 && X < FWidth && Y >= 0 && Y < FHeight;
    const TButtonState NewState = Inside ? bsDown : (FDown ? bsExclusive : bsUp);
    if (NewState != FState) {
        FState = NewState;
        Invalidate();
    }
}

void TSpeedButton::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    // The inherited call can run a mouse handler that destroys this button, so the guard is
    // checked before any field is read.
    TControlGuard Guard(this);
    inherited::MouseUp(Button, Shift, X, Y);
    if (!Guard.Alive() || !FDragging || Button != mbLeft) return;
    FDragging = false;
    const bool DoClick = X >= 0 && X < FWidth && Y >= 0 && Y < FHeight;
    if (FGroupIndex == 0) {
        FState = bsUp;
        Invalidate();
    } else if (DoClick) {
        SetDown(!FDown);
        // SetDown may refuse to raise the last button down, and then leaves FState alone.
        // MouseMove may have left it at bsDown, so it is derived again from FDown.
        FState = FDown ? bsExclusive : bsUp;
        Invalidate();
    } else {
        FState = FDown ? bsExclusive : bsUp;
        Invalidate();
    }
    // Click comes last, after the drag has ended and Down has its final value, so the OnClick
    // handler sees a settled button.
    if (DoClick) Click();
}

void TSpeedButton::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
    case CM_MOUSEENTER:
        inherited::Dispatch(Message);
        // The flag is kept for buttons that aren't flat too, but only a flat one changes its look
        // with it and needs a repaint.
        if (Message.LParam == 0 && !FMouseInControl && FEnabled) {
            FMouseInControl = true;
            if (FFlat) Invalidate();
        }
        return;
    case CM_MOUSELEAVE:
        inherited::Dispatch(Message);
        if (Message.LParam == 0 && FMouseInControl) {
            FMouseInControl = false;
            if (FFlat) Invalidate();
        }
        return;
    case CM_BUTTONPRESSED:
        if (auto* Sender = reinterpret_cast<TSpeedButton*>(Message.LParam);
            Sender != nullptr && Sender != this)
            ButtonPressed(Sender);
        return;
    case CM_ENABLEDCHANGED:
        inherited::Dispatch(Message);
        if (!FEnabled) FMouseInControl = false;
        // FDown survives being disabled, so a button that was held down returns to bsExclusive
        // when enabled again.
        FState = FEnabled ? (FDown ? bsExclusive : bsUp) : bsDisabled;
        return;
    case CM_DIALOGCHAR:
        // The accelerator calls Click directly and does not pass through the toggling in MouseUp.
        // Result 1 marks the character as handled.
        if (IsAccel(Message.WParam, FText) && FEnabled && FVisible && FParent != nullptr &&
            FParent->Showing()) {
            Click();
            Message.Result = 1;
            return;
        }
        inherited::Dispatch(Message);
        return;
    default:
        inherited::Dispatch(Message);
        return;
    }
}

namespace {

// The disabled look of a glyph that has no picture for it: its dark pixels
// (not the transparent colour, not near white) embossed, in the highlight
// colour one pixel down and right, then in the shadow colour in place.
void DrawDisabledGlyph(TCanvas* Canvas, const TBitmap& Glyph, win::POINT At) {
    const TColor Transparent = Glyph.TransparentColor();
    auto IsInk = [&](int X, int Y) {
        const TColor C = Glyph.PixelColor(X, Y);
        if (C == Transparent) return false;
        const win::COLORREF Rgb = ColorToRGB(C);
        // Weighted brightness from 0 to 255. Pure red gives 76 and counts as ink; yellow gives 226
        // and is left out, as is a grey of exactly 192.
        const int Luma =
            (int(Rgb & 0xFF) * 30 + int(Rgb >> 8 & 0xFF) * 59 + int(Rgb >> 16 & 0xFF) * 11) / 100;
        return Luma < 0xC0;
    };
    // The highlight pass must finish before the shadow pass starts, or the highlight of one pixel
    // would cover the shadow of its lower right neighbour.
    for (const auto& [Offset, Color] : {std::pair{1, clBtnHighlight}, std::pair{0, clBtnShadow}})
        for (int Y = 0; Y < Glyph.Height(); ++Y)
            for (int X = 0; X < Glyph.Width(); ++X)
                if (IsInk(X, Y)) Canvas->SetPixels(At.x + X + Offset, At.y + Y + Offset, Color);
}

// The face of a speed button held down (Down in a group): a checkerboard of the
// face and highlight colours, as the class library's exclusive buttons show it.
void FillDownFace(TCanvas* Canvas, const win::RECT& R) {
    // Sets only the colour: the solid style comes from Paint, which fills the face before calling
    // this.
    Canvas->Brush()->SetColor(clBtnFace);
    Canvas->FillRect(R);
    const win::COLORREF Light = ColorToRGB(clBtnHighlight);
    const win::HDC DC = Canvas->Handle();
    for (int Y = R.top; Y < R.bottom; ++Y)
        for (int X = R.left + ((Y + R.left) & 1); X < R.right; X += 2)
            win::SetPixel(DC, X, Y, Light);
}

} // namespace

void TSpeedButton::DrawGlyphAndCaption(const win::RECT& Face, bool Pushed) {
    TCanvas* C = Canvas();
    C->SetFont(EffectiveFont());
    const bool HasGlyph = !FGlyph->Empty();
    // Integer division: a bitmap 33 wide with two pictures gives 16 each, and the last column is
    // never shown.
    const int GlyphW = HasGlyph ? FGlyph->Width() / FNumGlyphs : 0;
    const int GlyphH = HasGlyph ? FGlyph->Height() : 0;
    const win::SIZE Text =
        FText.empty() ? win::SIZE{} : MeasureText(EffectiveFont(), FText, win::DT_SINGLELINE);
    const bool Horizontal = FLayout == blGlyphLeft || FLayout == blGlyphRight;
    // Spacing counts only between two parts, so a glyph or caption alone is centred exactly.
    const int Gap = HasGlyph && !FText.empty() ? FSpacing : 0;
    const int TotalW = Horizontal ? GlyphW + Gap + Text.cx : std::max<int>(GlyphW, Text.cx);
    const int TotalH = Horizontal ? std::max<int>(GlyphH, Text.cy) : GlyphH + Gap + Text.cy;
    const int Offset = Pushed ? 1 : 0;
    // The glyph and caption are placed as one block. A 16 by 16 glyph alone on the default 23 by
    // 22 button lands at 3, 3, and at 4, 4 when pushed.
    int X = (Face.left + Face.right - TotalW) / 2 + Offset;
    int Y = (Face.top + Face.bottom - TotalH) / 2 + Offset;
    if (FMargin >= 0 && FLayout == blGlyphLeft) X = Face.left + FMargin + Offset;
    if (FMargin >= 0 && FLayout == blGlyphTop) Y = Face.top + FMargin + Offset;
    win::POINT GlyphAt{X, Y}, TextAt{X, Y};
    // Within the block the parts follow each other along the layout's direction and are centred
    // across it: beside a glyph 16 high, text 13 high starts one pixel lower.
    switch (FLayout) {
    case blGlyphLeft:
        GlyphAt = {X, Y + (TotalH - GlyphH) / 2};
        TextAt = {X + GlyphW + Gap, Y + (TotalH - int(Text.cy)) / 2};
        break;
    case blGlyphRight:
        TextAt = {X, Y + (TotalH - int(Text.cy)) / 2};
        GlyphAt = {X + int(Text.cx) + Gap, Y + (TotalH - GlyphH) / 2};
        break;
    case blGlyphTop:
        GlyphAt = {X + (TotalW - GlyphW) / 2, Y};
        TextAt = {X + (TotalW - int(Text.cx)) / 2, Y + GlyphH + Gap};
        break;
    case blGlyphBottom:
        TextAt = {X + (TotalW - int(Text.cx)) / 2, Y};
        GlyphAt = {X + (TotalW - GlyphW) / 2, Y + int(Text.cy) + Gap};
        break;
    }
    if (HasGlyph) {
        // The picture of the state, or the first one when there are fewer.
        int Index = 0;
        // Being disabled outranks the pressed and down looks. With four pictures in a bitmap 64
        // wide, a button held down copies columns 48 up to 64.
        if (!FEnabled && FNumGlyphs > 1)
            Index = 1;
        else if (FState == bsDown && FNumGlyphs > 2)
            Index = 2;
        else if (FState == bsExclusive && FNumGlyphs > 3)
            Index = 3;
        TBitmap Part(GlyphW, GlyphH);
        Part.Canvas()->CopyRect({0, 0, GlyphW, GlyphH}, FGlyph->Canvas(),
                                {Index * GlyphW, 0, (Index + 1) * GlyphW, GlyphH});
        // The colour is taken from the whole glyph, because the bottom-left pixel of a later
        // picture may differ from that of the first.
        Part.SetTransparentColor(FGlyph->TransparentColor());
        if (!FEnabled && FNumGlyphs < 2) {
            DrawDisabledGlyph(C, Part, GlyphAt);
        } else {
            Part.SetTransparent(true);
            C->Draw(GlyphAt.x, GlyphAt.y, &Part);
        }
    }
    if (!FText.empty())
        DrawCaption(C, FText,
                    {TextAt.x, TextAt.y, TextAt.x + int(Text.cx), TextAt.y + int(Text.cy)},
                    win::DT_SINGLELINE, FEnabled);
}

void TSpeedButton::Paint() {
    TCanvas* C = Canvas();
    const win::HDC DC = C->Handle();
    win::RECT R = ClientRect();
    const bool Pushed = FState == bsDown || FState == bsExclusive;
    // Only a flat, transparent button skips the fill, which lets what lies behind it show through.
    if (!FFlat || !FTransparent) {
        C->Brush()->SetStyle(bsSolid);
        C->Brush()->SetColor(clBtnFace);
        C->FillRect(R);
    }
    if (!FFlat) {
        // BF_ADJUST shrinks R to the inside of the edge, so the checkerboard drawn next does not
        // paint over the border.
        win::DrawEdge(DC, R, Pushed ? win::EDGE_SUNKEN : win::EDGE_RAISED,
                      win::BF_RECT | win::BF_ADJUST);
        if (FState == bsExclusive) FillDownFace(C, R);
    } else if (Pushed) {
        win::DrawEdge(DC, R, win::BDR_SUNKENOUTER, win::BF_RECT | win::BF_ADJUST);
    } else if (FMouseInControl && FEnabled) {
        win::DrawEdge(DC, R, win::BDR_RAISEDINNER, win::BF_RECT | win::BF_ADJUST);
    }
    // Takes the full client rectangle and not the shrunken R, so the content doesn't move when a
    // flat button's border comes and goes.
    DrawGlyphAndCaption(ClientRect(), Pushed);
}

void TSpeedButton::DeclarePublished(TClassBuilder<TSpeedButton>& c) {
    Publish::Align(c);
    c.Prop("AllowAllUp", &TSpeedButton::AllowAllUp, &TSpeedButton::SetAllowAllUp).Default(false);
    Publish::Anchors(c);
    // GroupIndex stands before Down because SetDown turns true into false while the group is still
    // 0.
    c.Prop("GroupIndex", &TSpeedButton::GroupIndex, &TSpeedButton::SetGroupIndex).Default(0);
    c.Prop("Down", &TSpeedButton::Down, &TSpeedButton::SetDown).Default(false);
    Publish::Caption(c);
    Publish::Enabled(c);
    c.Prop("Flat", &TSpeedButton::Flat, &TSpeedButton::SetFlat).Default(false);
    Publish::Font(c);
    c.Prop("Glyph", &TSpeedButton::Glyph, &TSpeedButton::SetGlyph);
    c.Prop("Layout", &TSpeedButton::Layout, &TSpeedButton::SetLayout).Default(blGlyphLeft);
    c.Prop("Margin", &TSpeedButton::Margin, &TSpeedButton::SetMargin).Default(-1);
    c.Prop("NumGlyphs", &TSpeedButton::NumGlyphs, &TSpeedButton::SetNumGlyphs).Default(1);
    Publish::ParentFont(c);
    Publish::ParentShowHint(c);
    Publish::PopupMenu(c);
    Publish::ShowHint(c);
    c.Prop("Spacing", &TSpeedButton::Spacing, &TSpeedButton::SetSpacing).Default(4);
    c.Prop("Transparent", &TSpeedButton::Transparent, &TSpeedButton::SetTransparent).Default(true);
    Publish::Visible(c);
    Publish::OnClick(c);
    Publish::OnDblClick(c);
    Publish::MouseButtonEvents(c);
}

} // namespace vcl

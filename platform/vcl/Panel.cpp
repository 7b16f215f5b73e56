// TPanel: bevels, border and caption.

#include "vcl/Panel.h"

#include "vcl/Brush.h"
#include "vcl/ControlDraw.h"
#include "vcl/PopupMenu.h"
#include "win/gdi/Gdi.h"

namespace vcl {

TCustomPanel::TCustomPanel(TComponent* AOwner) : TCustomControl(AOwner) {
    FControlStyle = {csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption,
                     csOpaque,          csDoubleClicks, csReplicatable};
    SetBounds(0, 0, 185, 41);
    FColor = clBtnFace;
    // ParentColor goes off together with the panel's own colour, so that the parent's colour does
    // not take its place. Both values agree with the defaults declared in TPanel::DeclarePublished
    // and must be changed there too.
    FParentColor = false;
}

// For changes that move the inner edge of the frame. AdjustClientRect then gives the children
// another area, so they are realigned before the repaint. A change that only moves the caption, as
// in SetAlignment, needs just Invalidate.
void TCustomPanel::FrameChanged() {
    Realign();
    Invalidate();
}

void TCustomPanel::SetAlignment(TAlignment Value) {
    if (FAlignment == Value) return;
    FAlignment = Value;
    Invalidate();
}

void TCustomPanel::SetBevelInner(TPanelBevel Value) {
    if (FBevelInner == Value) return;
    FBevelInner = Value;
    FrameChanged();
}

void TCustomPanel::SetBevelOuter(TPanelBevel Value) {
    if (FBevelOuter == Value) return;
    FBevelOuter = Value;
    FrameChanged();
}

void TCustomPanel::SetBevelWidth(int Value) {
    // The limit comes before the comparison, so setting 0 on a panel whose width is already 1
    // counts as no change.
    if (Value < 1) Value = 1;
    if (FBevelWidth == Value) return;
    FBevelWidth = Value;
    FrameChanged();
}

void TCustomPanel::SetBorderWidth(int Value) {
    if (Value < 0) Value = 0;
    if (FBorderWidth == Value) return;
    FBorderWidth = Value;
    FrameChanged();
}

void TCustomPanel::SetBorderStyle(TBorderStyle Value) {
    // Any style other than bsNone is stored as bsSingle, so the later tests against bsSingle cover
    // both cases.
    if (Value != bsNone) Value = bsSingle;
    if (FBorderStyle == Value) return;
    FBorderStyle = Value;
    FrameChanged();
}

// The inset is the sum of the rings that Paint draws, and the two must stay in step or children
// would cover the frame. With BorderWidth 3, bsSingle, both bevels on and BevelWidth 2 it is 3 + 1
// + 2 + 2 = 8 pixels a side; a default panel gets 1.
void TCustomPanel::AdjustClientRect(win::RECT& Rect) {
    int Inset = FBorderWidth + (FBorderStyle == bsSingle ? 1 : 0);
    if (FBevelOuter != bvNone) Inset += FBevelWidth;
    if (FBevelInner != bvNone) Inset += FBevelWidth;
    win::InflateRect(Rect, -Inset, -Inset);
}

void TCustomPanel::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
    case win::WM_CONTEXTMENU:
        // A false result means no menu was shown, and the message goes on to the inherited
        // handling.
        if (!ShowContextPopup(this, Message)) inherited::Dispatch(Message);
        return;
    case CM_TEXTCHANGED:
        inherited::Dispatch(Message);
        Invalidate();
        return;
    default:
        inherited::Dispatch(Message);
        return;
    }
}

// Draws from the outside in, with R as the area still to be drawn.
void TCustomPanel::Paint() {
    TCanvas* C = Canvas();
    win::RECT R = ClientRect();
    if (FBorderStyle == bsSingle) {
        win::FrameRect(C->Handle(), R, win::GetSysColorBrush(win::COLOR_WINDOWFRAME));
        win::InflateRect(R, -1, -1);
    }
    DrawBevel(C, R, FBevelOuter, FBevelWidth);
    // This brush serves both the border rings and the final fill, so it is set once before the
    // loop.
    C->Brush()->SetStyle(bsSolid);
    C->Brush()->SetColor(FColor);
    // Each pass draws one ring and steps R in by a pixel: BorderWidth 3 gives three nested rings.
    for (int I = 0; I < FBorderWidth; ++I) {
        C->FrameRect(R);
        win::InflateRect(R, -1, -1);
    }
    DrawBevel(C, R, FBevelInner, FBevelWidth);
    C->FillRect(R);
    if (FText.empty()) return;
    C->SetFont(EffectiveFont());
    win::RECT Text = R;
    // Keeps left- or right-aligned text two pixels away from the frame.
    win::InflateRect(Text, -2, 0);
    DrawCaption(C, FText, Text, win::DT_SINGLELINE | win::DT_VCENTER | AlignmentFormat(FAlignment),
                FEnabled);
}

void TPanel::DeclarePublished(TClassBuilder<TPanel>& c) {
    Publish::Align(c);
    c.Prop("Alignment", &TPanel::Alignment, &TPanel::SetAlignment).Default(taCenter);
    Publish::Anchors(c);
    c.Prop("BevelInner", &TPanel::BevelInner, &TPanel::SetBevelInner).Default(bvNone);
    c.Prop("BevelOuter", &TPanel::BevelOuter, &TPanel::SetBevelOuter).Default(bvRaised);
    c.Prop("BevelWidth", &TPanel::BevelWidth, &TPanel::SetBevelWidth).Default(1);
    c.Prop("BorderStyle", &TPanel::BorderStyle, &TPanel::SetBorderStyle).Default(bsNone);
    c.Prop("BorderWidth", &TPanel::BorderWidth, &TPanel::SetBorderWidth).Default(0);
    Publish::Caption(c);
    Publish::Color(c, clBtnFace);
    Publish::Enabled(c);
    Publish::Font(c);
    Publish::ParentColor(c, false);
    Publish::ParentFont(c);
    Publish::ParentShowHint(c);
    Publish::PopupMenu(c);
    Publish::ShowHint(c);
    Publish::TabOrder(c);
    Publish::TabStop(c);
    Publish::Visible(c);
    Publish::MouseEvents(c);
    Publish::OnEnter(c);
    Publish::OnExit(c);
}

} // namespace vcl

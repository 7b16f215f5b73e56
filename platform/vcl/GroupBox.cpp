// TGroupBox: the frame, the caption and the area for the children.

#include "vcl/GroupBox.h"

#include "vcl/Brush.h"
#include "vcl/ControlDraw.h"
#include "vcl/PopupMenu.h"
#include "win/gdi/Gdi.h"

namespace vcl {

TCustomGroupBox::TCustomGroupBox(TComponent* AOwner) : TCustomControl(AOwner) {
    FControlStyle = {csAcceptsControls, csCaptureMouse, csClickEvents,
                     csSetCaption,      csDoubleClicks, csReplicatable};
    SetBounds(0, 0, 185, 105);
}

void TCustomGroupBox::AdjustClientRect(win::RECT& Rect) {
    // Children start below the caption line and two pixels inside on every side. With a line
    // height of 13, a rectangle of 185 by 105 at the origin becomes left 2, top 15, right 183,
    // bottom 103.
    Rect.top += FontLineHeight(EffectiveFont());
    win::InflateRect(Rect, -2, -2);
}

void TCustomGroupBox::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
    case CM_DIALOGCHAR:
        // The accelerator moves to the first control inside.
        if (IsAccel(Message.WParam, FText) && CanFocus()) {
            if (TWinControl* First = FindNextControl(nullptr, true, true, false)) {
                First->SetFocus();
                // Result 1 reports the key as handled. If the search finds no control, the message
                // goes on to the inherited handling instead.
                Message.Result = 1;
                return;
            }
        }
        inherited::Dispatch(Message);
        return;
    case CM_TEXTCHANGED:
    case CM_FONTCHANGED:
        inherited::Dispatch(Message);
        // The area for the children depends on the font's line height (AdjustClientRect), so they
        // are aligned again once the inherited handler is done.
        Realign();
        Invalidate();
        return;
    case win::WM_CONTEXTMENU:
        if (!ShowContextPopup(this, Message)) inherited::Dispatch(Message);
        return;
    default:
        inherited::Dispatch(Message);
        return;
    }
}

void TCustomGroupBox::Paint() {
    TCanvas* C = Canvas();
    C->SetFont(EffectiveFont());
    const int TextHeight = FontLineHeight(EffectiveFont());
    win::RECT Frame = ClientRect();
    // The frame's top edge runs through the middle of the caption line: a line height of 13 moves
    // it down by 6. This holds for an empty caption too.
    Frame.top += TextHeight / 2;
    win::DrawEdge(C->Handle(), Frame, win::EDGE_ETCHED, win::BF_RECT);
    if (FText.empty()) return;
    const win::SIZE Size = MeasureText(EffectiveFont(), FText, win::DT_SINGLELINE);
    // The filled strip covers the edge already drawn behind the caption, so it must come after
    // DrawEdge. A text 40 pixels wide gives a strip from 8 to 52 with the text starting at 10,
    // which leaves two pixels free on each side.
    const win::RECT Text{8, 0, 8 + Size.cx + 4, TextHeight};
    C->Brush()->SetStyle(bsSolid);
    C->Brush()->SetColor(FColor);
    C->FillRect(Text);
    DrawCaption(C, FText, {Text.left + 2, 0, Text.right, TextHeight},
                win::DT_SINGLELINE | win::DT_LEFT, FEnabled);
}

void TGroupBox::DeclarePublished(TClassBuilder<TGroupBox>& c) {
    Publish::Align(c);
    Publish::Anchors(c);
    Publish::Caption(c);
    Publish::Color(c);
    Publish::Enabled(c);
    Publish::Font(c);
    Publish::ParentColor(c);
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

// TLabel: auto-sizing, painting and the accelerator.

#include "vcl/Label.h"

#include "vcl/Brush.h"
#include "vcl/ControlDraw.h"
#include "vcl/PopupMenu.h"
#include "vcl/WinControl.h"
#include "win/gdi/Gdi.h"

namespace vcl {

// Shows a caption on its parent and sizes itself to fit the text. Setters and the text and font
// messages lead to AdjustBounds, which measures the text and moves the bounds, to Invalidate, or
// to both. Measuring and painting take their flags from TextFormat, so both lay the text out
// alike. Transparency has no field of its own: it is the absence of csOpaque in FControlStyle. The
// focus control is linked, not owned, and Notification drops the pointer when that control goes
// away.
TLabel::TLabel(TComponent* AOwner) : TGraphicControl(AOwner) {
    FControlStyle = {csReplicatable, csOpaque, csSetCaption};
    SetBounds(0, 0, 65, 17);
}

win::UINT TLabel::TextFormat() const {
    win::UINT Format = win::DT_EXPANDTABS | AlignmentFormat(FAlignment);
    if (FWordWrap) Format |= win::DT_WORDBREAK;
    if (!FShowAccelChar) Format |= win::DT_NOPREFIX;
    return Format;
}

void TLabel::AdjustBounds() {
    // While csLoading is set the properties are still arriving, so fitting waits for Loaded.
    if (!FAutoSize || ComponentState().Contains(csLoading)) return;
    const win::SIZE Size =
        MeasureText(EffectiveFont(), FText, TextFormat(), FWordWrap ? FWidth : 0);
    // With word wrap the width is given and just the height follows from the text. Otherwise a
    // label 65 wide whose text needs 45 moves right by 20 when right-aligned and by 10 when
    // centred.
    int NewLeft = FLeft;
    const int NewWidth = FWordWrap ? FWidth : Size.cx;
    // A right-aligned label keeps its right edge, a centred one its centre.
    if (FAlignment == taRightJustify)
        NewLeft += FWidth - NewWidth;
    else if (FAlignment == taCenter)
        NewLeft += (FWidth - NewWidth) / 2;
    SetBounds(NewLeft, FTop, NewWidth, Size.cy);
}

void TLabel::SetAlignment(TAlignment Value) {
    if (FAlignment == Value) return;
    FAlignment = Value;
    Invalidate();
}

void TLabel::SetAutoSize(bool Value) {
    if (FAutoSize == Value) return;
    FAutoSize = Value;
    AdjustBounds();
}

void TLabel::SetLayout(TTextLayout Value) {
    if (FLayout == Value) return;
    FLayout = Value;
    Invalidate();
}

void TLabel::SetTransparent(bool Value) {
    if (Transparent() == Value) return;
    if (Value)
        FControlStyle.Exclude(csOpaque);
    else
        FControlStyle.Include(csOpaque);
    Invalidate();
}

void TLabel::SetWordWrap(bool Value) {
    if (FWordWrap == Value) return;
    FWordWrap = Value;
    AdjustBounds();
    Invalidate();
}

void TLabel::SetShowAccelChar(bool Value) {
    if (FShowAccelChar == Value) return;
    FShowAccelChar = Value;
    AdjustBounds();
    Invalidate();
}

void TLabel::SetFocusControl(TWinControl* Value) {
    if (FFocusControl == Value) return;
    // The old control is unhooked before the pointer changes, and the new one must report its
    // removal, or FFocusControl would dangle.
    if (FFocusControl != nullptr) FFocusControl->RemoveFreeNotification(this);
    FFocusControl = Value;
    if (Value != nullptr) Value->FreeNotification(this);
}

void TLabel::Notification(TComponent* AComponent, TOperation Operation) {
    inherited::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FFocusControl) FFocusControl = nullptr;
}

void TLabel::Loaded() {
    // The inherited call comes first because AdjustBounds does nothing while csLoading is still
    // set.
    inherited::Loaded();
    AdjustBounds();
}

void TLabel::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
    case CM_TEXTCHANGED:
    case CM_FONTCHANGED:
        inherited::Dispatch(Message);
        AdjustBounds();
        Invalidate();
        break;
    case CM_PARENTFONTCHANGED:
        inherited::Dispatch(Message);
        if (ParentFont()) AdjustBounds();
        break;
    case CM_DIALOGCHAR:
        // The key is taken when every condition holds; Result 1 then marks it as handled and the
        // inherited handling is skipped.
        if (FFocusControl != nullptr && FEnabled && FShowAccelChar &&
            IsAccel(Message.WParam, FText) && FFocusControl->CanFocus()) {
            FFocusControl->SetFocus();
            Message.Result = 1;
            return;
        }
        inherited::Dispatch(Message);
        break;
    default:
        inherited::Dispatch(Message);
        break;
    }
}

void TLabel::Paint() {
    TCanvas* C = Canvas();
    const win::RECT Bounds = ClientRect();
    if (!Transparent()) {
        C->Brush()->SetColor(FColor);
        C->Brush()->SetStyle(bsSolid);
        C->FillRect(Bounds);
    }
    C->SetFont(EffectiveFont());
    win::RECT Text = Bounds;
    const win::UINT Format = TextFormat();
    if (FLayout != tlTop) {
        win::RECT Calc = Bounds;
        // An empty caption is measured as "W", so it still counts as one line high.
        win::DrawText(C->Handle(), FText.empty() ? std::string_view("W") : std::string_view(FText),
                      Calc, Format | win::DT_CALCRECT);
        const int TextHeight = Calc.bottom - Calc.top;
        // In a label 40 high with text 13 high, the text starts at 27 for tlBottom and at 13 for
        // the centred layout.
        Text.top +=
            FLayout == tlBottom ? Bounds.bottom - TextHeight : (Bounds.bottom - TextHeight) / 2;
    }
    DrawCaption(C, FText, Text, Format, FEnabled);
}

void TLabel::DeclarePublished(TClassBuilder<TLabel>& c) {
    Publish::Align(c);
    // The defaults repeat the values a new label starts with, so change a field initialiser and
    // its default together.
    c.Prop("Alignment", &TLabel::Alignment, &TLabel::SetAlignment).Default(taLeftJustify);
    Publish::Anchors(c);
    c.Prop("AutoSize", &TLabel::AutoSize, &TLabel::SetAutoSize).Default(true);
    Publish::Caption(c);
    Publish::Color(c);
    Publish::Enabled(c);
    c.Prop("FocusControl", &TLabel::FocusControl, &TLabel::SetFocusControl);
    Publish::Font(c);
    c.Prop("Layout", &TLabel::Layout, &TLabel::SetLayout).Default(tlTop);
    Publish::ParentColor(c);
    Publish::ParentFont(c);
    Publish::ParentShowHint(c);
    Publish::PopupMenu(c);
    c.Prop("ShowAccelChar", &TLabel::ShowAccelChar, &TLabel::SetShowAccelChar).Default(true);
    Publish::ShowHint(c);
    c.Prop("Transparent", &TLabel::Transparent, &TLabel::SetTransparent).Default(false);
    Publish::Visible(c);
    c.Prop("WordWrap", &TLabel::WordWrap, &TLabel::SetWordWrap).Default(false);
    Publish::MouseEvents(c);
}

} // namespace vcl

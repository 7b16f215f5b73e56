// TRadioGroup: the internal buttons, their layout and the checked item.

#include "vcl/RadioGroup.h"

#include <algorithm>

#include "vcl/ControlDraw.h"
#include "vcl/PopupMenu.h"
#include "vcl/RadioButton.h"

namespace vcl {

// A radio button of a group: checking it tells the group.
class TGroupButton : public TRadioButton {
    FD_CLASS(TGroupButton, TRadioButton)
public:
    // Created without an owner, so the group has to delete it; FGroup is a plain back reference.
    TGroupButton(TCustomRadioGroup* Group) : TRadioButton(nullptr), FGroup(Group) {}

    void Click() override {
        // The inherited Click runs user code that may free this button, so the guard is asked
        // before any member is touched. Checked is tested again because that code may also have
        // changed the choice.
        TControlGuard Guard(this);
        inherited::Click();
        if (Guard.Alive() && Checked()) FGroup->ButtonChecked(this);
    }

private:
    TCustomRadioGroup* FGroup;
};

TCustomRadioGroup::TCustomRadioGroup(TComponent* AOwner)
    : TCustomGroupBox(AOwner), FItems(std::make_unique<TStringList>()) {
    // The group's area belongs to its generated buttons, so it does not take other controls as a
    // container would.
    FControlStyle.Exclude(csAcceptsControls);
    FItems->SetOnChange([this](TObject* Sender) { ItemsChanged(Sender); });
}

TCustomRadioGroup::~TCustomRadioGroup() {
    // The buttons are children and go with the group; the list must not
    // call back meanwhile.
    FItems->SetOnChange(nullptr);
}

TRadioButton* TCustomRadioGroup::Buttons(int Index) const {
    if (Index < 0 || Index >= int(FButtons.size())) return nullptr;
    return FButtons[std::size_t(Index)];
}

void TCustomRadioGroup::SetItemIndex(int Value) {
    // While loading, Items may not be read yet: Loaded applies the index.
    if (ComponentState().Contains(csLoading)) {
        // Stored unclamped: with no buttons built yet, an index of 2 would be cut to -1 and lost.
        FItemIndex = Value;
        return;
    }
    // With three buttons, 7 becomes 2 and -5 becomes -1; with none, everything becomes -1.
    Value = std::clamp(Value, -1, int(FButtons.size()) - 1);
    if (FItemIndex == Value) return;
    // The old button is cleared here because an index of -1 checks no other button that would do
    // it.
    if (FItemIndex >= 0 && FItemIndex < int(FButtons.size())) {
        FUpdating = true;
        FButtons[std::size_t(FItemIndex)]->SetChecked(false);
        FUpdating = false;
    }
    // Stored before the button is checked, since that check runs through the button's Click to
    // ButtonChecked and on to the group's Click, where handlers read ItemIndex. Going to -1 raises
    // no Click.
    FItemIndex = Value;
    if (Value >= 0) FButtons[std::size_t(Value)]->SetChecked(true);
}

void TCustomRadioGroup::SetColumns(int Value) {
    Value = std::clamp(Value, 1, 16);
    if (FColumns == Value) return;
    FColumns = Value;
    ArrangeButtons();
    Invalidate();
}

void TCustomRadioGroup::ButtonChecked(TRadioButton* Button) {
    // Checks made by the group itself while rebuilding are not choices and must not raise its
    // Click.
    if (FUpdating) return;
    auto It = std::find(FButtons.begin(), FButtons.end(), Button);
    if (It == FButtons.end()) return;
    FItemIndex = int(It - FButtons.begin());
    Click();
}

void TCustomRadioGroup::ItemsChanged(TObject*) {
    if (ComponentState().Contains(csLoading)) return;
    // Keeps the index inside a shortened list: index 4 with three items left becomes 2, and an
    // emptied list gives -1.
    if (FItemIndex >= FItems->Count()) FItemIndex = FItems->Count() - 1;
    UpdateButtons();
}

// Rebuilds every button from Items, so pointers obtained from Buttons are invalid after any change
// to the list. FUpdating stays set until the old choice is checked again; otherwise editing an
// item would look like a click.
void TCustomRadioGroup::UpdateButtons() {
    FUpdating = true;
    // The internal buttons have no owner: the group frees them.
    while (!FButtons.empty()) {
        delete FButtons.back();
        FButtons.pop_back();
    }
    for (int I = 0; I < FItems->Count(); ++I) {
        auto* Button = new TGroupButton(this);
        Button->SetCaption(FItems->Strings(I));
        Button->SetEnabled(FEnabled);
        Button->SetParent(this);
        FButtons.push_back(Button);
    }
    if (FItemIndex >= 0 && FItemIndex < int(FButtons.size()))
        FButtons[std::size_t(FItemIndex)]->SetChecked(true);
    FUpdating = false;
    ArrangeButtons();
}

void TCustomRadioGroup::ArrangeButtons() {
    // Also protects the divisions below, as PerColumn would be 0 without buttons.
    if (FButtons.empty()) return;
    const int Count = int(FButtons.size());
    // Rounded up, and columns fill from top to bottom: 7 items in 3 columns give (7 + 2) / 3 = 3
    // rows, and item 5 lands in column 1, row 2.
    const int PerColumn = (Count + FColumns - 1) / FColumns;
    const int TextHeight = FontLineHeight(EffectiveFont());
    // The 10 pixels are the 8 to the left of the first column and 2 left over at the right.
    const int ButtonWidth = (FWidth - 10) / FColumns;
    const int Room = FHeight - TextHeight - 5;
    const int ButtonHeight = Room / PerColumn;
    // Half of the pixels that do not divide evenly go above the first row. With height 105, text
    // height 13 and 4 rows, Room is 87, each button is 21 high, 3 pixels remain and the top margin
    // is 13 + 1 + 1 = 15.
    const int TopMargin = TextHeight + 1 + (Room % PerColumn) / 2;
    for (int I = 0; I < Count; ++I) {
        FButtons[std::size_t(I)]->SetBounds((I / PerColumn) * ButtonWidth + 8,
                                            (I % PerColumn) * ButtonHeight + TopMargin, ButtonWidth,
                                            ButtonHeight);
    }
}

void TCustomRadioGroup::Loaded() {
    inherited::Loaded();
    const int Index = FItemIndex;
    // Reset so that SetItemIndex sees a change and really checks the button; with the index left
    // in place it would return early. The buttons must exist before that call, which also clamps
    // an index read from the stream to the items present.
    FItemIndex = -1;
    UpdateButtons();
    SetItemIndex(Index);
}

void TCustomRadioGroup::CMEnabledChanged(TMessage& Message) {
    inherited::CMEnabledChanged(Message);
    // Covers the existing buttons; UpdateButtons hands the state to those made later.
    for (TRadioButton* Button : FButtons)
        Button->SetEnabled(FEnabled);
}

void TCustomRadioGroup::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
    case win::WM_SIZE:
    case CM_FONTCHANGED:
    case CM_PARENTFONTCHANGED:
        // The inherited handling comes first, so that the layout measures the new size or font.
        inherited::Dispatch(Message);
        ArrangeButtons();
        return;
    default:
        inherited::Dispatch(Message);
        return;
    }
}

void TRadioGroup::DeclarePublished(TClassBuilder<TRadioGroup>& c) {
    Publish::Align(c);
    Publish::Anchors(c);
    Publish::Caption(c);
    Publish::Color(c);
    c.Prop("Columns", &TRadioGroup::Columns, &TRadioGroup::SetColumns).Default(1);
    Publish::Enabled(c);
    Publish::Font(c);
    c.Prop("ItemIndex", &TRadioGroup::ItemIndex, &TRadioGroup::SetItemIndex).Default(-1);
    c.Prop("Items", &TRadioGroup::Items, &TRadioGroup::SetItems);
    Publish::ParentColor(c);
    Publish::ParentFont(c);
    Publish::ParentShowHint(c);
    Publish::PopupMenu(c);
    Publish::ShowHint(c);
    Publish::TabOrder(c);
    Publish::TabStop(c);
    Publish::Visible(c);
    Publish::OnClick(c);
    Publish::OnEnter(c);
    Publish::OnExit(c);
}

} // namespace vcl

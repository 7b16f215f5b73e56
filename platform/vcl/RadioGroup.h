#pragma once
// TRadioGroup: a group box whose Items are shown as radio buttons, in Columns
// columns filled top to bottom; ItemIndex is the checked one (-1: none).
// The buttons are internal: they have no owner (so the form neither owns nor
// streams them) and are made again whenever Items change. Checking an item,
// by the user or by setting ItemIndex, fires OnClick.

#include <memory>
#include <vector>

#include "classes/StringList.h"
#include "vcl/GroupBox.h"

namespace vcl {

class TRadioButton;

class TCustomRadioGroup : public TCustomGroupBox {
    FD_CLASS(TCustomRadioGroup, TCustomGroupBox)
public:
    explicit TCustomRadioGroup(TComponent* AOwner);
    ~TCustomRadioGroup() override;

    TStrings* Items() const { return FItems.get(); }
    void SetItems(TStrings* Value) { FItems->Assign(Value); }
    int ItemIndex() const { return FItemIndex; }
    void SetItemIndex(int Value);
    int Columns() const { return FColumns; }
    // Clamped to 1..16.
    void SetColumns(int Value);
    // The internal radio button of an item (null for a bad index).
    TRadioButton* Buttons(int Index) const;

protected:
    void Loaded() override;
    void Dispatch(TMessage& Message) override;
    void CMEnabledChanged(TMessage& Message) override;

private:
    friend class TGroupButton;
    void ItemsChanged(TObject* Sender);
    void UpdateButtons();
    void ArrangeButtons();
    void ButtonChecked(TRadioButton* Button);

    std::unique_ptr<TStringList> FItems;
    std::vector<TRadioButton*> FButtons;
    int FItemIndex = -1;
    int FColumns = 1;
    bool FUpdating = false;
};

class TRadioGroup : public TCustomRadioGroup {
    FD_CLASS(TRadioGroup, TCustomRadioGroup)
public:
    explicit TRadioGroup(TComponent* AOwner) : TCustomRadioGroup(AOwner) {}

    static void DeclarePublished(TClassBuilder<TRadioGroup>& c);
};

} // namespace vcl

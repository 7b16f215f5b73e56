#pragma once
// TListBox: a list of strings to choose from. Items is a string list (Sorted
// keeps it sorted without regard to case). Without MultiSelect one item at
// most is selected: ItemIndex. With MultiSelect every item has a Selected
// flag and ItemIndex is the item with the focus; ExtendedSelect makes a click
// select only the item clicked, Ctrl+click toggle one, Shift+click select a
// range (without ExtendedSelect a click toggles the item).
//
// Keys: Up, Down, Home, End, PageUp and PageDown move the selection (Shift
// extends it with ExtendedSelect; Space toggles the focused item with
// MultiSelect). The user's changes of the selection fire OnClick; a double
// click fires OnDblClick. Items that do not fit scroll: TopIndex is the first
// item shown, and a vertical scroll bar appears on the right (its arrows and
// track scroll, as does the mouse wheel). IntegralHeight shows whole items
// only.

#include <memory>
#include <vector>

#include "classes/StringList.h"
#include "vcl/ControlPublish.h"
#include "vcl/CustomControl.h"
#include "vcl/StdCtrlTypes.h"

namespace vcl {

class TListBox : public TCustomControl {
    FD_CLASS(TListBox, TCustomControl)
public:
    explicit TListBox(TComponent* AOwner);
    ~TListBox() override;

    TStrings* Items() const;
    void SetItems(TStrings* Value);
    bool Sorted() const { return FSorted; }
    void SetSorted(bool Value);
    bool MultiSelect() const { return FMultiSelect; }
    void SetMultiSelect(bool Value);
    bool ExtendedSelect() const { return FExtendedSelect; }
    void SetExtendedSelect(bool Value) { FExtendedSelect = Value; }
    bool IntegralHeight() const { return FIntegralHeight; }
    void SetIntegralHeight(bool Value);
    int ItemHeight() const { return FItemHeight; }
    void SetItemHeight(int Value);
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle Value);
    int Columns() const { return FColumns; }
    void SetColumns(int Value) { FColumns = Value < 0 ? 0 : Value; }

    // -1 for none. Setting a value out of range selects nothing. With
    // MultiSelect it is the item with the focus: setting it moves the focus
    // and selects nothing.
    int ItemIndex() const { return FItemIndex; }
    void SetItemIndex(int Value);
    // Raises EListError "List index out of bounds (i)" for a bad index.
    bool Selected(int Index) const;
    void SetSelected(int Index, bool Value);
    int SelCount() const;
    void ClearSelection();
    void SelectAll();
    int TopIndex() const { return FTopIndex; }
    void SetTopIndex(int Value);
    // The item at a client point; -1 when none (Existing false: the index
    // the point would have, even past the last item).
    int ItemAtPos(win::POINT Pos, bool Existing) const;
    win::RECT ItemRect(int Index) const;
    void Clear() { Items()->Clear(); }

    static void DeclarePublished(TClassBuilder<TListBox>& c);

protected:
    void Paint() override;
    void Dispatch(TMessage& Message) override;
    void KeyDown(std::uint16_t& Key, TShiftState Shift) override;
    void KeyPress(char& Key) override;
    void WMSetFocus(TMessage& Message) override;
    void WMKillFocus(TMessage& Message) override;

private:
    friend class TListBoxStrings;
    // Called by the items after a change (the selection flags already follow
    // inserts and deletes).
    void ItemsChanged();
    void ItemInserted(int Index);
    void ItemDeleted(int Index);
    void ItemsCleared();

    void MouseDownAt(win::POINT Pos, TShiftState Shift, bool Double);
    void MouseDragTo(win::POINT Pos);
    void SelectRange(int From, int To, bool Only);
    void FocusItem(int Index, bool Select, bool Extend);
    void MakeVisible(int Index);
    void ScrollBarClick(win::POINT Pos);
    int VisibleCount() const; // whole items that fit
    int PageCount() const;    // items shown, partly shown ones included
    bool HasScrollBar() const;
    win::RECT ListArea() const; // inside the border, without the scroll bar
    win::RECT ScrollBarArea() const;
    void ChangedByUser();

    mutable std::unique_ptr<TStrings> FItems;
    std::vector<bool> FSelection; // per item, kept with MultiSelect
    int FItemIndex = -1;
    int FAnchor = -1;
    int FTopIndex = 0;
    int FItemHeight = 13;
    int FColumns = 0;
    TBorderStyle FBorderStyle = bsSingle;
    bool FSorted = false;
    bool FMultiSelect = false;
    bool FExtendedSelect = true;
    bool FIntegralHeight = false;
    bool FDragging = false;
};

} // namespace vcl

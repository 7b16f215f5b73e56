// TListBox: items, selection, mouse and keys, scrolling, painting.

#include "vcl/ListBox.h"

#include <algorithm>

#include "vcl/Brush.h"
#include "vcl/ControlDraw.h"
#include "vcl/PopupMenu.h"
#include "win/Metrics.h"
#include "win/Rects.h"
#include "win/gdi/Gdi.h"

namespace vcl {

// The items of a list box: a string list that tells the list box where lines
// come and go, so the selection follows them.
class TListBoxStrings : public TStringList {
    FD_CLASS(TListBoxStrings, TStringList)
public:
    // A list box keeps equal lines, sorted or not.
    explicit TListBoxStrings(TListBox* ListBox) : FListBox(ListBox) { SetDuplicates(dupAccept); }

    int Add(const std::string& S) override {
        // The insertion runs inside Track, which tells the list box about the new line once the
        // string list holds it.
        return Track([&] { return TStringList::Add(S); });
    }
    int AddObject(const std::string& S, TObject* Obj) override {
        return Track([&] { return TStringList::AddObject(S, Obj); });
    }
    void Insert(int Index, const std::string& S) override {
        Track([&] {
            TStringList::Insert(Index, S);
            return Index;
        });
    }
    void InsertObject(int Index, const std::string& S, TObject* Obj) override {
        Track([&] {
            TStringList::InsertObject(Index, S, Obj);
            return Index;
        });
    }
    // The list box hears of the deletion after the line is gone, and just when the count really
    // fell below FSeen. It gets the old index, so it must not look the line up.
    void Delete(int Index) override {
        TStringList::Delete(Index);
        if (FSeen > Count()) {
            FSeen = Count();
            FListBox->ItemDeleted(Index);
        }
    }
    void Clear() override {
        TStringList::Clear();
        // FSeen must drop to zero with the lines, or Track would take the next insertions for
        // lines already known.
        FSeen = 0;
        FListBox->ItemsCleared();
    }
    void Exchange(int Index1, int Index2) override {
        TStringList::Exchange(Index1, Index2);
        // The selection flags do not travel with the lines, so after a swap they are dropped
        // rather than left on the wrong ones. Sort does the same.
        FListBox->ItemsCleared();
    }
    void Sort() override {
        TStringList::Sort();
        FListBox->ItemsCleared();
    }

protected:
    void Changed() override {
        TStringList::Changed();
        FListBox->ItemsChanged();
    }

private:
    // Runs one insertion and reports it if the count rose above FSeen. Should an inherited method
    // reach another override here, the inner Track raises FSeen first and the outer one finds
    // nothing new, so a line is reported once. The index comes from the insertion itself, because
    // a sorted list picks the place.
    template <class F> int Track(F Insert) {
        const int Result = Insert();
        if (FSeen < Count()) {
            FSeen = Count();
            FListBox->ItemInserted(Result);
        }
        return Result;
    }

    TListBox* FListBox;
    int FSeen = 0; // lines the list box knows of
};

// The list starts in the window colour, and FParentColor is cleared so that the parent's colour
// does not replace it. DeclarePublished repeats this state in its defaults, so the two must change
// together.
TListBox::TListBox(TComponent* AOwner) : TCustomControl(AOwner) {
    FControlStyle = {csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks, csOpaque};
    SetBounds(0, 0, 121, 97);
    FTabStop = true;
    FColor = clWindow;
    FParentColor = false;
}

TListBox::~TListBox() = default;

TStrings* TListBox::Items() const {
    // The strings are created on first use, hence the mutable field and the const_cast. Code here
    // goes through Items() rather than FItems, which may still be null.
    if (!FItems) FItems = std::make_unique<TListBoxStrings>(const_cast<TListBox*>(this));
    return FItems.get();
}

void TListBox::SetItems(TStrings* Value) {
    // Assign copies the lines into the list's own strings, so Value stays with the caller.
    Items()->Assign(Value);
}

// --- Item bookkeeping ----------------------------------------------------------------------

void TListBox::ItemInserted(int Index) {
    FSelection.insert(FSelection.begin() + std::clamp<int>(Index, 0, int(FSelection.size())),
                      false);
    // An index at or after the new line moves down with its item: focus 2 becomes 3 after an
    // insertion at 1. The value -1 for none stays as it is.
    if (FItemIndex >= Index) ++FItemIndex;
    if (FAnchor >= Index) ++FAnchor;
}

void TListBox::ItemDeleted(int Index) {
    if (Index >= 0 && Index < int(FSelection.size())) FSelection.erase(FSelection.begin() + Index);
    // Losing the focused item leaves no focus instead of passing it to a neighbour. A later index
    // moves up by one: 5 becomes 4 when item 3 goes. The anchor follows the same rule.
    if (FItemIndex == Index)
        FItemIndex = -1;
    else if (FItemIndex > Index)
        --FItemIndex;
    if (FAnchor == Index)
        FAnchor = -1;
    else if (FAnchor > Index)
        --FAnchor;
}

// Also serves reordering, when lines remain, so it makes one cleared flag for each current line
// instead of emptying the vector.
void TListBox::ItemsCleared() {
    FSelection.assign(std::size_t(Items()->Count()), false);
    FItemIndex = -1;
    FAnchor = -1;
    FTopIndex = 0;
}

void TListBox::ItemsChanged() {
    const int Count = Items()->Count();
    FSelection.resize(std::size_t(Count), false);
    if (FItemIndex >= Count) FItemIndex = -1;
    // Setting the same top index again clamps it to the new count. With 5 visible rows and top 15
    // of 20 items, shrinking to 10 items brings the top to 5.
    SetTopIndex(FTopIndex);
    Invalidate();
}

// --- Properties ------------------------------------------------------------------------------

void TListBox::SetSorted(bool Value) {
    if (FSorted == Value) return;
    FSorted = Value;
    // The downcast holds because Items() creates a TListBoxStrings and nothing else is stored in
    // FItems.
    static_cast<TStringList*>(Items())->SetSorted(Value);
    // Sorting moves lines, so selection, focus and anchor would point at other items. Turning
    // sorting off leaves the order alone and keeps them.
    if (Value) ItemsCleared();
    Invalidate();
}

void TListBox::SetMultiSelect(bool Value) {
    if (FMultiSelect == Value) return;
    FMultiSelect = Value;
    FSelection.assign(std::size_t(Items()->Count()), false);
    // The item selected in single mode becomes the first flagged one. In the other direction
    // FItemIndex is kept, so the focused item ends up as the selection.
    if (Value && FItemIndex >= 0) FSelection[std::size_t(FItemIndex)] = true;
    Invalidate();
}

void TListBox::SetIntegralHeight(bool Value) {
    if (FIntegralHeight == Value) return;
    // The setting changes which rows Paint draws at the lower edge; the control's own height is
    // not touched.
    FIntegralHeight = Value;
    Invalidate();
}

void TListBox::SetItemHeight(int Value) {
    // The row height is a divisor in VisibleCount, PageCount and ItemAtPos, so zero and negative
    // values are ignored.
    if (Value <= 0 || FItemHeight == Value) return;
    FItemHeight = Value;
    Invalidate();
}

void TListBox::SetBorderStyle(TBorderStyle Value) {
    // Every style but bsNone becomes bsSingle, so the geometry methods need to test for just one
    // border.
    if (Value != bsNone) Value = bsSingle;
    if (FBorderStyle == Value) return;
    FBorderStyle = Value;
    Invalidate();
}

// --- Selection ---------------------------------------------------------------------------------

// With MultiSelect only the focus moves: the selection stays as it is.
void TListBox::SetItemIndex(int Value) {
    if (Value < -1 || Value >= Items()->Count()) Value = -1;
    FItemIndex = Value;
    if (Value >= 0) MakeVisible(Value);
    Invalidate();
}

bool TListBox::Selected(int Index) const {
    if (Index < 0 || Index >= Items()->Count())
        throw EListError("List index out of bounds (" + std::to_string(Index) + ")");
    return FMultiSelect ? bool(FSelection[std::size_t(Index)]) : Index == FItemIndex;
}

void TListBox::SetSelected(int Index, bool Value) {
    if (Index < 0 || Index >= Items()->Count())
        throw EListError("List index out of bounds (" + std::to_string(Index) + ")");
    if (FMultiSelect) {
        FSelection[std::size_t(Index)] = Value;
    } else if (Value) {
        // In single mode the selection is FItemIndex itself. Selecting an item therefore deselects
        // the previous one, and clearing an item that is not selected changes nothing.
        FItemIndex = Index;
    } else if (FItemIndex == Index) {
        FItemIndex = -1;
    }
    Invalidate();
}

int TListBox::SelCount() const {
    // Without MultiSelect the flags are not in use, so the answer is -1 rather than a count.
    if (!FMultiSelect) return -1;
    return int(std::count(FSelection.begin(), FSelection.end(), true));
}

void TListBox::ClearSelection() {
    std::fill(FSelection.begin(), FSelection.end(), false);
    // With MultiSelect the focus is separate from the selection and survives.
    if (!FMultiSelect) FItemIndex = -1;
    Invalidate();
}

void TListBox::SelectAll() {
    if (!FMultiSelect) return;
    std::fill(FSelection.begin(), FSelection.end(), true);
    Invalidate();
}

// Marks both ends and everything between them, in either order: 5 and 2 mark items 2 to 5. Parts
// outside the list are skipped. Only clears all other flags first; without it the range is added
// to what is selected.
void TListBox::SelectRange(int From, int To, bool Only) {
    if (Only) std::fill(FSelection.begin(), FSelection.end(), false);
    if (From > To) std::swap(From, To);
    for (int I = std::max(From, 0); I <= To && I < int(FSelection.size()); ++I)
        FSelection[std::size_t(I)] = true;
}

// The mouse and key handlers end here after a change; the property setters do not, so a program's
// own changes raise no Click. Click comes last because event code may run there and must see the
// new state.
void TListBox::ChangedByUser() {
    Invalidate();
    Click();
}

// Moves the focus to Index the way a key does: Select selects it (only it,
// or with Extend the range from the anchor).
void TListBox::FocusItem(int Index, bool Select, bool Extend) {
    const int Count = Items()->Count();
    // An empty list has to leave here, since the clamp below needs an upper bound of at least 0.
    if (Count == 0) return;
    Index = std::clamp(Index, 0, Count - 1);
    const int OldIndex = FItemIndex;
    // The old state is kept to tell whether anything changed: Up on the first item, already the
    // sole selection, raises no Click.
    const std::vector<bool> OldSelection = FSelection;
    FItemIndex = Index;
    if (FMultiSelect && Select) {
        if (Extend && FExtendedSelect && FAnchor >= 0) {
            // The anchor stays put while the range grows or shrinks. With anchor 3, extending to 6
            // selects 3 to 6, and going back to 5 selects 3 to 5.
            SelectRange(FAnchor, Index, true);
        } else {
            SelectRange(Index, Index, true);
            FAnchor = Index;
        }
    }
    MakeVisible(Index);
    if (OldIndex != FItemIndex || OldSelection != FSelection) ChangedByUser();
}

// --- Geometry ----------------------------------------------------------------------------------

win::RECT TListBox::ListArea() const {
    win::RECT R = ClientRect();
    if (FBorderStyle == bsSingle) win::InflateRect(R, -2, -2);
    if (HasScrollBar()) R.right -= win::GetSystemMetrics(win::SM_CXVSCROLL);
    return R;
}

int TListBox::VisibleCount() const {
    // The border is taken off here instead of calling ListArea, because ListArea asks
    // HasScrollBar, which asks VisibleCount, and the calls would never end.
    win::RECT R = ClientRect();
    if (FBorderStyle == bsSingle) win::InflateRect(R, -2, -2);
    // At least one row is reported even in a tiny control, so the scrolling arithmetic keeps a
    // page to work with.
    return std::max(1, int(R.bottom - R.top) / FItemHeight);
}

int TListBox::PageCount() const {
    win::RECT R = ClientRect();
    if (FBorderStyle == bsSingle) win::InflateRect(R, -2, -2);
    const int Height = R.bottom - R.top;
    // Rounds up to include a partly shown row. With 93 pixels inside the border and rows of 13,
    // VisibleCount gives 7 and this gives 8, or 7 with IntegralHeight.
    return FIntegralHeight ? VisibleCount() : std::max(1, (Height + FItemHeight - 1) / FItemHeight);
}

bool TListBox::HasScrollBar() const {
    return Items()->Count() > VisibleCount();
}

win::RECT TListBox::ScrollBarArea() const {
    win::RECT R = ClientRect();
    if (FBorderStyle == bsSingle) win::InflateRect(R, -2, -2);
    R.left = R.right - win::GetSystemMetrics(win::SM_CXVSCROLL);
    return R;
}

win::RECT TListBox::ItemRect(int Index) const {
    const win::RECT Area = ListArea();
    const int Top = Area.top + (Index - FTopIndex) * FItemHeight;
    return {Area.left, Top, Area.right, Top + FItemHeight};
}

int TListBox::ItemAtPos(win::POINT Pos, bool Existing) const {
    const win::RECT Area = ListArea();
    if (Existing && !win::PtInRect(Area, Pos)) return -1;
    // Integer division rounds towards zero, so a point 5 pixels above the area would still count
    // as the top row. The extra 1 makes it the row before: with top index 4 it yields 3, which
    // lets a drag scroll upwards.
    const int Index = FTopIndex + (Pos.y - Area.top) / FItemHeight - (Pos.y < Area.top ? 1 : 0);
    if (Existing && (Index < 0 || Index >= Items()->Count())) return -1;
    return Index;
}

void TListBox::SetTopIndex(int Value) {
    // The last page stays full: 20 items with 7 visible rows allow a top index of at most 13.
    // Callers can pass any value and rely on this clamp.
    const int MaxTop = std::max(0, Items()->Count() - VisibleCount());
    Value = std::clamp(Value, 0, MaxTop);
    if (Value == FTopIndex) return;
    FTopIndex = Value;
    Invalidate();
}

// Scrolls no further than needed. With top 3 and 7 visible rows, item 12 moves the top to 6 and
// becomes the last whole row.
void TListBox::MakeVisible(int Index) {
    if (Index < FTopIndex)
        SetTopIndex(Index);
    else if (Index >= FTopIndex + VisibleCount())
        SetTopIndex(Index - VisibleCount() + 1);
}

// --- Mouse -------------------------------------------------------------------------------------

void TListBox::MouseDownAt(win::POINT Pos, TShiftState Shift, bool Double) {
    TControlGuard Guard(this);
    if (!Focused() && CanFocus()) {
        SetFocus();
        // Taking the focus can run event code that destroys the list, so no member may be touched
        // before this check.
        if (!Guard.Alive()) return;
    }
    if (HasScrollBar() && win::PtInRect(ScrollBarArea(), Pos)) {
        ScrollBarClick(Pos);
        return;
    }
    const int Index = ItemAtPos(Pos, true);
    if (Index < 0) return;
    // The second press of a double click keeps the selection; the control's
    // default handling fires OnDblClick.
    if (Double) return;
    // Set after the tests above, so a press on the scroll bar, on empty space or as part of a
    // double click does not start a drag selection.
    FDragging = true;
    if (!FMultiSelect) {
        if (Index != FItemIndex) {
            FItemIndex = Index;
            ChangedByUser();
        }
        return;
    }
    if (!FExtendedSelect) {
        FSelection[std::size_t(Index)] = !FSelection[std::size_t(Index)];
        FItemIndex = Index;
        ChangedByUser();
        return;
    }
    FItemIndex = Index;
    if (Shift.Contains(ssShift) && FAnchor >= 0) {
        // Shift alone replaces the selection with the range, while Ctrl+Shift adds the range to
        // it. The anchor is not moved, so the next Shift+click measures from the same item.
        SelectRange(FAnchor, Index, !Shift.Contains(ssCtrl));
    } else if (Shift.Contains(ssCtrl)) {
        FSelection[std::size_t(Index)] = !FSelection[std::size_t(Index)];
        FAnchor = Index;
    } else {
        SelectRange(Index, Index, true);
        FAnchor = Index;
    }
    ChangedByUser();
}

void TListBox::MouseDragTo(win::POINT Pos) {
    if (!FDragging || Items()->Count() == 0) return;
    // The index may lie outside the list when the pointer does, so it is clamped. A row just above
    // or below the visible ones then makes MakeVisible scroll during the drag.
    const int Index = std::clamp(ItemAtPos(Pos, false), 0, Items()->Count() - 1);
    if (Index == FItemIndex) return;
    // When clicks toggle single items, dragging across others must leave them alone.
    if (FMultiSelect && !FExtendedSelect) return;
    FItemIndex = Index;
    if (FMultiSelect) SelectRange(FAnchor, Index, true);
    MakeVisible(Index);
    ChangedByUser();
}

void TListBox::ScrollBarClick(win::POINT Pos) {
    const win::RECT Bar = ScrollBarArea();
    const int Arrow = win::GetSystemMetrics(win::SM_CXVSCROLL);
    if (Pos.y < Bar.top + Arrow)
        SetTopIndex(FTopIndex - 1);
    else if (Pos.y >= Bar.bottom - Arrow)
        SetTopIndex(FTopIndex + 1);
    else if (Pos.y < (Bar.top + Bar.bottom) / 2)
        SetTopIndex(FTopIndex - VisibleCount());
    else
        SetTopIndex(FTopIndex + VisibleCount());
}

void TListBox::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
    case win::WM_GETDLGCODE:
        // Asks for the arrow keys and characters, which dialog navigation would otherwise use for
        // itself.
        Message.Result = DLGC_WANTARROWS | DLGC_WANTCHARS;
        return;
    case win::WM_LBUTTONDOWN:
    case win::WM_LBUTTONDBLCLK: {
        TControlGuard Guard(this);
        MouseDownAt(Message.Pos(), KeysToShiftState(Message.WParam),
                    Message.Msg == win::WM_LBUTTONDBLCLK);
        // A click handler may have destroyed the list, and then neither the inherited handling nor
        // any field may be reached.
        if (!Guard.Alive()) return;
        // The list box fires its own clicks and double clicks.
        TMessage Rest = Message;
        inherited::Dispatch(Rest);
        FControlState.Exclude(csClicked);
        return;
    }
    case win::WM_MOUSEMOVE:
        MouseDragTo(Message.Pos());
        inherited::Dispatch(Message);
        return;
    case win::WM_LBUTTONUP:
    case win::WM_CANCELMODE:
        FDragging = false;
        // ChangedByUser has raised the Click already. The flag is cleared before the inherited
        // handling, which would otherwise raise another on release.
        FControlState.Exclude(csClicked);
        inherited::Dispatch(Message);
        return;
    case win::WM_MOUSEWHEEL:
        // One notch of 120 scrolls three rows, with positive values going up. Multiplying before
        // dividing keeps smaller steps: a delta of 40 still gives one row.
        SetTopIndex(FTopIndex - 3 * win::GET_WHEEL_DELTA_WPARAM(Message.WParam) / win::WHEEL_DELTA);
        return;
    case win::WM_CONTEXTMENU:
        if (!ShowContextPopup(this, Message)) inherited::Dispatch(Message);
        return;
    default:
        inherited::Dispatch(Message);
        return;
    }
}

// --- Keys ----------------------------------------------------------------------------------------

void TListBox::KeyDown(std::uint16_t& Key, TShiftState Shift) {
    // Key is passed by reference, so the switch below acts on whatever the inherited handling and
    // its event code leave in it.
    inherited::KeyDown(Key, Shift);
    const bool Extend = Shift.Contains(ssShift);
    // With Ctrl, or when items are toggled singly, the keys move the focus and leave the flags
    // alone for Space to change.
    const bool Select = !(FMultiSelect && (!FExtendedSelect || Shift.Contains(ssCtrl)));
    const int Current = FItemIndex;
    switch (Key) {
    case win::VK_UP:
        FocusItem(Current < 0 ? 0 : Current - 1, Select, Extend);
        break;
    case win::VK_DOWN:
        FocusItem(Current + 1, Select, Extend);
        break;
    case win::VK_HOME:
        FocusItem(0, Select, Extend);
        break;
    case win::VK_END:
        FocusItem(Items()->Count() - 1, Select, Extend);
        break;
    case win::VK_PRIOR:
        // A page is one row less than what fits, so one row stays in view as a link: with 7
        // visible rows the focus moves by 6. FocusItem clamps at the ends.
        FocusItem(Current - (VisibleCount() - 1), Select, Extend);
        break;
    case win::VK_NEXT:
        FocusItem(Current + (VisibleCount() - 1), Select, Extend);
        break;
    default:
        return;
    }
    Invalidate();
}

void TListBox::KeyPress(char& Key) {
    inherited::KeyPress(Key);
    if (Key == ' ' && FMultiSelect && FItemIndex >= 0) {
        FSelection[std::size_t(FItemIndex)] = !FSelection[std::size_t(FItemIndex)];
        // The toggled item becomes the anchor for a later Shift selection.
        FAnchor = FItemIndex;
        ChangedByUser();
        return;
    }
    if (Key <= ' ') return;
    // A typed letter moves to the next item that starts with it.
    const int Count = Items()->Count();
    for (int Step = 1; Step <= Count; ++Step) {
        // The search starts after the focused item, wraps round and tries that item last: with 5
        // items and focus 3 it visits 4, 0, 1, 2, 3. Without a focus it starts at 0.
        const int I = (std::max(FItemIndex, -1) + Step + Count) % Count;
        const std::string S = Items()->Strings(I);
        if (!S.empty() && std::toupper(static_cast<unsigned char>(S[0])) ==
                              std::toupper(static_cast<unsigned char>(Key))) {
            FocusItem(I, true, false);
            return;
        }
    }
}

void TListBox::WMSetFocus(TMessage& Message) {
    inherited::WMSetFocus(Message);
    // The focus rectangle is drawn just while the control is focused, so gaining or losing the
    // focus needs a repaint.
    Invalidate();
}

void TListBox::WMKillFocus(TMessage& Message) {
    // The button release may go elsewhere once the focus is lost, so the drag ends here.
    FDragging = false;
    inherited::WMKillFocus(Message);
    Invalidate();
}

// --- Painting ----------------------------------------------------------------------------------

void TListBox::Paint() {
    TCanvas* C = Canvas();
    const win::HDC DC = C->Handle();
    win::RECT R = ClientRect();
    if (FBorderStyle == bsSingle)
        win::DrawEdge(DC, R, win::EDGE_SUNKEN, win::BF_RECT | win::BF_ADJUST);
    C->Brush()->SetStyle(bsSolid);
    C->Brush()->SetColor(FColor);
    C->FillRect(R);
    C->SetFont(EffectiveFont());
    const win::RECT Area = ListArea();
    // Clipping keeps a partly shown last row off the border and the scroll bar. It must be undone
    // before the scroll bar is drawn, since that lies outside the clipped area.
    const int Saved = win::SaveDC(DC);
    win::IntersectClipRect(DC, Area.left, Area.top, Area.right, Area.bottom);
    const int Last = std::min(Items()->Count(), FTopIndex + PageCount());
    for (int I = FTopIndex; I < Last; ++I) {
        const win::RECT Item = ItemRect(I);
        // With IntegralHeight a row that would be cut off is left out.
        if (FIntegralHeight && Item.bottom > Area.bottom) break;
        const bool IsSelected = FMultiSelect ? bool(FSelection[std::size_t(I)]) : I == FItemIndex;
        if (IsSelected) win::FillRect(DC, Item, win::GetSysColorBrush(win::COLOR_HIGHLIGHT));
        win::SetTextColor(DC, IsSelected ? win::GetSysColor(win::COLOR_HIGHLIGHTTEXT)
                                         : ColorToRGB(EffectiveFont()->Color()));
        win::RECT Text = Item;
        Text.left += 2;
        // DT_NOPREFIX shows an ampersand in an item as it is instead of underlining the next
        // letter.
        DrawCaption(C, Items()->Strings(I), Text,
                    win::DT_SINGLELINE | win::DT_VCENTER | win::DT_NOPREFIX, FEnabled);
        if (Focused() && I == FItemIndex) C->DrawFocusRect(Item);
    }
    win::RestoreDC(DC, Saved);
    if (!HasScrollBar()) return;
    // The scroll bar: arrows, a dithered-looking track and the thumb.
    const win::RECT Bar = ScrollBarArea();
    // The arrows are as high as the bar is wide, the same size ScrollBarClick uses for its hit
    // test.
    const int Arrow = Bar.right - Bar.left;
    win::FillRect(DC, Bar, win::GetSysColorBrush(win::COLOR_SCROLLBAR));
    win::DrawFrameControl(DC, {Bar.left, Bar.top, Bar.right, Bar.top + Arrow}, win::DFC_SCROLL,
                          win::DFCS_SCROLLUP);
    win::DrawFrameControl(DC, {Bar.left, Bar.bottom - Arrow, Bar.right, Bar.bottom},
                          win::DFC_SCROLL, win::DFCS_SCROLLDOWN);
    const int Track = (Bar.bottom - Bar.top) - 2 * Arrow;
    const int Count = Items()->Count();
    const int Visible = VisibleCount();
    // The thumb is at least 8 pixels high, so a track no longer than that gets none.
    if (Track <= 8 || Count <= 0) return;
    // The thumb takes the visible share of the track. A track of 59 with 7 of 20 items visible
    // gives 20 pixels, and at top index 13, the last, it starts 39 down and ends exactly at the
    // lower arrow.
    const int ThumbHeight = std::max(8, Track * Visible / Count);
    const int MaxTop = std::max(1, Count - Visible);
    const int ThumbTop = Bar.top + Arrow + (Track - ThumbHeight) * FTopIndex / MaxTop;
    win::RECT Thumb{Bar.left, ThumbTop, Bar.right, ThumbTop + ThumbHeight};
    win::DrawEdge(DC, Thumb, win::EDGE_RAISED, win::BF_RECT | win::BF_MIDDLE);
}

void TListBox::DeclarePublished(TClassBuilder<TListBox>& c) {
    Publish::Align(c);
    Publish::Anchors(c);
    c.Prop("BorderStyle", &TListBox::BorderStyle, &TListBox::SetBorderStyle).Default(bsSingle);
    Publish::Color(c);
    c.Prop("Columns", &TListBox::Columns, &TListBox::SetColumns).Default(0);
    Publish::Enabled(c);
    c.Prop("ExtendedSelect", &TListBox::ExtendedSelect, &TListBox::SetExtendedSelect).Default(true);
    Publish::Font(c);
    c.Prop("IntegralHeight", &TListBox::IntegralHeight, &TListBox::SetIntegralHeight)
        .Default(false);
    c.Prop("ItemHeight", &TListBox::ItemHeight, &TListBox::SetItemHeight).Default(13);
    c.Prop("Items", &TListBox::Items, &TListBox::SetItems);
    c.Prop("MultiSelect", &TListBox::MultiSelect, &TListBox::SetMultiSelect).Default(false);
    Publish::ParentColor(c, false);
    Publish::ParentFont(c);
    Publish::ParentShowHint(c);
    Publish::PopupMenu(c);
    Publish::ShowHint(c);
    c.Prop("Sorted", &TListBox::Sorted, &TListBox::SetSorted).Default(false);
    Publish::TabOrder(c);
    Publish::TabStop(c, true);
    Publish::Visible(c);
    Publish::OnClick(c);
    Publish::OnDblClick(c);
    Publish::OnEnter(c);
    Publish::OnExit(c);
    Publish::KeyEvents(c);
    Publish::MouseButtonEvents(c);
}

} // namespace vcl

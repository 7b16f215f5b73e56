// TMenuItem and TMenu: the item tree, check marks, short cuts and streaming.

#include "vcl/MenuItem.h"

#include <algorithm>

#include "classes/ClassBuilder.h"
#include "vcl/MenuWindow.h"
#include "win/Messages.h"

namespace vcl {

// --- Short cuts ----------------------------------------------------------------------------

TShortCut ShortCut(std::uint16_t Key, TShiftState Shift) {
    // A virtual key fits in the low byte; a larger value would run into the modifier bits, so it
    // yields no short cut. 'S' (0x53) with ssCtrl gives 0x4053.
    if ((Key & 0xFF00) != 0) return scNone;
    TShortCut Result = Key;
    if (Shift.Contains(ssShift)) Result |= scShift;
    if (Shift.Contains(ssCtrl)) Result |= scCtrl;
    if (Shift.Contains(ssAlt)) Result |= scAlt;
    return Result;
}

namespace {

std::string KeyName(std::uint16_t Key) {
    using namespace win;
    // The virtual key codes of letters and digits are their ASCII codes, so the code is its own
    // name.
    if ((Key >= 'A' && Key <= 'Z') || (Key >= '0' && Key <= '9')) return std::string(1, char(Key));
    // append, not "F" + ...: GCC 12 gives a false -Wrestrict for the latter.
    if (Key >= VK_F1 && Key <= VK_F12)
        return std::string("F").append(std::to_string(Key - VK_F1 + 1));
    switch (Key) {
    case VK_BACK:
        return "BkSp";
    case VK_TAB:
        return "Tab";
    case VK_RETURN:
        return "Enter";
    case VK_ESCAPE:
        return "Esc";
    case VK_SPACE:
        return "Space";
    case VK_PRIOR:
        return "PgUp";
    case VK_NEXT:
        return "PgDn";
    case VK_END:
        return "End";
    case VK_HOME:
        return "Home";
    case VK_LEFT:
        return "Left";
    case VK_UP:
        return "Up";
    case VK_RIGHT:
        return "Right";
    case VK_DOWN:
        return "Down";
    case VK_INSERT:
        return "Ins";
    case VK_DELETE:
        return "Del";
    default:
        // An empty name tells ShortCutToText that the key can't be shown.
        return {};
    }
}

} // namespace

std::string ShortCutToText(TShortCut Value) {
    // The low byte names the key and the high bits the modifiers, written in a fixed order: Ctrl
    // and Shift with S gives "Shift+Ctrl+S". A key without a name gives an empty text even when
    // modifiers are set.
    const std::string Name = KeyName(Value & 0xFF);
    if (Name.empty()) return {};
    std::string Result;
    if ((Value & scShift) != 0) Result += "Shift+";
    if ((Value & scCtrl) != 0) Result += "Ctrl+";
    if ((Value & scAlt) != 0) Result += "Alt+";
    return Result + Name;
}

// --- TMenuItem -------------------------------------------------------------------------------

TMenuItem::TMenuItem(TComponent* AOwner) : TComponent(AOwner) {}

TMenuItem::~TMenuItem() {
    // Sub-items go with their parent; each leaves the list itself.
    while (!FItems.empty())
        delete FItems.back();
    // A menu showing this item on screen closes rather than touch it again.
    TMenuWindow::ItemFreed(this);
    // Done last, when the sub-items are gone. Through Remove and Delete this also takes the item
    // off a main menu's bar. The loop above relies on it too: each deleted sub-item removes itself
    // from FItems, which is what ends the loop.
    if (FParent != nullptr) FParent->Remove(this);
}

void TMenuItem::SetCaption(const std::string& Value) {
    if (FCaption == Value) return;
    FCaption = Value;
    EntryChanged();
}

void TMenuItem::SetEnabled(bool Value) {
    if (FEnabled == Value) return;
    FEnabled = Value;
    EntryChanged();
}

void TMenuItem::SetVisible(bool Value) {
    if (FVisible == Value) return;
    FVisible = Value;
    EntryChanged();
}

void TMenuItem::EntryChanged() const {
    // FMenu is set on a root item alone, so the test holds just for the entries directly below the
    // root. Changes deeper in the tree don't reach MenuChanged.
    if (FParent != nullptr && FParent->FMenu != nullptr) FParent->FMenu->MenuChanged();
}

void TMenuItem::SetChecked(bool Value) {
    if (FChecked == Value) return;
    FChecked = Value;
    // Unchecking a radio item leaves its group with nothing checked; no other item takes over.
    if (Value && FRadioItem) TurnSiblingsOff();
}

void TMenuItem::TurnSiblingsOff() {
    if (FParent == nullptr) return;
    // Writes FChecked directly. Going through SetChecked would gain nothing, since switching an
    // item off never affects its siblings.
    for (TMenuItem* Item : FParent->FItems)
        if (Item != this && Item->FRadioItem && Item->FGroupIndex == FGroupIndex)
            Item->FChecked = false;
}

TMenuItem* TMenuItem::Items(int Index) const {
    if (Index < 0 || Index >= Count()) throw EMenuError("Menu index out of range");
    return FItems[std::size_t(Index)];
}

void TMenuItem::Insert(int Index, TMenuItem* Item) {
    if (Item == nullptr) return;
    // Walks from this item up to the root. Finding Item on the way, this item included, means that
    // the insertion would close a ring, and the walks up and down the tree would then never end.
    bool Cycle = false;
    for (const TMenuItem* Up = this; Up != nullptr; Up = Up->FParent)
        Cycle = Cycle || Up == Item;
    // An item with FMenu set is a menu's root and can't become an entry. Both checks come before
    // the first change, so a refused insertion leaves both items as they were.
    if (Item->FParent != nullptr || Item->FMenu != nullptr || Cycle)
        throw EMenuError("Menu inserted twice");
    if (Index < 0 || Index > Count()) throw EMenuError("Menu index out of range");
    FItems.insert(FItems.begin() + Index, Item);
    Item->FParent = this;
    // Called after FParent is set, because EntryChanged finds the menu through it.
    Item->EntryChanged();
}

void TMenuItem::Delete(int Index) {
    // Items checks the index and raises EMenuError for a bad one before anything is changed.
    TMenuItem* Item = Items(Index);
    FItems.erase(FItems.begin() + Index);
    Item->FParent = nullptr;
    // The item has no parent by now, so its own EntryChanged would reach no menu; the menu is told
    // from this side.
    if (FMenu != nullptr) FMenu->MenuChanged();
}

void TMenuItem::Remove(TMenuItem* Item) {
    const int Index = IndexOf(Item);
    if (Index < 0) throw EMenuError("Sub-menu is not in menu");
    Delete(Index);
}

void TMenuItem::Clear() {
    // Each delete makes the sub-item remove itself from FItems, so the list must not be popped
    // here as well.
    while (!FItems.empty())
        delete FItems.back();
}

int TMenuItem::IndexOf(const TMenuItem* Item) const {
    auto It = std::find(FItems.begin(), FItems.end(), Item);
    return It == FItems.end() ? -1 : int(It - FItems.begin());
}

void TMenuItem::SetMenuIndex(int Value) {
    if (FParent == nullptr) return;
    TMenuItem* Parent = FParent;
    const int Current = Parent->IndexOf(this);
    // A value out of range moves the item to the nearest end. The parent holds at least this item,
    // so the upper bound is never below 0.
    Value = std::clamp(Value, 0, Parent->Count() - 1);
    if (Value == Current) return;
    // Insert refuses an item that still has a parent, so it is taken out first. Value is the final
    // place: in A, B, C, D, moving A to 2 leaves B, C, D and then gives B, C, A, D. A main menu
    // hears of both steps.
    Parent->Delete(Current);
    Parent->Insert(Value, this);
}

TMenu* TMenuItem::GetParentMenu() const {
    // Climbs to the top of the tree; FMenu is null there when the tree hangs from no menu.
    const TMenuItem* Item = this;
    while (Item->FParent != nullptr)
        Item = Item->FParent;
    return Item->FMenu;
}

void TMenuItem::Click() {
    // Toggled before the event, so a handler reads the new state of Checked.
    if (FAutoCheck) SetChecked(!FChecked);
    FOnClick(this);
}

TComponent* TMenuItem::GetParentComponent() const {
    // A first-level item names the menu as its parent and not the unnamed root item, which doesn't
    // show up in the form stream.
    if (FParent != nullptr && FParent->FMenu != nullptr) return FParent->FMenu;
    return FParent;
}

void TMenuItem::SetParentComponent(TComponent* Value) {
    // Taken out of the old parent first, as Insert demands. A Value that is neither a menu nor an
    // item, null included, leaves the item without a parent.
    if (FParent != nullptr) FParent->Remove(this);
    if (auto* Menu = dynamic_cast<TMenu*>(Value))
        Menu->Items()->Add(this);
    else if (auto* Item = dynamic_cast<TMenuItem*>(Value))
        Item->Add(this);
}

void TMenuItem::GetChildren(const TGetChildProc& Proc, TComponent* Root) {
    // Goes over a copy, so that Proc may add or take out sub-items without upsetting the loop.
    const std::vector<TMenuItem*> Children = FItems;
    for (TMenuItem* Item : Children)
        if (Item->Owner() == Root) Proc(Item);
}

void TMenuItem::SetChildOrder(TComponent* Child, int Order) {
    if (auto* Item = dynamic_cast<TMenuItem*>(Child); Item != nullptr && Item->FParent == this)
        Item->SetMenuIndex(Order);
}

void TMenuItem::DeclarePublished(TClassBuilder<TMenuItem>& c) {
    c.Prop("AutoCheck", &TMenuItem::AutoCheck, &TMenuItem::SetAutoCheck).Default(false);
    c.Prop("Caption", &TMenuItem::Caption, &TMenuItem::SetCaption);
    c.Prop("Checked", &TMenuItem::Checked, &TMenuItem::SetChecked).Default(false);
    c.Prop("Default", &TMenuItem::Default, &TMenuItem::SetDefault).Default(false);
    c.Prop("Enabled", &TMenuItem::Enabled, &TMenuItem::SetEnabled).Default(true);
    c.Prop("GroupIndex", &TMenuItem::GroupIndex, &TMenuItem::SetGroupIndex).Default(0);
    c.Prop("Hint", &TMenuItem::Hint, &TMenuItem::SetHint);
    c.Prop("RadioItem", &TMenuItem::RadioItem, &TMenuItem::SetRadioItem).Default(false);
    c.Prop("ShortCut", &TMenuItem::ShortCut, &TMenuItem::SetShortCut).Default(0);
    c.Prop("Visible", &TMenuItem::Visible, &TMenuItem::SetVisible).Default(true);
    c.Prop("OnClick", &TMenuItem::OnClick, &TMenuItem::SetOnClick);
}

// --- TMenu -------------------------------------------------------------------------------------

TMenu::TMenu(TComponent* AOwner) : TComponent(AOwner), FItems(new TMenuItem(this)) {
    // Marks the root, by which EntryChanged knows the first-level entries and GetParentMenu finds
    // the menu.
    FItems->FMenu = this;
}

// The root item is owned by the menu and freed with it (with its sub-items).
TMenu::~TMenu() = default;

namespace {
TMenuItem* FindShortCut(const TMenuItem* Parent, TShortCut Value) {
    for (int I = 0; I < Parent->Count(); ++I) {
        TMenuItem* Item = Parent->Items(I);
        // A hidden or disabled item hides its whole branch, so a short cut below it doesn't work
        // either.
        if (!Item->Visible() || !Item->Enabled()) continue;
        // An item with sub-items is passed over even when its own short cut matches, and the
        // search goes on inside it.
        if (Item->ShortCut() == Value && Item->Count() == 0) return Item;
        if (TMenuItem* Found = FindShortCut(Item, Value)) return Found;
    }
    return nullptr;
}
} // namespace

TMenuItem* TMenu::FindItemByShortCut(TShortCut Value) const {
    // Items without a short cut hold 0, which is scNone; without this test the search would find
    // the first of them.
    if (Value == scNone) return nullptr;
    return FindShortCut(FItems, Value);
}

bool TMenu::IsShortCut(TShortCut Value) const {
    TMenuItem* Item = FindItemByShortCut(Value);
    if (Item == nullptr) return false;
    Item->Click();
    return true;
}

void TMenu::GetChildren(const TGetChildProc& Proc, TComponent* Root) {
    FItems->GetChildren(Proc, Root);
}

void TMenu::SetChildOrder(TComponent* Child, int Order) {
    FItems->SetChildOrder(Child, Order);
}

} // namespace vcl

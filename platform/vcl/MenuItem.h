#pragma once
// TMenuItem: one entry of a menu, and the tree of entries. A caption of "-"
// makes a separator line; "&" marks the accelerator. An item owns its
// sub-items in the sense of the class library: freeing an item frees its
// sub-items, and a sub-item that is freed leaves its parent. Delete takes a
// sub-item out without freeing it; Clear frees them all.
//
// Items are components owned by the form (or whoever made them); a form
// stream writes them nested inside their menu (HasParent, GetParentComponent).

#include <cstdint>
#include <string>
#include <vector>

#include "classes/Component.h"
#include "classes/Events.h"
#include "rtl/Exceptions.h"
#include "vcl/ControlTypes.h"

namespace vcl {

FD_DECLARE_EXCEPTION(EMenuError, Exception);

class TMenu;

// A key with modifiers as the class library packs it: the virtual key in the
// low byte, scShift / scCtrl / scAlt above it.
using TShortCut = std::uint16_t;
inline constexpr TShortCut scShift = 0x2000;
inline constexpr TShortCut scCtrl = 0x4000;
inline constexpr TShortCut scAlt = 0x8000;
inline constexpr TShortCut scNone = 0;

TShortCut ShortCut(std::uint16_t Key, TShiftState Shift);
// "Ctrl+S", "Shift+F5", "Del"; empty for scNone.
std::string ShortCutToText(TShortCut Value);

class TMenuItem : public TComponent {
    FD_CLASS(TMenuItem, TComponent)
public:
    explicit TMenuItem(TComponent* AOwner);
    ~TMenuItem() override;

    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& Value);
    bool Checked() const { return FChecked; }
    void SetChecked(bool Value);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value);
    bool Default() const { return FDefault; }
    void SetDefault(bool Value) { FDefault = Value; }
    // Checking a radio item unchecks the other radio items of its GroupIndex.
    bool RadioItem() const { return FRadioItem; }
    void SetRadioItem(bool Value) { FRadioItem = Value; }
    std::uint8_t GroupIndex() const { return FGroupIndex; }
    void SetGroupIndex(std::uint8_t Value) { FGroupIndex = Value; }
    bool AutoCheck() const { return FAutoCheck; }
    void SetAutoCheck(bool Value) { FAutoCheck = Value; }
    TShortCut ShortCut() const { return FShortCut; }
    void SetShortCut(TShortCut Value) { FShortCut = Value; }
    const std::string& Hint() const { return FHint; }
    void SetHint(const std::string& Value) { FHint = Value; }

    const TNotifyEvent& OnClick() const { return FOnClick; }
    void SetOnClick(TNotifyEvent Value) { FOnClick = std::move(Value); }

    // --- Sub-items ---
    int Count() const { return int(FItems.size()); }
    // Raises EMenuError "Menu index out of range" for a bad index.
    TMenuItem* Items(int Index) const;
    // Raises EMenuError "Menu inserted twice" for an item that has a parent,
    // and for the item itself or one of its ancestors.
    void Add(TMenuItem* Item) { Insert(Count(), Item); }
    void Insert(int Index, TMenuItem* Item);
    // Takes the sub-item out (it is not freed).
    void Delete(int Index);
    void Remove(TMenuItem* Item);
    // Frees every sub-item.
    void Clear();
    int IndexOf(const TMenuItem* Item) const;
    TMenuItem* Parent() const { return FParent; }
    // The menu the item's tree hangs from (null when none).
    TMenu* GetParentMenu() const;
    int MenuIndex() const { return FParent != nullptr ? FParent->IndexOf(this) : -1; }
    void SetMenuIndex(int Value);

    bool IsLine() const { return FCaption == "-"; }
    // The item as the user chose it: AutoCheck toggles Checked, then OnClick.
    virtual void Click();

    bool HasParent() const override { return true; }
    TComponent* GetParentComponent() const override;
    void GetChildren(const TGetChildProc& Proc, TComponent* Root) override;

    static void DeclarePublished(TClassBuilder<TMenuItem>& c);

protected:
    void SetParentComponent(TComponent* Value) override;
    void SetChildOrder(TComponent* Child, int Order) override;

private:
    friend class TMenu;
    void TurnSiblingsOff();
    // Tells the menu when this item is one of its first-level entries (a main
    // menu's bar shows those).
    void EntryChanged() const;

    std::string FCaption;
    std::string FHint;
    std::vector<TMenuItem*> FItems;
    TMenuItem* FParent = nullptr;
    TMenu* FMenu = nullptr; // set on a menu's root item
    TShortCut FShortCut = 0;
    std::uint8_t FGroupIndex = 0;
    bool FChecked = false;
    bool FEnabled = true;
    bool FVisible = true;
    bool FDefault = false;
    bool FRadioItem = false;
    bool FAutoCheck = false;
    TNotifyEvent FOnClick;
};

// TMenu: the base of the popup and main menus; Items is the unnamed root
// item whose sub-items are the menu's entries.
class TMenu : public TComponent {
    FD_CLASS(TMenu, TComponent)
public:
    explicit TMenu(TComponent* AOwner);
    ~TMenu() override;

    TMenuItem* Items() const { return FItems; }
    // The item whose ShortCut is Value, searched depth first among the
    // visible, enabled items; null when none.
    TMenuItem* FindItemByShortCut(TShortCut Value) const;
    // Clicks the item of a short cut; true when there was one.
    bool IsShortCut(TShortCut Value) const;

    void GetChildren(const TGetChildProc& Proc, TComponent* Root) override;

    // A first-level entry changed: its caption, visibility or Enabled, or an
    // entry was added or taken out. A main menu redraws its bar.
    virtual void MenuChanged() {}

protected:
    void SetChildOrder(TComponent* Child, int Order) override;

private:
    TMenuItem* FItems;
};

} // namespace vcl

#pragma once
// TMenuTracker: the menu loop, for a popup menu or a form's menu bar. It shows
// a menu's items in a popup window (a WS_POPUP tool window, topmost, that
// never takes the activation), opens sub-menus beside their items, and runs
// its own message loop until an item is chosen or the menu is cancelled, like
// the system's menu loop: it retrieves messages with PeekMessage, so the
// WH_GETMESSAGE hook sees them, while Application.OnMessage does not. A
// hidden window of the loop holds the mouse capture the whole time, so no
// control (nor a designer watching a form's messages) sees the mouse while a
// menu is open.
//
// Mouse: moving highlights the item under the mouse (on the bar, with a menu
// dropped down, moving onto another caption drops that one down), releasing
// a button over an item chooses it, pressing outside every menu cancels, a
// press on the caption of the open menu closes it.
//
// Keys, as the system's menus take them. Key presses become characters the
// way the application's loop makes them (TranslateMessage), so a letter is a
// WM_CHAR, or a WM_SYSCHAR with Alt held. Up and Down move over the enabled
// items, wrapping, past separators and disabled items; Right opens a
// sub-menu, or on the bar moves to the next caption's menu; Left closes a
// sub-menu, or on the bar moves to the previous caption's menu; Enter
// chooses (or opens a sub-menu); Escape closes one level (the bar's drop-down
// leaves its caption highlighted, a second Escape leaves the bar); Alt
// pressed and released alone, and F10, close everything. A letter chooses
// the enabled item it underlines (opens it, for a sub-menu); where several
// enabled items underline it, each press moves the highlight to the next of
// them and none is chosen. On the bar with no menu dropped down, Left and
// Right move along the captions, Down, Up and Enter drop the caption's menu
// down, and the letters choose among the captions.
//
// The windows are gone when the loop returns; the caller then runs the
// chosen item's OnClick, so a handler never finds the menu still on screen.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "vcl/MenuItem.h"
#include "win/WinTypes.h"

namespace vcl {

class TMenuBar;
class TMenuWindow;

// How a bar's menu mode begins: with a press on a caption (its menu drops
// down, nothing highlighted in it), from the keyboard with a caption's letter
// (its menu drops down with the first item highlighted), or with Alt or F10
// alone (the caption is highlighted, no menu drops down).
enum class TMenuStart : std::uint8_t { msPressed, msKeyboard, msBarSelected };
using enum TMenuStart;

class TMenuTracker {
public:
    TMenuTracker();
    ~TMenuTracker();
    TMenuTracker(const TMenuTracker&) = delete;
    TMenuTracker& operator=(const TMenuTracker&) = delete;

    // Highlights the first item when a popup menu opens (opened from the keyboard).
    void SetSelectFirst(bool Value) { FSelectFirst = Value; }

    // Shows the visible sub-items of Root with the top-left corner at At
    // (screen coordinates, moved to stay on the screen) and runs the loop.
    // Returns the chosen item; null when the menu was cancelled or Root has
    // no visible items.
    TMenuItem* Track(TMenuItem* Root, win::POINT At);

    // Runs the menu mode of a form's bar, beginning at the caption Index.
    // Returns the chosen item (a caption without sub-items can be one); null
    // when cancelled. BarAlive says whether the bar still exists: a message
    // handled during the loop (a timer's) may free it, and the loop then
    // ends at once without touching it, returning null.
    TMenuItem* TrackBar(TMenuBar& Bar, int Index, TMenuStart Start, std::function<bool()> BarAlive);

    // The menus open now, the outermost first, with their highlighted items
    // (null for none), for tests.
    struct TOpenMenu {
        TMenuItem* Parent;
        TMenuItem* Highlighted;
        win::HWND Window;
    };
    static std::vector<TOpenMenu> OpenMenus();
    // Their windows.
    static std::vector<win::HWND> OpenMenuWindows();

private:
    TMenuItem* RunLoop();
    bool BarGone();
    void OpenLevel(TMenuItem* Parent, win::POINT At);
    void CloseLevelsAfter(std::size_t Level);
    void CloseAllLevels();
    bool AnyLevelStale() const;
    void OpenSubMenu(std::size_t Level, bool SelectFirst);

    // The bar's visible caption Index; null for a bad index.
    TMenuItem* CaptionItem(int Index) const;
    // The bar: highlights a caption, dropping its menu down when Drop (and
    // SelectFirst highlights its first item).
    void SelectCaption(int Index, bool Drop, bool SelectFirst);
    // The next enabled caption from From in Step's direction, wrapping; -1 for none.
    int NextCaption(int From, int Step) const;
    // Moves along the bar from the caption highlighted now.
    void MoveAlongBar(int Step);

    bool HandleMessage(const win::MSG& Msg);
    void MouseMove(win::POINT Screen);
    void MouseDown(win::POINT Screen);
    void MouseUp(win::POINT Screen);
    void KeyDown(win::WPARAM Key, win::LPARAM Data);
    void BarKeyDown(win::WPARAM Key);
    void KeyUp(win::WPARAM Key);
    void CharKey(win::WPARAM Char);
    void BarCharKey(win::WPARAM Char);
    // Takes back the character TranslateMessage made of a key that ended the
    // loop, so that it does not reach the focused control afterwards.
    static void DropCharacterOf(const win::MSG& KeyMsg);
    void Choose(TMenuItem* Item);
    void Cancel();
    // The level and the item of a screen point; false when outside every window.
    bool HitTest(win::POINT Screen, std::size_t& Level, int& Item) const;
    // The bar's caption at a screen point; -1 for none (or no bar).
    int CaptionAt(win::POINT Screen) const;

    std::vector<std::unique_ptr<TMenuWindow>> FLevels;
    TMenuItem* FChosen = nullptr;
    bool FDone = false;
    bool FSelectFirst = false;
    // Alt went down inside the loop and no other key since: its release
    // closes the menus.
    bool FAltAlone = false;

    TMenuBar* FBar = nullptr;
    std::function<bool()> FBarAlive;
    int FCaption = -1;     // the bar's highlighted caption (index among the visible ones)
    bool FDropped = false; // moving along the bar drops the captions' menus down
};

} // namespace vcl

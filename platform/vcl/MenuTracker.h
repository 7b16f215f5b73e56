#pragma once
// TMenuTracker: the menu loop. It shows a menu's items in a popup window (a
// WS_POPUP tool window, topmost, that never takes the activation), opens
// sub-menus beside their items, and runs its own message loop until an item
// is chosen or the menu is cancelled, like the system's menu loop: it
// retrieves messages with PeekMessage, so the WH_GETMESSAGE hook sees them,
// while Application.OnMessage does not. The mouse is captured by the menu for
// the whole loop: moving highlights the item under the mouse, releasing a
// button over an item chooses it, pressing outside every menu window cancels.
// Keys: Up and Down move the highlight, Right and Enter open a sub-menu,
// Left and Escape close one (Escape on the first level cancels), Enter
// chooses, an item's accelerator chooses it, Alt cancels.
//
// The windows are gone when Track returns; the caller then runs the chosen
// item's OnClick, so a handler never finds the menu still on screen.

#include <memory>
#include <vector>

#include "vcl/MenuItem.h"
#include "win/WinTypes.h"

namespace vcl {

class TMenuWindow;

class TMenuTracker {
public:
    TMenuTracker();
    ~TMenuTracker();
    TMenuTracker(const TMenuTracker&) = delete;
    TMenuTracker& operator=(const TMenuTracker&) = delete;

    // A menu bar's drop-down: Left on the first level and Right on an item
    // without sub-items end the loop and ask the bar to move (ExitDirection).
    void SetBarMode(bool Value) { FBarMode = Value; }
    // Selects the first item when the menu opens (opened from the keyboard).
    void SetSelectFirst(bool Value) { FSelectFirst = Value; }

    // Shows the visible sub-items of Root with the top-left corner at At
    // (screen coordinates, moved to stay on the screen) and runs the loop.
    // Returns the chosen item; null when the menu was cancelled or Root has
    // no visible items.
    TMenuItem* Track(TMenuItem* Root, win::POINT At);

    // -1 or +1 when a bar drop-down ended by Left or Right; 0 otherwise.
    int ExitDirection() const { return FExitDirection; }
    // Where the button was pressed that cancelled the menu (valid when
    // CancelledByClick).
    bool CancelledByClick() const { return FCancelledByClick; }
    win::POINT CancelPoint() const { return FCancelPoint; }

    // The menu windows open now (the innermost last), for tests.
    static std::vector<win::HWND> OpenMenuWindows();

private:
    void OpenLevel(TMenuItem* Parent, win::POINT At);
    void CloseLevelsAfter(std::size_t Level);
    void OpenSubMenu(std::size_t Level, bool SelectFirst);
    bool HandleMessage(const win::MSG& Msg);
    void MouseMove(win::POINT Screen);
    void MouseDown(win::POINT Screen);
    void MouseUp(win::POINT Screen);
    void KeyDown(win::WPARAM Key);
    void CharKey(win::WPARAM Char);
    void Choose(TMenuItem* Item);
    void Cancel();
    // The level and the item of a screen point; false when outside every window.
    bool HitTest(win::POINT Screen, std::size_t& Level, int& Item) const;

    std::vector<std::unique_ptr<TMenuWindow>> FLevels;
    TMenuItem* FChosen = nullptr;
    bool FDone = false;
    bool FBarMode = false;
    bool FSelectFirst = false;
    int FExitDirection = 0;
    bool FCancelledByClick = false;
    win::POINT FCancelPoint;
};

} // namespace vcl

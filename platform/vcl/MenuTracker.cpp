// TMenuTracker: the menu loop with its mouse and keyboard handling.

#include "vcl/MenuTracker.h"

#include "vcl/ControlDraw.h"
#include "vcl/MenuWindow.h"
#include "win/Input.h"
#include "win/Messages.h"
#include "win/Queue.h"
#include "win/WindowPos.h"

namespace vcl {

TMenuTracker::TMenuTracker() = default;

TMenuTracker::~TMenuTracker() {
    if (!FLevels.empty() && win::GetCapture() == FLevels.front()->Handle()) win::ReleaseCapture();
    CloseLevelsAfter(0);
    FLevels.clear();
}

std::vector<win::HWND> TMenuTracker::OpenMenuWindows() {
    std::vector<win::HWND> Result;
    for (TMenuWindow* Window : TMenuWindow::Open())
        Result.push_back(Window->Handle());
    return Result;
}

void TMenuTracker::OpenLevel(TMenuItem* Parent, win::POINT At) {
    FLevels.push_back(std::make_unique<TMenuWindow>(Parent, At));
}

void TMenuTracker::CloseLevelsAfter(std::size_t Level) {
    while (FLevels.size() > Level + 1)
        FLevels.pop_back();
}

void TMenuTracker::OpenSubMenu(std::size_t Level, bool SelectFirst) {
    TMenuWindow& Window = *FLevels[Level];
    const int Index = Window.Selected();
    if (Index < 0) return;
    TMenuItem* Item = Window.Item(Index);
    if (Item->Count() == 0 || !Item->Enabled()) return;
    if (FLevels.size() > Level + 1 && FLevels[Level + 1]->Parent() == Item) return;
    CloseLevelsAfter(Level);
    const win::RECT R = Window.ItemScreenRect(Index);
    OpenLevel(Item, {Window.ScreenRect().right - 3, R.top - 3});
    if (SelectFirst) FLevels.back()->SetSelected(FLevels.back()->NextSelectable(-1, 1));
}

TMenuItem* TMenuTracker::Track(TMenuItem* Root, win::POINT At) {
    FChosen = nullptr;
    FDone = false;
    FExitDirection = 0;
    FCancelledByClick = false;
    bool AnyVisible = false;
    for (int I = 0; I < Root->Count(); ++I)
        AnyVisible = AnyVisible || Root->Items(I)->Visible();
    if (!AnyVisible) return nullptr;
    OpenLevel(Root, At);
    if (FSelectFirst) FLevels.front()->SetSelected(FLevels.front()->NextSelectable(-1, 1));
    const win::HWND CaptureWindow = FLevels.front()->Handle();
    win::SetCapture(CaptureWindow);
    while (!FDone) {
        // Losing the capture (another window took it) ends the menu, as the system's does.
        if (win::GetCapture() != CaptureWindow) {
            Cancel();
            break;
        }
        win::MSG Msg;
        if (!win::PeekMessage(Msg, win::HWND{}, 0, 0, win::PM_REMOVE)) {
            // When nothing can ever arrive (a headless backend with nothing
            // scripted) the menu closes as cancelled instead of waiting forever.
            if (!win::WaitMessage() &&
                !win::PeekMessage(Msg, win::HWND{}, 0, 0, win::PM_NOREMOVE)) {
                Cancel();
                break;
            }
            continue;
        }
        if (Msg.message == win::WM_QUIT) {
            // Leave the quit request for the application's loop.
            win::PostQuitMessage(int(Msg.wParam));
            Cancel();
            break;
        }
        if (!HandleMessage(Msg)) {
            win::TranslateMessage(Msg);
            win::DispatchMessage(Msg);
        }
    }
    if (win::GetCapture() == CaptureWindow) win::ReleaseCapture();
    CloseLevelsAfter(0);
    FLevels.clear();
    return FChosen;
}

bool TMenuTracker::HandleMessage(const win::MSG& Msg) {
    using namespace win;
    const UINT M = Msg.message;
    if ((M >= WM_MOUSEFIRST && M <= WM_MOUSELAST) ||
        (M >= WM_NCMOUSEMOVE && M <= WM_NCMBUTTONDBLCLK)) {
        POINT Screen = PointFromLParam(Msg.lParam);
        if (M < WM_MOUSEFIRST) {
            // Non-client messages carry screen coordinates already.
        } else {
            ClientToScreen(Msg.hwnd, Screen);
        }
        switch (M) {
        case WM_MOUSEMOVE:
        case WM_NCMOUSEMOVE:
            MouseMove(Screen);
            break;
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDBLCLK:
        case WM_NCLBUTTONDOWN:
        case WM_NCRBUTTONDOWN:
            MouseDown(Screen);
            break;
        case WM_LBUTTONUP:
        case WM_RBUTTONUP:
        case WM_NCLBUTTONUP:
        case WM_NCRBUTTONUP:
            MouseUp(Screen);
            break;
        default:
            break;
        }
        return true;
    }
    switch (M) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        KeyDown(Msg.wParam);
        return true;
    case WM_CHAR:
    case WM_SYSCHAR:
        CharKey(Msg.wParam);
        return true;
    case WM_KEYUP:
    case WM_SYSKEYUP:
    case WM_DEADCHAR:
    case WM_SYSDEADCHAR:
        return true;
    default:
        return false;
    }
}

bool TMenuTracker::HitTest(win::POINT Screen, std::size_t& Level, int& Item) const {
    // The innermost window first: sub-menus lie over their parents.
    for (std::size_t I = FLevels.size(); I-- > 0;) {
        if (!FLevels[I]->Contains(Screen)) continue;
        Level = I;
        Item = FLevels[I]->ItemAt(Screen);
        return true;
    }
    return false;
}

void TMenuTracker::MouseMove(win::POINT Screen) {
    std::size_t Level = 0;
    int Item = -1;
    if (!HitTest(Screen, Level, Item)) {
        // Off the menus: the innermost level loses its highlight unless it
        // leads to an open sub-menu.
        TMenuWindow& Last = *FLevels.back();
        Last.SetSelected(-1);
        return;
    }
    if (Item < 0) return;
    FLevels[Level]->SetSelected(Item);
    TMenuItem* Hovered = FLevels[Level]->Item(Item);
    if (FLevels.size() > Level + 1 && FLevels[Level + 1]->Parent() != Hovered)
        CloseLevelsAfter(Level);
    OpenSubMenu(Level, false);
}

void TMenuTracker::MouseDown(win::POINT Screen) {
    std::size_t Level = 0;
    int Item = -1;
    if (HitTest(Screen, Level, Item)) return;
    FCancelledByClick = true;
    FCancelPoint = Screen;
    Cancel();
}

void TMenuTracker::MouseUp(win::POINT Screen) {
    std::size_t Level = 0;
    int Index = -1;
    if (!HitTest(Screen, Level, Index) || Index < 0) return;
    TMenuItem* Item = FLevels[Level]->Item(Index);
    if (Item->Count() > 0) {
        FLevels[Level]->SetSelected(Index);
        OpenSubMenu(Level, false);
        return;
    }
    if (Item->Enabled()) Choose(Item);
}

void TMenuTracker::KeyDown(win::WPARAM Key) {
    using namespace win;
    TMenuWindow& Last = *FLevels.back();
    const std::size_t LastLevel = FLevels.size() - 1;
    switch (Key) {
    case VK_DOWN:
    case VK_UP:
        Last.SetSelected(Last.NextSelectable(Last.Selected(), Key == VK_DOWN ? 1 : -1));
        break;
    case VK_HOME:
        Last.SetSelected(Last.NextSelectable(-1, 1));
        break;
    case VK_END:
        Last.SetSelected(Last.NextSelectable(-1, -1));
        break;
    case VK_RIGHT: {
        const int Sel = Last.Selected();
        if (Sel >= 0 && Last.Item(Sel)->Count() > 0 && Last.Item(Sel)->Enabled())
            OpenSubMenu(LastLevel, true);
        else if (FBarMode) {
            FExitDirection = 1;
            Cancel();
        }
        break;
    }
    case VK_LEFT:
        if (FLevels.size() > 1)
            CloseLevelsAfter(LastLevel - 1);
        else if (FBarMode) {
            FExitDirection = -1;
            Cancel();
        }
        break;
    case VK_ESCAPE:
        if (FLevels.size() > 1)
            CloseLevelsAfter(LastLevel - 1);
        else
            Cancel();
        break;
    case VK_MENU:
        Cancel();
        break;
    case VK_RETURN: {
        const int Sel = Last.Selected();
        if (Sel < 0) break;
        TMenuItem* Item = Last.Item(Sel);
        if (Item->Count() > 0)
            OpenSubMenu(LastLevel, true);
        else if (Item->Enabled())
            Choose(Item);
        break;
    }
    default:
        break;
    }
}

void TMenuTracker::CharKey(win::WPARAM Char) {
    TMenuWindow& Last = *FLevels.back();
    for (int I = 0; I < Last.Count(); ++I) {
        TMenuItem* Item = Last.Item(I);
        if (Item->IsLine() || !IsAccel(Char, Item->Caption())) continue;
        Last.SetSelected(I);
        if (Item->Count() > 0)
            OpenSubMenu(FLevels.size() - 1, true);
        else if (Item->Enabled())
            Choose(Item);
        return;
    }
}

void TMenuTracker::Choose(TMenuItem* Item) {
    FChosen = Item;
    FDone = true;
}

void TMenuTracker::Cancel() {
    FChosen = nullptr;
    FDone = true;
}

} // namespace vcl

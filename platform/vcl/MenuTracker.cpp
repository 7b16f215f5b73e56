// TMenuTracker: the menu loop with its mouse and keyboard handling.

#include "vcl/MenuTracker.h"

#include <algorithm>

#include "rtl/Exceptions.h"
#include "vcl/Application.h"
#include "vcl/ControlDraw.h"
#include "vcl/MenuBar.h"
#include "vcl/MenuWindow.h"
#include "win/Input.h"
#include "win/Messages.h"
#include "win/Queue.h"
#include "win/Rects.h"
#include "win/Window.h"
#include "win/WindowPos.h"

namespace vcl {

namespace {

constexpr const char* CaptureClassName = "FDMenuCapture";

win::LRESULT CaptureWndProc(win::HWND Wnd, win::UINT Msg, win::WPARAM WParam, win::LPARAM LParam) {
    // A click that reaches the capture window must not activate it, or the form would lose its
    // active state while its menu is open.
    if (Msg == win::WM_MOUSEACTIVATE) return win::MA_NOACTIVATE;
    return win::DefWindowProc(Wnd, Msg, WParam, LParam);
}

// The hidden window that holds the mouse capture for the whole loop, while
// the menu windows come and go: a child of the application's hidden window,
// so that no backend makes a native window for it. Without an application
// there is none (a popup menu's first window holds the capture then).
class TCaptureWindow {
public:
    TCaptureWindow() {
        if (Application == nullptr || !win::IsWindow(Application->Handle())) return;
        win::WNDCLASS Existing;
        // The class is registered by the first menu and stays registered, so later loops find it
        // here.
        if (!win::GetClassInfo(nullptr, CaptureClassName, Existing)) {
            win::WNDCLASS Class;
            Class.lpfnWndProc = &CaptureWndProc;
            Class.lpszClassName = CaptureClassName;
            if (win::RegisterClass(Class) == 0)
                throw EOutOfResources("Cannot register the menu capture window class");
        }
        FHandle = win::CreateWindowEx(0, CaptureClassName, "", win::WS_CHILD, 0, 0, 0, 0,
                                      Application->Handle(), 0, nullptr, nullptr);
    }
    ~TCaptureWindow() {
        // The window is a child of the application's window and is destroyed along with it, so it
        // may already be gone.
        if (win::IsWindow(FHandle)) win::DestroyWindow(FHandle);
    }
    TCaptureWindow(const TCaptureWindow&) = delete;
    TCaptureWindow& operator=(const TCaptureWindow&) = delete;

    win::HWND Handle() const { return FHandle; }

private:
    win::HWND FHandle;
};

// Does the item open a sub-menu (rather than being chosen)?
bool HasSubMenu(const TMenuItem* Item) {
    // Looks for a visible entry, which is a stricter test than Count() > 0: an item whose
    // sub-items are all hidden opens nothing.
    for (int I = 0; I < Item->Count(); ++I)
        if (Item->Items(I)->Visible()) return true;
    return false;
}

// The item that underlines Char among the items that can be chosen (enabled,
// no separator), looking on from From and wrapping; -1 for none. Unique says
// whether it is the only one.
int FindAccel(const std::vector<TMenuItem*>& Items, int From, win::WPARAM Char, bool& Unique) {
    const int N = int(Items.size());
    int Found = -1;
    int Matches = 0;
    for (int Step = 1; Step <= N; ++Step) {
        // Starts behind From and comes to From itself last, so pressing the same letter again
        // moves on to the next match. With N = 4 and From = 1 the order is 2, 3, 0, 1; with From =
        // -1 it is 0, 1, 2, 3.
        const int I = ((From < 0 ? -1 : From) + Step + N) % N;
        const TMenuItem* Item = Items[std::size_t(I)];
        if (Item->IsLine() || !Item->Enabled() || !IsAccel(Char, Item->Caption())) continue;
        // The first match is kept, yet the search runs on to the end to learn whether there are
        // others.
        if (Found < 0) Found = I;
        ++Matches;
    }
    Unique = Matches == 1;
    return Found;
}

std::vector<TMenuItem*> ItemsOf(const TMenuWindow& Window) {
    std::vector<TMenuItem*> Items;
    for (int I = 0; I < Window.Count(); ++I)
        Items.push_back(Window.Item(I));
    return Items;
}

} // namespace

TMenuTracker::TMenuTracker() = default;

TMenuTracker::~TMenuTracker() {
    CloseAllLevels();
}

std::vector<TMenuTracker::TOpenMenu> TMenuTracker::OpenMenus() {
    std::vector<TOpenMenu> Result;
    for (TMenuWindow* Window : TMenuWindow::Open()) {
        // Taken as a copy of the present state; the selected item is null when a window has no
        // highlight.
        const int Selected = Window->Selected();
        Result.push_back(
            {Window->Parent(), Selected >= 0 ? Window->Item(Selected) : nullptr, Window->Handle()});
    }
    return Result;
}

std::vector<win::HWND> TMenuTracker::OpenMenuWindows() {
    std::vector<win::HWND> Result;
    for (const TOpenMenu& Menu : OpenMenus())
        Result.push_back(Menu.Window);
    return Result;
}

// --- Levels --------------------------------------------------------------------------------------

void TMenuTracker::OpenLevel(TMenuItem* Parent, win::POINT At) {
    // FLevels holds the open windows from the outermost at 0 to the innermost at the back. It owns
    // them, so taking a level off the vector closes its window.
    FLevels.push_back(std::make_unique<TMenuWindow>(Parent, At));
}

void TMenuTracker::CloseLevelsAfter(std::size_t Level) {
    // Level itself stays open: with three windows open, CloseLevelsAfter(0) closes the levels 2
    // and 1, the innermost first.
    while (FLevels.size() > Level + 1)
        FLevels.pop_back();
}

bool TMenuTracker::AnyLevelStale() const {
    return std::ranges::any_of(FLevels, [](const auto& Level) { return Level->Stale(); });
}

void TMenuTracker::CloseAllLevels() {
    while (!FLevels.empty())
        FLevels.pop_back();
}

void TMenuTracker::OpenSubMenu(std::size_t Level, bool SelectFirst) {
    // Opens the menu of the highlighted item, so callers set the selection first. The reference
    // stays good below, as only levels behind this one are closed.
    TMenuWindow& Window = *FLevels[Level];
    const int Index = Window.Selected();
    if (Index < 0) return;
    TMenuItem* Item = Window.Item(Index);
    if (!HasSubMenu(Item) || !Item->Enabled()) return;
    // The right menu is open already. Opening it again on every mouse move over its item would
    // make it flicker and drop the highlight in it.
    if (FLevels.size() > Level + 1 && FLevels[Level + 1]->Parent() == Item) return;
    CloseLevelsAfter(Level);
    const win::RECT R = Window.ItemScreenRect(Index);
    // The new window overlaps its parent by 3 pixels and starts 3 above the item: with a right
    // edge at 200 and an item top at 50 it is placed at (197, 47).
    OpenLevel(Item, {Window.ScreenRect().right - 3, R.top - 3});
    if (SelectFirst) FLevels.back()->SetSelected(FLevels.back()->NextSelectable(-1, 1));
}

// --- The bar -------------------------------------------------------------------------------------

TMenuItem* TMenuTracker::CaptionItem(int Index) const {
    // The captions are read afresh each time because a handler run by the loop can change them;
    // null says that the index no longer fits.
    const std::vector<TMenuItem*> Captions = FBar->VisibleItems();
    return Index >= 0 && Index < int(Captions.size()) ? Captions[std::size_t(Index)] : nullptr;
}

void TMenuTracker::SelectCaption(int Index, bool Drop, bool SelectFirst) {
    TMenuItem* Caption = CaptionItem(Index);
    if (Caption == nullptr) {
        // The captions changed under the loop (a timer's handler).
        Cancel();
        return;
    }
    // Menus stay open only when the caption they belong to is selected again with its menu
    // dropped. That case leaves FLevels filled, and the test further down then opens no second
    // window.
    if (Index != FCaption || !Drop) CloseAllLevels();
    FCaption = Index;
    FDropped = Drop;
    FBar->SetHighlight(Index, Drop);
    // A caption without visible sub-items ends here with FDropped set and no window open. It is
    // drawn sunken, and a release of the mouse on it can choose it in MouseUp.
    if (!Drop || !FLevels.empty() || !HasSubMenu(Caption)) return;
    // The menu hangs from the lower left corner of the caption.
    const win::RECT R = FBar->ItemScreenRect(Index);
    OpenLevel(Caption, {R.left, R.bottom});
    if (SelectFirst) FLevels.front()->SetSelected(FLevels.front()->NextSelectable(-1, 1));
}

int TMenuTracker::NextCaption(int From, int Step) const {
    const std::vector<TMenuItem*> Captions = FBar->VisibleItems();
    const int N = int(Captions.size());
    for (int Tries = 1; Tries <= N; ++Tries) {
        // The second % N brings a negative remainder back into range: with N = 3, From = 0 and
        // Step = -1, -1 % 3 is -1, and (-1 + 3) % 3 is 2. The last try comes back to From, so a
        // sole enabled caption finds itself.
        const int I = ((From + Step * Tries) % N + N) % N;
        if (Captions[std::size_t(I)]->Enabled()) return I;
    }
    return -1;
}

void TMenuTracker::MoveAlongBar(int Step) {
    const int Next = NextCaption(FCaption, Step);
    if (Next < 0) return;
    if (Next == FCaption) {
        // The only enabled caption: back to its own menu's first level.
        if (!FLevels.empty()) CloseLevelsAfter(0);
        return;
    }
    // Passing FDropped on keeps the mode: with a menu down the next one drops down too, otherwise
    // just the highlight moves.
    SelectCaption(Next, FDropped, true);
}

int TMenuTracker::CaptionAt(win::POINT Screen) const {
    // A popup menu has no bar and gets -1, which keeps the callers from reaching CaptionItem, as
    // that uses FBar unchecked.
    if (FBar == nullptr) return -1;
    const int Count = int(FBar->VisibleItems().size());
    for (int I = 0; I < Count; ++I)
        if (win::PtInRect(FBar->ItemScreenRect(I), Screen)) return I;
    return -1;
}

bool TMenuTracker::BarGone() {
    // A popup menu gives false here. FBarAlive asks the flag and form of TMenuBar::Run, so FBar
    // isn't read before it is known to exist.
    if (FBar == nullptr || FBarAlive()) return false;
    // Its items may be gone with it: nothing of it is touched again.
    FBar = nullptr;
    FChosen = nullptr;
    // FBar is null from now on and a second call returns false, so FDone is what keeps the loop
    // from going on.
    FDone = true;
    return true;
}

// --- The loop ------------------------------------------------------------------------------------

TMenuItem* TMenuTracker::Track(TMenuItem* Root, win::POINT At) {
    FChosen = nullptr;
    FDone = false;
    // A menu with no visible entry returns at once, as though cancelled, without opening an empty
    // window.
    if (!HasSubMenu(Root)) return nullptr;
    OpenLevel(Root, At);
    if (FSelectFirst) FLevels.front()->SetSelected(FLevels.front()->NextSelectable(-1, 1));
    return RunLoop();
}

TMenuItem* TMenuTracker::TrackBar(TMenuBar& Bar, int Index, TMenuStart Start,
                                  std::function<bool()> BarAlive) {
    FChosen = nullptr;
    FDone = false;
    const std::vector<TMenuItem*> Captions = Bar.VisibleItems();
    // Tested before FBar is set, so a caption that can't be entered leaves the bar's highlight
    // alone.
    if (Index < 0 || Index >= int(Captions.size()) || !Captions[std::size_t(Index)]->Enabled())
        return nullptr;
    // The letter of a caption without items chooses it at once.
    TMenuItem* Caption = Captions[std::size_t(Index)];
    if (Start == msKeyboard && Caption->Count() == 0) return Caption;
    FBar = &Bar;
    FBarAlive = std::move(BarAlive);
    // The start decides the first state: msPressed drops the menu without a highlight in it,
    // msKeyboard also selects its first entry, and msBarSelected highlights the caption alone.
    SelectCaption(Index, Start != msBarSelected, Start == msKeyboard);
    return RunLoop();
}

TMenuItem* TMenuTracker::RunLoop() {
    TCaptureWindow Holder;
    win::HWND CaptureWindow = Holder.Handle();
    // Without the hidden window the first menu window takes the mouse capture. The bar alone has
    // no window to offer, and the loop then runs without a capture.
    if (!CaptureWindow && !FLevels.empty()) CaptureWindow = FLevels.front()->Handle();
    if (CaptureWindow) win::SetCapture(CaptureWindow);
    while (!FDone && !BarGone()) {
        // Losing the capture (another window took it) ends the menu, as the
        // system's does; so does an item on screen freed by a handler.
        if ((CaptureWindow && win::GetCapture() != CaptureWindow) || AnyLevelStale()) {
            // Tested in each round before the next message is taken, because the message
            // dispatched last may have run any handler of the program.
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
            // A message has arrived but isn't taken yet: the next round first checks the capture,
            // the items and the bar again.
            continue;
        }
        if (Msg.message == win::WM_QUIT) {
            // Leave the quit request for the application's loop.
            win::PostQuitMessage(int(Msg.wParam));
            Cancel();
            break;
        }
        if (!HandleMessage(Msg)) {
            // What the menu doesn't use, such as timers and painting, goes on to its window, so
            // the program stays alive behind the open menu.
            win::TranslateMessage(Msg);
            win::DispatchMessage(Msg);
        }
    }
    // The loop condition skips BarGone once FDone is set, and the breaks pass it by as well. This
    // last call drops a choice whose bar has gone in the meantime.
    BarGone();
    // Released just when it is still ours, so that a window which took the capture keeps it. This
    // happens before the levels close because the capture window may be the first of them.
    if (CaptureWindow && win::GetCapture() == CaptureWindow) win::ReleaseCapture();
    CloseAllLevels();
    // The item is returned and not clicked here: the caller runs its handler when no menu window
    // is left.
    return FChosen;
}

bool TMenuTracker::HandleMessage(const win::MSG& Msg) {
    using namespace win;
    // True means that the menu has used up the message. This covers all mouse and character
    // messages, so neither a click nor a typed letter reaches the windows behind the menu.
    const UINT M = Msg.message;
    if ((M >= WM_MOUSEFIRST && M <= WM_MOUSELAST) ||
        (M >= WM_NCMOUSEMOVE && M <= WM_NCMBUTTONDBLCLK)) {
        POINT Screen = PointFromLParam(Msg.lParam);
        // The non-client mouse messages are numbered below WM_MOUSEFIRST, so this one comparison
        // separates the two ranges.
        if (M < WM_MOUSEFIRST) {
            // Non-client messages carry screen coordinates already.
        } else {
            // Client messages count from the corner of the window they were sent to. The menus and
            // the bar are compared in screen coordinates, so each point is converted with its own
            // window.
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
        // The second press of a quick pair arrives as a double click and counts as a plain press.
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
        // As the application's loop: the character of the key comes next.
        TranslateMessage(Msg);
        KeyDown(Msg.wParam, Msg.lParam);
        // When the key has ended the loop, its character is still waiting and would go to the
        // focused control: Enter on an item would also type a line break into a memo.
        if (FDone) DropCharacterOf(Msg);
        return true;
    case WM_KEYUP:
    case WM_SYSKEYUP:
        KeyUp(Msg.wParam);
        return true;
    case WM_CHAR:
    case WM_SYSCHAR:
        CharKey(Msg.wParam);
        return true;
    case WM_DEADCHAR:
    case WM_SYSDEADCHAR:
        return true;
    default:
        return false;
    }
}

void TMenuTracker::DropCharacterOf(const win::MSG& KeyMsg) {
    if (!win::IsWindow(KeyMsg.hwnd)) return;
    win::BYTE Keys[256];
    win::GetKeyboardState(Keys);
    // A key that makes no character, such as an arrow, has posted nothing; the peek below could
    // then take away the character of some other key.
    if (win::CharFromKey(win::UINT(KeyMsg.wParam), Keys) == 0) return;
    // Posted messages are retrieved before input: this finds the one just made.
    const win::UINT CharMsg = KeyMsg.message == win::WM_KEYDOWN ? win::WM_CHAR : win::WM_SYSCHAR;
    win::MSG Char;
    win::PeekMessage(Char, KeyMsg.hwnd, CharMsg, CharMsg, win::PM_REMOVE);
}

// --- Mouse ---------------------------------------------------------------------------------------

bool TMenuTracker::HitTest(win::POINT Screen, std::size_t& Level, int& Item) const {
    // The innermost window first: sub-menus lie over their parents.
    for (std::size_t I = FLevels.size(); I-- > 0;) {
        // The index runs from the last level down to 0, and with no level open the body isn't
        // entered.
        if (!FLevels[I]->Contains(Screen)) continue;
        Level = I;
        // The point can lie in the window without being on an item. HitTest still returns true
        // then, with Item below 0, so callers test both.
        Item = FLevels[I]->ItemAt(Screen);
        return true;
    }
    return false;
}

void TMenuTracker::MouseMove(win::POINT Screen) {
    std::size_t Level = 0;
    int Item = -1;
    if (!HitTest(Screen, Level, Item)) {
        const int Caption = CaptionAt(Screen);
        if (Caption >= 0) {
            // Onto another caption of the bar: its menu drops down if one was.
            if (Caption != FCaption && CaptionItem(Caption)->Enabled())
                SelectCaption(Caption, FDropped, false);
            return;
        }
        // Off the menus: the innermost level loses its highlight.
        if (!FLevels.empty()) FLevels.back()->SetSelected(-1);
        return;
    }
    // Inside a menu window but on no item: highlights and open sub-menus stay as they are.
    if (Item < 0) return;
    FLevels[Level]->SetSelected(Item);
    TMenuItem* Hovered = FLevels[Level]->Item(Item);
    // The sub-menu of another item closes, while that of the hovered item stays, so the pointer
    // can come back from a sub-menu to its parent item without closing it.
    if (FLevels.size() > Level + 1 && FLevels[Level + 1]->Parent() != Hovered)
        CloseLevelsAfter(Level);
    // Does nothing for an item without a sub-menu, a disabled one, or one whose menu is open
    // already.
    OpenSubMenu(Level, false);
}

void TMenuTracker::MouseDown(win::POINT Screen) {
    // A click while Alt is down makes it more than a lone Alt press, so its release no longer
    // closes the menu.
    FAltAlone = false;
    std::size_t Level = 0;
    int Item = -1;
    // A press inside a menu does nothing yet; the release chooses.
    if (HitTest(Screen, Level, Item)) return;
    const int Caption = CaptionAt(Screen);
    if (Caption >= 0) {
        // A press on the caption of the open menu closes it, on another opens that one.
        if (Caption == FCaption && FDropped)
            Cancel();
        else if (CaptionItem(Caption)->Enabled())
            SelectCaption(Caption, true, false);
        return;
    }
    // A press anywhere else closes the menus and is itself used up: HandleMessage returns true, so
    // the window under it never sees the click.
    Cancel();
}

void TMenuTracker::MouseUp(win::POINT Screen) {
    std::size_t Level = 0;
    int Index = -1;
    if (!HitTest(Screen, Level, Index)) {
        // The release of a press on a caption without a menu chooses it.
        const int Caption = CaptionAt(Screen);
        // The release that ends the press which opened a menu usually lands on that same caption,
        // and there the menu just stays open.
        if (Caption < 0 || Caption != FCaption) return;
        TMenuItem* Item = CaptionItem(Caption);
        // FDropped shows that the caption was pressed or dropped and not merely highlighted from
        // the keyboard.
        if (FDropped && Item->Count() == 0) Choose(Item);
        return;
    }
    if (Index < 0) return;
    TMenuItem* Item = FLevels[Level]->Item(Index);
    // An item with a sub-menu is never chosen by a release: the sub-menu opens and the loop goes
    // on.
    if (HasSubMenu(Item)) {
        FLevels[Level]->SetSelected(Index);
        OpenSubMenu(Level, false);
        return;
    }
    // A release on a disabled item leaves the menu open.
    if (Item->Enabled()) Choose(Item);
}

// --- Keys ----------------------------------------------------------------------------------------

void TMenuTracker::KeyDown(win::WPARAM Key, win::LPARAM Data) {
    using namespace win;
    if (Key == VK_MENU) {
        // Only a press made in the loop: Alt held since before it (Alt+letter) repeats.
        if ((Data & KF_REPEAT_BIT) == 0) FAltAlone = true;
        return;
    }
    // Another key in between means that Alt was not pressed alone, so KeyUp won't take its release
    // as a wish to leave.
    FAltAlone = false;
    if (Key == VK_F10) {
        Cancel();
        return;
    }
    // With a bar the loop can run without any menu window, when just a caption is highlighted or
    // the dropped caption has no entries.
    if (FLevels.empty()) {
        BarKeyDown(Key);
        return;
    }
    // Some branches below close this very window, after which Last dangles; they go straight to
    // break and don't use it again.
    TMenuWindow& Last = *FLevels.back();
    const std::size_t LastLevel = FLevels.size() - 1;
    switch (Key) {
    case VK_DOWN:
    case VK_UP:
        Last.SetSelected(Last.NextSelectable(Last.Selected(), Key == VK_DOWN ? 1 : -1));
        break;
    case VK_HOME:
        // Starting from -1, no selection, going forward finds the first selectable item; End goes
        // backward from there to find the last.
        Last.SetSelected(Last.NextSelectable(-1, 1));
        break;
    case VK_END:
        Last.SetSelected(Last.NextSelectable(-1, -1));
        break;
    case VK_RIGHT: {
        // Right opens the sub-menu of the selected item where there is one. Otherwise it moves to
        // the next caption from whatever depth; in a popup menu it then does nothing.
        const int Sel = Last.Selected();
        if (Sel >= 0 && HasSubMenu(Last.Item(Sel)) && Last.Item(Sel)->Enabled())
            OpenSubMenu(LastLevel, true);
        else if (FBar != nullptr)
            MoveAlongBar(1);
        break;
    }
    case VK_LEFT:
        // Closes one level: with three open, LastLevel is 2 and CloseLevelsAfter(1) leaves two.
        // From the first level the key moves along the bar.
        if (FLevels.size() > 1)
            CloseLevelsAfter(LastLevel - 1);
        else if (FBar != nullptr)
            MoveAlongBar(-1);
        break;
    case VK_ESCAPE:
        // Escape goes back one step at a time: out of a sub-menu, then from the dropped menu to
        // its highlighted caption, and from there BarKeyDown leaves the menu mode.
        if (FLevels.size() > 1)
            CloseLevelsAfter(LastLevel - 1);
        else if (FBar != nullptr)
            SelectCaption(FCaption, false, false); // the caption stays highlighted
        else
            Cancel();
        break;
    case VK_RETURN: {
        const int Sel = Last.Selected();
        // Enter without a selection, or on a disabled item, leaves the menu open.
        if (Sel < 0) break;
        TMenuItem* Item = Last.Item(Sel);
        if (!Item->Enabled()) break;
        if (HasSubMenu(Item))
            OpenSubMenu(LastLevel, true);
        else
            Choose(Item);
        break;
    }
    default:
        break;
    }
}

// The bar with no menu dropped down.
void TMenuTracker::BarKeyDown(win::WPARAM Key) {
    using namespace win;
    // The highlighted caption may have been hidden or taken out since the last key, and without it
    // there is no place to go on from.
    TMenuItem* Caption = CaptionItem(FCaption);
    if (Caption == nullptr) {
        Cancel();
        return;
    }
    switch (Key) {
    case VK_LEFT:
    case VK_RIGHT:
        MoveAlongBar(Key == VK_RIGHT ? 1 : -1);
        break;
    case VK_DOWN:
    case VK_UP:
    case VK_RETURN:
        // Up, Down and Enter all open the menu with its first entry selected. A caption without
        // sub-items is chosen by Enter alone.
        if (HasSubMenu(Caption))
            SelectCaption(FCaption, true, true);
        else if (Key == VK_RETURN && Caption->Count() == 0)
            Choose(Caption);
        break;
    case VK_ESCAPE:
        Cancel();
        break;
    default:
        break;
    }
}

void TMenuTracker::KeyUp(win::WPARAM Key) {
    if (Key != win::VK_MENU) return;
    // Alt pressed and released with no other key or click between leaves the menu. With Alt+letter
    // the letter has cleared FAltAlone in KeyDown, so the menu it opened survives the release of
    // Alt.
    if (FAltAlone) Cancel();
    FAltAlone = false;
}

void TMenuTracker::CharKey(win::WPARAM Char) {
    if (FLevels.empty()) {
        BarCharKey(Char);
        return;
    }
    TMenuWindow& Last = *FLevels.back();
    bool Unique = false;
    // The search begins behind the selected item, so with "&Open" and "&Options" a first O selects
    // Open and a second one Options.
    const int Index = FindAccel(ItemsOf(Last), Last.Selected(), Char, Unique);
    if (Index < 0) return;
    Last.SetSelected(Index);
    // A letter shared by several items just moves the highlight; a letter that belongs to one item
    // acts at once.
    if (!Unique) return;
    TMenuItem* Item = Last.Item(Index);
    if (HasSubMenu(Item))
        OpenSubMenu(FLevels.size() - 1, true);
    else
        Choose(Item);
}

void TMenuTracker::BarCharKey(win::WPARAM Char) {
    // FBar is set here: a popup menu keeps at least its first level open while the loop runs, so
    // CharKey doesn't come this way for it.
    const std::vector<TMenuItem*> Captions = FBar->VisibleItems();
    bool Unique = false;
    // The same search as in a menu, counted from the highlighted caption. A shared letter moves
    // the highlight with no menu dropped, and a unique one opens or chooses.
    const int Index = FindAccel(Captions, FCaption, Char, Unique);
    if (Index < 0) return;
    TMenuItem* Caption = Captions[std::size_t(Index)];
    if (!Unique)
        SelectCaption(Index, false, false);
    else if (HasSubMenu(Caption))
        SelectCaption(Index, true, true);
    else
        Choose(Caption);
}

void TMenuTracker::Choose(TMenuItem* Item) {
    // Only notes the result. RunLoop sees FDone, gives up the capture, closes the windows and
    // returns the item.
    FChosen = Item;
    FDone = true;
}

void TMenuTracker::Cancel() {
    // Also takes back a choice already made, so the caller gets null and clicks nothing.
    FChosen = nullptr;
    FDone = true;
}

} // namespace vcl

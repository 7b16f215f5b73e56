// The window tree: parents, owners, siblings, ancestors, re-parenting and enumeration.

#include "win/Rects.h"
#include "win/Window.h"
#include "win/WindowPos.h"
#include "win/detail/Internals.h"

namespace win {

using namespace detail;

// A child answers with its parent, any other window with its owner, and a handle to a dead owner
// is given as null.
HWND GetParent(HWND Wnd) {
    TWnd* W = Find(Wnd);
    if (!W) return HWND();
    if (W->IsChild()) return W->Parent;
    return Find(W->Owner) ? W->Owner : HWND();
}

HWND GetAncestor(HWND Wnd, UINT Relation) {
    TWnd* W = Find(Wnd);
    if (!W || Wnd == Sys().Desktop) return HWND();
    switch (Relation) {
    case GA_PARENT:
        return W->Parent;
    case GA_ROOT: {
        TWnd* Top = TopLevelOf(*W);
        return Top ? Top->Handle : HWND();
    }
    case GA_ROOTOWNER: {
        TWnd* Top = TopLevelOf(*W);
        HWND Root = Top ? Top->Handle : HWND();
        // Climbs while the owner is alive: a dialog owned by a form that the main window owns
        // gives the main window.
        while (TWnd* R = Find(Root)) {
            if (!Find(R->Owner)) break;
            Root = R->Owner;
        }
        return Root;
    }
    default:
        return HWND();
    }
}

// Climbs from Wnd and stops at the first window that is not a child, so ownership does not count
// and a window is not its own child.
bool IsChild(HWND Parent, HWND Wnd) {
    TWnd* W = Find(Wnd);
    while (W && W->IsChild()) {
        if (W->Parent == Parent) return true;
        W = Find(W->Parent);
    }
    return false;
}

HWND GetWindow(HWND Wnd, UINT Relation) {
    TWnd* W = Find(Wnd);
    if (!W) return HWND();
    if (Relation == GW_CHILD) return W->Children.empty() ? HWND() : W->Children.front();
    if (Relation == GW_OWNER) return W->IsChild() || !Find(W->Owner) ? HWND() : W->Owner;
    TWnd* P = Find(W->Parent);
    if (!P) return HWND();
    const auto& C = P->Children;
    // The list runs from the top of the z-order down, so the next window is the one below.
    auto It = std::find(C.begin(), C.end(), Wnd);
    switch (Relation) {
    case GW_HWNDFIRST:
        return C.front();
    case GW_HWNDLAST:
        return C.back();
    case GW_HWNDNEXT:
        return It + 1 < C.end() ? *(It + 1) : HWND();
    case GW_HWNDPREV:
        return It != C.begin() && It != C.end() ? *(It - 1) : HWND();
    default:
        return HWND();
    }
}

HWND GetTopWindow(HWND Wnd) {
    return GetWindow(Wnd ? Wnd : Sys().Desktop, GW_CHILD);
}

// The window rectangle is not converted: a window at 10, 20 in its old parent ends up at 10, 20 in
// the new one. The result is the former parent or owner, so null can also mean success for an
// unowned top-level window.
HWND SetParent(HWND Wnd, HWND NewParent) {
    TWnd* W = Find(Wnd);
    HWND Target = NewParent ? NewParent : Sys().Desktop;
    TWnd* P = Find(Target);
    // A window moved under itself or its own descendant would make a loop in the tree.
    if (!W || !P || Wnd == Sys().Desktop || Target == Wnd || IsChild(Wnd, Target)) return HWND();
    HWND Old = GetParent(Wnd);
    bool WasVisible = W->Visible();
    if (WasVisible) ShowWindow(Wnd, SW_HIDE);
    // Hiding sends messages whose handlers may destroy either window, so both records are looked
    // up again before use.
    if (!(W = Find(Wnd)) || !(P = Find(Target))) return HWND();
    bool WasTop = IsTopLevel(*W);
    if (TWnd* OldP = Find(W->Parent)) UnlinkChild(*OldP, Wnd);
    W->Parent = Target;
    bool NowTop = IsTopLevel(*W);
    if (NowTop) {
        W->Style &= ~WS_CHILD;
        W->Owner = HWND();
    } else {
        W->Style |= WS_CHILD;
    }
    LinkChild(*P, Wnd, HWND_TOP);
    if (WasTop && !NowTop) {
        // A top-level window has its own surface. DCs are detached before it is freed, so none is
        // left drawing on it.
        DetachDcs(Wnd);
        W->Pixels.reset();
        CurrentBackend().TopLevelDestroyed(Wnd);
        ReportZOrder();
    } else if (!WasTop && NowTop) {
        W->Pixels = std::make_unique<Surface>(RectWidth(W->Window), RectHeight(W->Window));
        CurrentBackend().TopLevelCreated(
            TTopLevelInfo{Wnd, W->Window, W->Style, W->ExStyle, false, W->Text});
        ReportZOrder();
    }
    RecalcClientRect(Wnd);
    // WM_NCCALCSIZE has just run the window procedure, which may have destroyed the window.
    // SW_SHOWNA shows it again without activating it.
    if (WasVisible && IsWindow(Wnd)) ShowWindow(Wnd, SW_SHOWNA);
    return Old;
}

namespace {

// Calls Proc for each handle still alive; false when Proc stopped the walk.
bool EnumHandles(const std::vector<HWND>& Handles, WNDENUMPROC Proc, LPARAM Param) {
    // Handles is a snapshot: Proc may destroy windows, which are then skipped, and windows it
    // creates are not visited. An empty list gives true.
    for (HWND H : Handles)
        if (IsWindow(H) && !Proc(H, Param)) return false;
    return true;
}

// Each child comes directly before its own descendants, and siblings follow in z-order.
void CollectDescendants(const TWnd& W, std::vector<HWND>& Out) {
    for (HWND C : W.Children)
        if (const TWnd* Child = Find(C)) {
            Out.push_back(C);
            CollectDescendants(*Child, Out);
        }
}

} // namespace

bool EnumWindows(WNDENUMPROC Proc, LPARAM Param) {
    return Proc && EnumHandles(TopLevelWindows(), Proc, Param);
}

bool EnumThreadWindows(DWORD ThreadId, WNDENUMPROC Proc, LPARAM Param) {
    // There is one GUI thread, so another thread's id gives false without calling Proc.
    return ThreadId == GetCurrentThreadId() && EnumWindows(Proc, Param);
}

bool EnumChildWindows(HWND Parent, WNDENUMPROC Proc, LPARAM Param) {
    TWnd* P = Find(Parent);
    if (!P || !Proc) return false;
    std::vector<HWND> All;
    CollectDescendants(*P, All);
    return EnumHandles(All, Proc, Param);
}

} // namespace win

// CreateWindowEx and the application window.

#include "win/Messages.h"
#include "win/Rects.h"
#include "win/Window.h"
#include "win/WindowPos.h"
#include "win/detail/Internals.h"

namespace win {

using namespace detail;

namespace {

// Where CW_USEDEFAULT puts top-level windows: a cascade from (40, 40).
POINT DefaultPosition() {
    static constexpr int Step = 24;
    // The new window is not linked yet, so the count covers only those before it. With 3 present
    // the position is 40 + 3 * 24 = 112 on both axes; with 10 the cascade is back at 40.
    std::size_t N = TopLevelWindows().size() % 10;
    return POINT{40 + static_cast<int>(N) * Step, 40 + static_cast<int>(N) * Step};
}

TTopLevelInfo InfoOf(const TWnd& W) {
    return TTopLevelInfo{W.Handle, W.Window, W.Style, W.ExStyle, W.Visible(), W.Text};
}

// Makes the record and links it into the tree; no message is sent yet.
TWnd* MakeRecord(TWndClass& Class, DWORD ExStyle, const char* Name, DWORD Style, RECT Bounds,
                 HWND Parent, UINT_PTR Id, HINSTANCE Instance) {
    bool Child = (Style & WS_CHILD) != 0;
    HWND Owner;
    if (Child) {
        if (!Find(Parent)) return nullptr;
    } else {
        // A null parent is fine for a top-level window, but a stale handle makes creation fail
        // before any record exists.
        if (Parent && !Find(Parent)) return nullptr;
        // The given parent becomes the owner, raised to its root window, while the tree parent is
        // the desktop. With no parent, the application window owns it.
        Owner = Parent ? GetAncestor(Parent, GA_ROOT) : Sys().AppWindow;
        if (!Find(Owner)) Owner = HWND();
        Parent = Sys().Desktop;
        Style |= WS_CLIPSIBLINGS;
    }
    TWnd& W = Sys().Windows.Add();
    W.Class = &Class;
    // Balanced by FreeRecord; UnregisterClass relies on this count.
    ++Class.WindowCount;
    W.Proc = Class.Proc;
    // The window starts hidden even if WS_VISIBLE was asked for. CreateWindowEx shows it at the
    // end through ShowWindow, so the normal show messages and activation take place.
    W.Style = Style & ~WS_VISIBLE;
    W.ExStyle = ExStyle;
    W.Text = Name ? Name : "";
    W.Parent = Parent;
    W.Owner = Owner;
    W.Id = Child ? Id : 0;
    W.Instance = Instance;
    // Rounds the byte count up to whole 8-byte slots: 0 gives none, 1 to 8 give one, 12 gives two.
    W.Extra.assign(static_cast<std::size_t>((Class.WndExtra + 7) / 8), 0);
    W.Window = Bounds;
    W.Client = DefaultClientRect(W.Style, W.ExStyle, Bounds);
    // Children go below their earlier siblings, top-level windows above theirs.
    LinkChild(*Find(Parent), W.Handle, Child ? HWND_BOTTOM : HWND_TOP);
    if (!Child) {
        W.Pixels = std::make_unique<Surface>(RectWidth(Bounds), RectHeight(Bounds));
        CurrentBackend().TopLevelCreated(InfoOf(W));
        ReportZOrder();
    }
    return &W;
}

} // namespace

HWND CreateWindowEx(DWORD ExStyle, const char* ClassName, const char* WindowName, DWORD Style,
                    int X, int Y, int Width, int Height, HWND Parent, UINT_PTR Id,
                    HINSTANCE Instance, void* Param) {
    TWndClass* Class = FindClass(ClassName);
    if (!Class) return HWND();
    if (Parent && Parent == Sys().Desktop) {
        // A child of the desktop is a top-level window.
        Style &= ~WS_CHILD;
        // With no parent left, MakeRecord falls back to the application window as owner.
        Parent = HWND();
    }
    bool Child = (Style & WS_CHILD) != 0;
    // X alone decides: when it is CW_USEDEFAULT, the Y passed in is ignored.
    if (X == CW_USEDEFAULT) {
        POINT P = Child ? POINT{} : DefaultPosition();
        X = P.x;
        Y = P.y;
    }
    // Likewise, a default Width replaces Height too.
    if (Width == CW_USEDEFAULT) {
        Width = Child ? 0 : 640;
        Height = Child ? 0 : 480;
    }
    // Clamped before the rectangle is built, so a negative size becomes an empty window, not an
    // inverted one.
    Width = std::clamp(Width, 0, MaxWindowExtent);
    Height = std::clamp(Height, 0, MaxWindowExtent);
    TWnd* W = MakeRecord(*Class, ExStyle, WindowName, Style, RECT{X, Y, X + Width, Y + Height},
                         Parent, Id, Instance);
    if (!W) return HWND();
    // From here on the handle is what counts, since any message below may destroy the window and
    // free the record behind W.
    HWND Wnd = W->Handle;

    CREATESTRUCT Cs;
    Cs.lpCreateParams = Param;
    Cs.hInstance = Instance;
    Cs.hMenu = Id;
    Cs.hwndParent = Parent;
    Cs.x = X;
    Cs.y = Y;
    Cs.cx = Width;
    Cs.cy = Height;
    // The requested style, which may hold WS_VISIBLE although the record does not yet.
    Cs.style = static_cast<LONG>(Style);
    Cs.lpszName = WindowName;
    Cs.lpszClass = ClassName;
    Cs.dwExStyle = ExStyle;
    // Zero from WM_NCCREATE cancels the creation. DestroyWindow then unlinks the record and
    // restores the class count.
    if (!SendMessage(Wnd, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&Cs))) {
        DestroyWindow(Wnd);
        return HWND();
    }
    RecalcClientRect(Wnd);
    // Only -1 cancels here; 0 and other results let creation go on.
    if (SendMessage(Wnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&Cs)) == -1) {
        DestroyWindow(Wnd);
        return HWND();
    }
    if (!(W = Find(Wnd))) return HWND();
    SendMessage(Wnd, WM_SIZE, SIZE_RESTORED,
                MAKELPARAM(RectWidth(W->Client), RectHeight(W->Client)));
    // The WM_SIZE handler may have destroyed the window, so W is looked up again before its client
    // origin is read.
    if (!(W = Find(Wnd))) return HWND();
    SendMessage(Wnd, WM_MOVE, 0, MAKELPARAM(W->Client.left, W->Client.top));
    if ((Style & WS_VISIBLE) && IsWindow(Wnd)) ShowWindow(Wnd, SW_SHOW);
    return IsWindow(Wnd) ? Wnd : HWND();
}

void SetApplicationWindow(HWND Wnd) {
    Sys().AppWindow = Find(Wnd) ? Wnd : HWND();
}

HWND GetApplicationWindow() {
    // Checked again on reading, so a handle that has gone stale comes back as null.
    return Find(Sys().AppWindow) ? Sys().AppWindow : HWND();
}

HWND GetDesktopWindow() {
    return Sys().Desktop;
}

bool IsWindow(HWND Wnd) {
    return Find(Wnd) != nullptr;
}

} // namespace win

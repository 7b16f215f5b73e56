#pragma once
// Window classes, window creation and destruction, the window tree and the
// per-window data slots, with Win32's semantics.
//
// The tree: a hidden desktop window (GetDesktopWindow) is the root; top-level
// windows are its children, in z-order, and each owns a pixel surface. A
// top-level window also has an owner: the window given as hWndParent to
// CreateWindowEx, or else the application window (SetApplicationWindow).
// GetParent of a top-level window answers its owner, of a child window its
// parent, as the class library's classic model expects.
//
// Sibling lists run from the top of the z-order to the bottom.

#include <string>

#include "win/WinTypes.h"

namespace win {

// --- Window styles -----------------------------------------------------------------
inline constexpr DWORD WS_OVERLAPPED = 0x00000000;
inline constexpr DWORD WS_POPUP = 0x80000000;
inline constexpr DWORD WS_CHILD = 0x40000000;
inline constexpr DWORD WS_MINIMIZE = 0x20000000;
inline constexpr DWORD WS_VISIBLE = 0x10000000;
inline constexpr DWORD WS_DISABLED = 0x08000000;
inline constexpr DWORD WS_CLIPSIBLINGS = 0x04000000;
inline constexpr DWORD WS_CLIPCHILDREN = 0x02000000;
inline constexpr DWORD WS_MAXIMIZE = 0x01000000;
inline constexpr DWORD WS_CAPTION = 0x00C00000; // WS_BORDER | WS_DLGFRAME
inline constexpr DWORD WS_BORDER = 0x00800000;
inline constexpr DWORD WS_DLGFRAME = 0x00400000;
inline constexpr DWORD WS_VSCROLL = 0x00200000;
inline constexpr DWORD WS_HSCROLL = 0x00100000;
inline constexpr DWORD WS_SYSMENU = 0x00080000;
inline constexpr DWORD WS_THICKFRAME = 0x00040000;
inline constexpr DWORD WS_GROUP = 0x00020000;
inline constexpr DWORD WS_TABSTOP = 0x00010000;
inline constexpr DWORD WS_MINIMIZEBOX = 0x00020000;
inline constexpr DWORD WS_MAXIMIZEBOX = 0x00010000;
inline constexpr DWORD WS_OVERLAPPEDWINDOW =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
inline constexpr DWORD WS_POPUPWINDOW = WS_POPUP | WS_BORDER | WS_SYSMENU;

inline constexpr DWORD WS_EX_DLGMODALFRAME = 0x00000001;
inline constexpr DWORD WS_EX_NOPARENTNOTIFY = 0x00000004;
inline constexpr DWORD WS_EX_TOPMOST = 0x00000008;
inline constexpr DWORD WS_EX_TRANSPARENT = 0x00000020;
inline constexpr DWORD WS_EX_TOOLWINDOW = 0x00000080;
inline constexpr DWORD WS_EX_WINDOWEDGE = 0x00000100;
inline constexpr DWORD WS_EX_CLIENTEDGE = 0x00000200;
inline constexpr DWORD WS_EX_CONTROLPARENT = 0x00010000;
inline constexpr DWORD WS_EX_APPWINDOW = 0x00040000;
inline constexpr DWORD WS_EX_NOACTIVATE = 0x08000000;

// --- Class styles --------------------------------------------------------------------
inline constexpr UINT CS_VREDRAW = 0x0001;
inline constexpr UINT CS_HREDRAW = 0x0002;
inline constexpr UINT CS_DBLCLKS = 0x0008;
inline constexpr UINT CS_OWNDC = 0x0020;
inline constexpr UINT CS_CLASSDC = 0x0040;
inline constexpr UINT CS_PARENTDC = 0x0080;
inline constexpr UINT CS_SAVEBITS = 0x0800;

// Brushes are GDI handles (gdi/GdiTypes.h); a class keeps one as its raw value
// so this header needs no drawing types. As in Win32, COLOR_xxx + 1 is accepted
// in place of a brush and means that system colour.
struct WNDCLASS {
    UINT style = 0;
    WNDPROC lpfnWndProc = nullptr;
    int cbClsExtra = 0;
    int cbWndExtra = 0;
    HINSTANCE hInstance = nullptr;
    HICON hIcon;
    HCURSOR hCursor;
    std::uint32_t hbrBackground = 0;
    const char* lpszMenuName = nullptr;
    const char* lpszClassName = nullptr;
};

struct CREATESTRUCT {
    void* lpCreateParams = nullptr;
    HINSTANCE hInstance = nullptr;
    UINT_PTR hMenu = 0; // the child's identifier (GWLP_ID)
    HWND hwndParent;
    int cy = 0;
    int cx = 0;
    int y = 0;
    int x = 0;
    LONG style = 0;
    const char* lpszName = nullptr;
    const char* lpszClass = nullptr;
    DWORD dwExStyle = 0;
};

// WM_STYLECHANGING / WM_STYLECHANGED lParam.
struct STYLESTRUCT {
    DWORD styleOld = 0;
    DWORD styleNew = 0;
};

inline constexpr int CW_USEDEFAULT = static_cast<int>(0x80000000u);

// GetWindowLongPtr / SetWindowLongPtr indexes.
inline constexpr int GWLP_WNDPROC = -4;
inline constexpr int GWLP_HINSTANCE = -6;
inline constexpr int GWLP_HWNDPARENT = -8;
inline constexpr int GWLP_ID = -12;
inline constexpr int GWL_STYLE = -16;
inline constexpr int GWL_EXSTYLE = -20;
inline constexpr int GWLP_USERDATA = -21;
// GetClassLongPtr / SetClassLongPtr indexes.
inline constexpr int GCLP_HBRBACKGROUND = -10;
inline constexpr int GCLP_HCURSOR = -12;
inline constexpr int GCLP_WNDPROC = -24;
inline constexpr int GCL_STYLE = -26;

// GetWindow relations.
inline constexpr UINT GW_HWNDFIRST = 0;
inline constexpr UINT GW_HWNDLAST = 1;
inline constexpr UINT GW_HWNDNEXT = 2;
inline constexpr UINT GW_HWNDPREV = 3;
inline constexpr UINT GW_OWNER = 4;
inline constexpr UINT GW_CHILD = 5;
// GetAncestor relations.
inline constexpr UINT GA_PARENT = 1;
inline constexpr UINT GA_ROOT = 2;
inline constexpr UINT GA_ROOTOWNER = 3;

// --- Classes ---------------------------------------------------------------------------
// Registers a class under lpszClassName (names compare without regard to case).
// Returns its atom, or 0 when the name is missing or taken or there is no procedure.
ATOM RegisterClass(const WNDCLASS& Class);
// False when the class does not exist or windows of it still exist.
bool UnregisterClass(const char* ClassName, HINSTANCE Instance = nullptr);
// Fills Out with the class's registration (lpszClassName points into the
// class); false for an unknown name.
bool GetClassInfo(HINSTANCE Instance, const char* ClassName, WNDCLASS& Out);
// The class name of a window; empty for a dead handle.
std::string GetClassName(HWND Wnd);
// GCLP_HBRBACKGROUND, GCLP_HCURSOR, GCLP_WNDPROC or GCL_STYLE of the window's class; 0 otherwise.
LONG_PTR GetClassLongPtr(HWND Wnd, int Index);
// Changes the window's class (for every window of it); returns the previous value, 0 on failure.
LONG_PTR SetClassLongPtr(HWND Wnd, int Index, LONG_PTR Value);

// --- Creation and destruction -------------------------------------------------------------
// Creates a window of a registered class. Without WS_CHILD it is a top-level
// window owned by Parent (or by the application window when Parent is null);
// with WS_CHILD, Parent is required and the window goes to the bottom of its
// siblings (so creation order is z-order from the top, as in Win32); a
// top-level window goes to the top (of the topmost ones with WS_EX_TOPMOST). CW_USEDEFAULT in X or
// Width picks a default place or size. Sends, in this order: WM_NCCREATE (lParam CREATESTRUCT*; 0
// fails the creation), WM_NCCALCSIZE, WM_CREATE (-1 fails it: the window is destroyed and null
// returned), WM_SIZE, WM_MOVE; then, for WS_VISIBLE, what ShowWindow with SW_SHOW sends (top-level
// windows are activated unless WS_EX_NOACTIVATE). Returns null for an unknown class or a dead
// parent.
HWND CreateWindowEx(DWORD ExStyle, const char* ClassName, const char* WindowName, DWORD Style,
                    int X, int Y, int Width, int Height, HWND Parent, UINT_PTR Id = 0,
                    HINSTANCE Instance = nullptr, void* Param = nullptr);
// Destroys the window, the windows it owns and its children. The window is
// hidden first (invalidating what it covered), loses the activation, the focus
// and the capture (WM_CAPTURECHANGED), its timers die; then WM_DESTROY goes to
// it and then to each child, top of the z-order first, and WM_NCDESTROY to each
// window after its children are gone. A window procedure may destroy windows
// (also this one) meanwhile: every step re-checks the handles. False for a dead
// handle or a window already being destroyed.
bool DestroyWindow(HWND Wnd);
// True from the window's creation until its record is freed after WM_NCDESTROY.
bool IsWindow(HWND Wnd);

// The application's hidden window: owner of the top-level windows created
// without an owner. Null removes it.
void SetApplicationWindow(HWND Wnd);
HWND GetApplicationWindow();
HWND GetDesktopWindow();

// --- The tree --------------------------------------------------------------------------------
// Owner of a top-level window, parent of a child window, null otherwise.
HWND GetParent(HWND Wnd);
// Makes Wnd a child of NewParent (null: a top-level window of the desktop),
// at the top of its new siblings; the window keeps its position relative to
// the new parent's client area. Returns the previous parent (as GetParent), or
// null on failure (a dead handle, or NewParent inside Wnd).
HWND SetParent(HWND Wnd, HWND NewParent);
// GW_CHILD: the top child; GW_HWNDFIRST/LAST: the top/bottom sibling;
// GW_HWNDNEXT/PREV: the sibling below/above; GW_OWNER: a top-level window's
// owner. Null when there is none.
HWND GetWindow(HWND Wnd, UINT Relation);
HWND GetTopWindow(HWND Wnd); // the first child; Wnd null: the top top-level window
// GA_PARENT: the tree parent (the desktop for top-level windows); GA_ROOT: the
// top-level window; GA_ROOTOWNER: the end of the top-level window's owner chain.
HWND GetAncestor(HWND Wnd, UINT Relation);
// True when Wnd is a descendant of Parent (child, grandchild, ...).
bool IsChild(HWND Parent, HWND Wnd);
// Minimised (WS_MINIMIZE) and maximised (WS_MAXIMIZE) top-level windows
// (ShowWindow with SW_MINIMIZE, SW_MAXIMIZE, SW_RESTORE).
bool IsIconic(HWND Wnd);
bool IsZoomed(HWND Wnd);

// Enumeration: Proc returns false to stop (the function then returns false).
// The handles are taken before the first call; windows destroyed meanwhile
// are skipped.
using WNDENUMPROC = bool (*)(HWND Wnd, LPARAM Param);
// The top-level windows, top of the z-order first.
bool EnumWindows(WNDENUMPROC Proc, LPARAM Param);
bool EnumThreadWindows(DWORD ThreadId, WNDENUMPROC Proc, LPARAM Param);
// Every descendant of Parent, depth first, each window before its children.
bool EnumChildWindows(HWND Parent, WNDENUMPROC Proc, LPARAM Param);

// --- Data slots and styles ------------------------------------------------------------------
// GWL_STYLE, GWL_EXSTYLE, GWLP_WNDPROC, GWLP_USERDATA, GWLP_ID, GWLP_HWNDPARENT,
// GWLP_HINSTANCE, and offsets 0 .. cbWndExtra - 8 of the class's extra bytes
// (8-byte slots). 0 for a dead handle or an unknown index.
LONG_PTR GetWindowLongPtr(HWND Wnd, int Index);
// Returns the previous value. Style changes send WM_STYLECHANGING (may modify
// the new styles) and WM_STYLECHANGED; the frame is recalculated only by
// SetWindowPos with SWP_FRAMECHANGED, as in Win32.
LONG_PTR SetWindowLongPtr(HWND Wnd, int Index, LONG_PTR Value);
inline WNDPROC GetWindowProc(HWND Wnd) {
    return reinterpret_cast<WNDPROC>(GetWindowLongPtr(Wnd, GWLP_WNDPROC));
}
// Calls Proc with the message; 0 when Proc is null.
LRESULT CallWindowProc(WNDPROC Proc, HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam);

// --- Text
// ----------------------------------------------------------------------------------------- Sends
// WM_SETTEXT (lParam: const char*, UTF-8). DefWindowProc stores the text and redraws the caption.
// True when the window procedure returned non-zero.
bool SetWindowText(HWND Wnd, const std::string& Text);
// Sends WM_GETTEXTLENGTH and WM_GETTEXT; the text, empty for a dead handle.
std::string GetWindowText(HWND Wnd);
// Sends WM_GETTEXTLENGTH; its answer.
int GetWindowTextLength(HWND Wnd);
// The stored text without sending messages.
std::string InternalGetWindowText(HWND Wnd);

// --- The default procedure ------------------------------------------------------------------
// The system's handling of a message (see DefWindowProc.cpp for the list).
LRESULT DefWindowProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam);

} // namespace win

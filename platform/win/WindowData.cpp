// Per-window data: styles, procedure, user data, identifier, extra bytes and text.

#include <cstring>

#include "win/Messages.h"
#include "win/Window.h"
#include "win/detail/Internals.h"

namespace win {

using namespace detail;

namespace {

LONG_PTR* ExtraSlot(TWnd& W, int Index) {
    // Index is a byte offset that must fall on a slot boundary: 0 is slot 0, 8 is slot 1, 12 is
    // refused. With two slots, 16 is past the end and gives null.
    if (Index < 0 || Index % 8 != 0) return nullptr;
    std::size_t Slot = static_cast<std::size_t>(Index / 8);
    return Slot < W.Extra.size() ? &W.Extra[Slot] : nullptr;
}

// The caller must have checked that Wnd exists, as the first lookup is used untested. Returns the
// old style, or 0 if the window dies during WM_STYLECHANGING.
LONG_PTR SetStyle(HWND Wnd, int Index, DWORD Value) {
    TWnd* W = Find(Wnd);
    DWORD Old = Index == GWL_STYLE ? W->Style : W->ExStyle;
    STYLESTRUCT S{Old, Value};
    // The handler gets a pointer to S and may alter styleNew; the altered value is the one stored
    // below.
    SendMessage(Wnd, WM_STYLECHANGING, static_cast<WPARAM>(Index), reinterpret_cast<LPARAM>(&S));
    if (!(W = Find(Wnd))) return 0;
    if (Index == GWL_STYLE) {
        // WS_CHILD cannot be changed here: the tree decides it (SetParent).
        W->Style = (S.styleNew & ~WS_CHILD) | (W->Style & WS_CHILD);
        LayoutChanged(); // WS_VISIBLE, WS_CLIPSIBLINGS
    } else {
        W->ExStyle = S.styleNew;
    }
    // Restored in case the first handler wrote to styleOld.
    S.styleOld = Old;
    SendMessage(Wnd, WM_STYLECHANGED, static_cast<WPARAM>(Index), reinterpret_cast<LPARAM>(&S));
    return Old;
}

} // namespace

// Zero is ambiguous: it may be the stored value, an unknown window or an invalid index.
LONG_PTR GetWindowLongPtr(HWND Wnd, int Index) {
    TWnd* W = Find(Wnd);
    if (!W) return 0;
    switch (Index) {
    case GWL_STYLE:
        return static_cast<LONG_PTR>(W->Style);
    case GWL_EXSTYLE:
        return static_cast<LONG_PTR>(W->ExStyle);
    case GWLP_WNDPROC:
        return reinterpret_cast<LONG_PTR>(W->Proc);
    case GWLP_USERDATA:
        return W->UserData;
    case GWLP_ID:
        return static_cast<LONG_PTR>(W->Id);
    case GWLP_HINSTANCE:
        return reinterpret_cast<LONG_PTR>(W->Instance);
    case GWLP_HWNDPARENT:
        return static_cast<LONG_PTR>(GetParent(Wnd).Value);
    // Any other index is taken as an offset into the extra bytes.
    default: {
        LONG_PTR* Slot = ExtraSlot(*W, Index);
        return Slot ? *Slot : 0;
    }
    }
}

LONG_PTR SetWindowLongPtr(HWND Wnd, int Index, LONG_PTR Value) {
    TWnd* W = Find(Wnd);
    if (!W) return 0;
    LONG_PTR Old = GetWindowLongPtr(Wnd, Index);
    switch (Index) {
    case GWL_STYLE:
    case GWL_EXSTYLE:
        // SetStyle sends messages and returns the old value itself, so W must not be used after
        // it.
        return SetStyle(Wnd, Index, static_cast<DWORD>(Value));
    case GWLP_WNDPROC:
        if (!Value) return 0;
        // Changes this window alone; its class and the other windows of that class keep theirs.
        W->Proc = reinterpret_cast<WNDPROC>(Value);
        break;
    case GWLP_USERDATA:
        W->UserData = Value;
        break;
    case GWLP_ID:
        W->Id = static_cast<UINT_PTR>(Value);
        break;
    case GWLP_HINSTANCE:
        W->Instance = reinterpret_cast<HINSTANCE>(Value);
        break;
    case GWLP_HWNDPARENT: {
        // For a top-level window: a new owner.
        HWND Owner(static_cast<std::uint32_t>(Value));
        // A child window has no owner to set. A null owner is accepted and clears the current one,
        // but an unknown handle is refused.
        if (W->IsChild() || (Owner && !Find(Owner))) return 0;
        W->Owner = Owner;
        break;
    }
    default: {
        LONG_PTR* Slot = ExtraSlot(*W, Index);
        if (!Slot) return 0;
        *Slot = Value;
    }
    }
    return Old;
}

LRESULT CallWindowProc(WNDPROC Proc, HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
    return Proc ? Proc(Wnd, Msg, WParam, LParam) : 0;
}

// Goes through WM_SETTEXT, so the window's procedure can handle the text itself; DefSetText is the
// default that stores it in the record.
bool SetWindowText(HWND Wnd, const std::string& Text) {
    return IsWindow(Wnd) &&
           SendMessage(Wnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(Text.c_str())) != 0;
}

int GetWindowTextLength(HWND Wnd) {
    return static_cast<int>(SendMessage(Wnd, WM_GETTEXTLENGTH, 0, 0));
}

std::string GetWindowText(HWND Wnd) {
    if (!IsWindow(Wnd)) return {};
    int Length = GetWindowTextLength(Wnd);
    if (Length <= 0) return {};
    // One extra byte for the terminator: a length of 5 needs a buffer of 6.
    std::string Buffer(static_cast<std::size_t>(Length) + 1, '\0');
    LRESULT Copied =
        SendMessage(Wnd, WM_GETTEXT, Buffer.size(), reinterpret_cast<LPARAM>(Buffer.data()));
    // The count comes from a window procedure and may be negative or too large, so it is held to
    // 0..Length. This also drops the terminator.
    Buffer.resize(static_cast<std::size_t>(std::clamp<LRESULT>(Copied, 0, Length)));
    return Buffer;
}

// Reads the stored text without sending a message, so a procedure that answers WM_GETTEXT
// differently is bypassed.
std::string InternalGetWindowText(HWND Wnd) {
    TWnd* W = Find(Wnd);
    return W ? W->Text : std::string();
}

namespace detail {

// DefWindowProc's text messages.
LRESULT DefSetText(HWND Wnd, const char* Text) {
    TWnd* W = Find(Wnd);
    if (!W) return 0;
    W->Text = Text ? Text : "";
    if (IsTopLevel(*W)) CurrentBackend().TopLevelTitleChanged(Wnd, W->Text);
    // WS_CAPTION is made of more than one bit, so all of them must be set; a plain border does not
    // count. Only then is the text visible in the frame and worth a repaint.
    if ((W->Style & WS_CAPTION) == WS_CAPTION && IsShown(*W)) {
        W->FrameNeeded = true;
        NotePaintPending(*W);
        SendPendingErase(Wnd);
    }
    return 1;
}

LRESULT DefGetText(HWND Wnd, WPARAM Size, char* Buffer) {
    TWnd* W = Find(Wnd);
    // A zero Size must stop here, as Size - 1 would wrap around below.
    if (!W || !Buffer || Size == 0) return 0;
    // Leaves room for the terminator: "Hello" with a Size of 4 is cut to "Hel" and returns 3.
    std::size_t N = std::min<std::size_t>(W->Text.size(), Size - 1);
    std::memcpy(Buffer, W->Text.data(), N);
    Buffer[N] = '\0';
    return static_cast<LRESULT>(N);
}

} // namespace detail

} // namespace win

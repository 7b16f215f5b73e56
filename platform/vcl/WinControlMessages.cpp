// TWinControl's window procedure: the mouse messages its graphic children
// take, and one small handler for each message of a windowed control.

#include "vcl/ControlGlobals.h"
#include "vcl/PopupMenu.h"
#include "vcl/WinControl.h"
#include "win/Input.h"
#include "win/WindowPos.h"

namespace vcl {

void TWinControl::WndProc(TMessage& Message) {
    using namespace win;
    switch (Message.Msg) {
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MBUTTONDBLCLK: {
        // The guard is needed because TrackMouseControl can run enter and leave handlers, and one
        // of them may destroy this control.
        TControlGuard Guard(this);
        TrackMouseControl(Message);
        if (!Guard.Alive()) return;
        // A graphic child has no window, so its mouse messages arrive here. Once one has taken the
        // message, this control must not handle it as well.
        if (IsControlMouseMsg(Message)) return;
        break;
    }
    default:
        break;
    }
    // Messages not taken above go on to the inherited procedure.
    TControl::WndProc(Message);
}

void TWinControl::Dispatch(TMessage& Message) {
    using namespace win;
    switch (Message.Msg) {
    case WM_PAINT:
        WMPaint(Message);
        break;
    case WM_ERASEBKGND:
        WMEraseBkgnd(Message);
        break;
    case WM_SETCURSOR:
        WMSetCursor(Message);
        break;
    case WM_SIZE:
        WMSize(Message);
        break;
    case WM_MOVE:
        WMMove(Message);
        break;
    case WM_WINDOWPOSCHANGED:
        WMWindowPosChanged(Message);
        break;
    case WM_SETFOCUS:
        WMSetFocus(Message);
        break;
    case WM_KILLFOCUS:
        WMKillFocus(Message);
        break;
    case WM_MOUSELEAVE:
        WMMouseLeave(Message);
        break;
    case WM_NCDESTROY:
        WMNCDestroy(Message);
        break;
    case WM_CAPTURECHANGED:
        WMCaptureChanged(Message);
        break;
    case WM_SETTEXT:
        WMSetText(Message);
        break;
    // Keys pressed with Alt come as the SYS variant and run the same key events.
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        WMKeyDown(Message);
        break;
    case WM_KEYUP:
    case WM_SYSKEYUP:
        WMKeyUp(Message);
        break;
    case WM_CHAR:
        WMChar(Message);
        break;
    case CN_KEYDOWN:
    case CN_SYSKEYDOWN:
        CNKeyDown(Message);
        break;
    case CN_KEYUP:
        CNKeyUp(Message);
        break;
    case CN_CHAR:
    case CN_SYSCHAR:
        CNChar(Message);
        break;
    case CM_DIALOGKEY:
        CMDialogKey(Message);
        break;
    case CM_DIALOGCHAR:
        CMDialogChar(Message);
        break;
    case CM_ENTER:
        CMEnter(Message);
        break;
    case CM_EXIT:
        CMExit(Message);
        break;
    case WM_CONTEXTMENU:
        WMContextMenu(Message);
        break;
    case CM_CHILDKEY:
        CMChildKey(Message);
        break;
    case CM_FOCUSCHANGED:
        CMFocusChanged(Message);
        break;
    case CM_SHOWINGCHANGED:
        break; // a notification for descendants; the window follows by itself
    case CM_SHOWHINTCHANGED:
        CMShowHintChanged(Message);
        break;
    // Messages without a case here are left to TControl.
    default:
        TControl::Dispatch(Message);
        break;
    }
}

// The window system (or the user) may move the window: the bounds follow.
void TWinControl::WMWindowPosChanged(TMessage& Message) {
    using namespace win;
    const auto* Pos = reinterpret_cast<const WINDOWPOS*>(Message.LParam);
    // With both flags set the window neither moved nor changed size, as in a pure z-order change,
    // and the bounds are left alone.
    if (Pos != nullptr && (Pos->flags & (SWP_NOMOVE | SWP_NOSIZE)) != (SWP_NOMOVE | SWP_NOSIZE)) {
        RECT R;
        GetWindowRect(FHandle, R);
        // The rectangle is in screen coordinates, but a child's bounds are relative to its
        // parent's client area. With the parent's client origin at (100, 50), a window at (130,
        // 70) gets FLeft 30 and FTop 20. Without a parent the screen coordinates stay.
        if (FParent != nullptr) MapWindowPoints(HWND{}, FParent->FHandle, R);
        FLeft = R.left;
        FTop = R.top;
        FWidth = R.right - R.left;
        FHeight = R.bottom - R.top;
    }
    // Comes after the fields are set, so that handlers run from here see the new bounds.
    DefaultHandler(Message);
}

// The capture went to another window: a graphic child holding it (through
// this window) or this control loses it.
void TWinControl::WMCaptureChanged(TMessage& Message) {
    // LParam holds the window that gains the capture. If that is this window, the capture only
    // passes between controls that share it, and the record is kept.
    if (Detail::GCaptureControl != nullptr && win::HWND(std::uint32_t(Message.LParam)) != FHandle &&
        (Detail::GCaptureControl == this || Detail::GCaptureControl->FParent == this))
        Detail::GCaptureControl = nullptr;
    DefaultHandler(Message);
}

void TWinControl::WMSetText(TMessage& Message) {
    DefaultHandler(Message);
    const char* Text = reinterpret_cast<const char*>(Message.LParam);
    // A null text counts as empty; building a string from a null pointer would be undefined.
    const std::string NewText = Text != nullptr ? Text : "";
    // An unchanged text sends no CM_TEXTCHANGED, so setting the same caption twice notifies once.
    if (NewText == FText) return;
    FText = NewText;
    Perform(CM_TEXTCHANGED, 0, 0);
}

void TWinControl::WMKeyDown(TMessage& Message) {
    // True from DoKeyDown also covers a control destroyed by its handler, so DefaultHandler must
    // not be called then. The same holds for the two methods below.
    if (!DoKeyDown(Message)) DefaultHandler(Message);
}

void TWinControl::WMKeyUp(TMessage& Message) {
    if (!DoKeyUp(Message)) DefaultHandler(Message);
}

void TWinControl::WMChar(TMessage& Message) {
    if (!DoKeyPress(Message)) DefaultHandler(Message);
}

void TWinControl::WMContextMenu(TMessage& Message) {
    // The default handling runs only if no popup was shown.
    if (!ShowContextPopup(this, Message)) DefaultHandler(Message);
}

// A key for a child: its containers may claim it, up to the form.
void TWinControl::CMChildKey(TMessage& Message) {
    // Each parent that does not override this passes the message on in turn. It is the same
    // message object all the way, so a Result set by a container gets back to the Perform in
    // CNKeyDown. Without a parent the Result stays as it came.
    if (FParent != nullptr) FParent->CallWindowProc(Message);
}

// Down to every control (a default button's frame follows the focus).
void TWinControl::CMFocusChanged(TMessage& Message) {
    Broadcast(Message);
}

void TWinControl::CMShowHintChanged(TMessage&) {
    // Tells the direct children that the parent's setting changed; each decides for itself whether
    // to follow.
    TMessage Notify{CM_PARENTSHOWHINTCHANGED, 0, 0, 0};
    // An index with the size read anew at each step stays valid if a child's handler changes
    // FControls, where an iterator might not.
    for (std::size_t I = 0; I < FControls.size(); ++I)
        FControls[I]->CallWindowProc(Notify);
}

} // namespace vcl

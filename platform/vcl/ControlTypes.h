#pragma once
// The small types the controls share: alignment and anchors, control styles and
// states, shift states and the event signatures of the class library.

#include <cstdint>

#include "classes/Events.h"
#include "classes/TypeInfo.h"
#include "rtl/Exceptions.h"
#include "rtl/Sets.h"
#include "win/WindowSystem.h"

namespace vcl {

FD_ENUM(TAlign, alNone, alTop, alBottom, alLeft, alRight, alClient);
using TAlignSet = TSet<TAlign>;

FD_ENUM(TAnchorKind, akLeft, akTop, akRight, akBottom);
using TAnchors = TSet<TAnchorKind>;

// What a control class can do; fixed by its constructor.
enum class TControlStyleItem : std::uint8_t {
    csAcceptsControls,
    csCaptureMouse,
    csDesignInteractive,
    csClickEvents,
    csFramed,
    csSetCaption,
    csOpaque,
    csDoubleClicks,
    csFixedWidth,
    csFixedHeight,
    csNoDesignVisible,
    csReplicatable,
    csNoStdEvents,
    csDisplayDragImage,
    csReflector,
    csActionClient,
    csMenuEvents
};
using enum TControlStyleItem;
using TControlStyle = TSet<TControlStyleItem>;

// What a control is doing now.
enum class TControlStateItem : std::uint8_t {
    csLButtonDown,
    csClicked,
    csPalette,
    csReadingState,
    csAlignmentNeeded,
    csFocusing,
    csCreating,
    csPaintCopy,
    csCustomPaint,
    csDestroyingHandle,
    csDocking,
    csRecreating
};
using enum TControlStateItem;
using TControlState = TSet<TControlStateItem>;

// The mouse buttons are the window system's (mbLeft, mbRight, mbMiddle).
using TMouseButton = win::TMouseButton;
using enum win::TMouseButton;

FD_ENUM(TShiftStateItem, ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble);
using TShiftState = TSet<TShiftStateItem>;

// Forms.
FD_ENUM(TFormBorderStyle, bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin);
FD_ENUM(TBorderIcon, biSystemMenu, biMinimize, biMaximize, biHelp);
using TBorderIcons = TSet<TBorderIcon>;
FD_ENUM(TPosition, poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter,
        poDesktopCenter, poMainFormCenter, poOwnerFormCenter);
// fsStayOnTop is 3 as in the class library (fsMDIChild and fsMDIForm are kept
// for the numbering only).
FD_ENUM(TFormStyle, fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop);
FD_ENUM(TWindowState, wsNormal, wsMinimized, wsMaximized);
enum class TCloseAction : std::uint8_t { caNone, caHide, caFree, caMinimize };
using enum TCloseAction;

using TModalResult = std::int32_t;
inline constexpr TModalResult mrNone = 0;
inline constexpr TModalResult mrOk = 1;
inline constexpr TModalResult mrCancel = 2;
inline constexpr TModalResult mrAbort = 3;
inline constexpr TModalResult mrRetry = 4;
inline constexpr TModalResult mrIgnore = 5;
inline constexpr TModalResult mrYes = 6;
inline constexpr TModalResult mrNo = 7;
inline constexpr TModalResult mrAll = 8;
inline constexpr TModalResult mrNoToAll = 9;
inline constexpr TModalResult mrYesToAll = 10;

class TControl;

// Event signatures.
using TMouseEvent =
    TEvent<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = TEvent<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
using TKeyEvent = TEvent<void(TObject* Sender, std::uint16_t& Key, TShiftState Shift)>;
using TKeyPressEvent = TEvent<void(TObject* Sender, char& Key)>;
using TCloseEvent = TEvent<void(TObject* Sender, TCloseAction& Action)>;
using TCloseQueryEvent = TEvent<void(TObject* Sender, bool& CanClose)>;
using TMessageEvent = TEvent<void(win::MSG& Msg, bool& Handled)>;
using TExceptionEvent = TEvent<void(TObject* Sender, const Exception& E)>;
using TIdleEvent = TEvent<void(TObject* Sender, bool& Done)>;

// The shift state of a key message's lParam (Alt from bit 29) and the current
// Shift and Ctrl keys (as of the last input message).
TShiftState KeyDataToShiftState(win::LPARAM KeyData);
// The shift state from a 256-byte key state array (GetKeyboardState).
TShiftState KeyboardStateToShiftState(const win::BYTE* KeyboardState);
// The shift state as of the last input message retrieved.
TShiftState KeyboardStateToShiftState();
// The shift state of a mouse message's wParam key flags (MK_...) plus Alt.
TShiftState KeysToShiftState(win::WPARAM Keys);

} // namespace vcl

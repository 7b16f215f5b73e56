#pragma once
// The enumerations and event types of unit FDMain, shared by the designer, its
// dialogs and the applications that handle its events. Every enumeration
// numbers its values from 0 in the order listed; the palette buttons' Tag and
// the align dialog's item index are TAlignMode ordinals.

#include <cstdint>
#include <string>

#include "classes/Events.h"
#include "classes/TypeInfo.h"
#include "rtl/Sets.h"
#include "vcl/ControlTypes.h"
#include "win/WinTypes.h"

namespace vcl {
class TControl;
class TIniFile;
class TStrings;
} // namespace vcl

namespace fd {

// Indexes the eight grab handles; gpNone is no handle.
FD_ENUM(TGrabPosition, gpNone, gpLeftTop, gpLeftMiddle, gpLeftBottom, gpMiddleTop, gpMiddleBottom,
        gpRightTop, gpRightMiddle, gpRightBottom);
// The three control lists.
FD_ENUM(TListType, ltLocked, ltProtected, ltTransparent);
// Whether being listed passes from a container to the controls inside it.
FD_ENUM(TChildrenMode, cmNone, cmNormal, cmRecurse);
// What clicking a protected control does to the selection and the keyboard.
FD_ENUM(TProtectMode, pmUnselect, pmLockKeyboard);
// How the designer intercepts the messages of the GUI thread.
FD_ENUM(TMessageProcessor, mpEvent, mpHook);
FD_ENUM(TMouseAction, maNone, maDragging, maSelecting);
FD_ENUM(THintMode, hmMove, hmSize);
FD_ENUM(TGrabType, gtNormal, gtLocked);
FD_ENUM(TAlignMode, amNoChange, amLeftTop, amCenters, amRightBottom, amSpace, amWindowCenter);
FD_ENUM(TSizeMode, smNoChange, smToSmallest, smToLargest, smValue);
FD_ENUM(TAlignmentPaletteOption, apAutoShow, apStayOnTop, apShowHints, apFlatButtons);
// One byte of bits 1, 2, 4, 8.
using TAlignmentPaletteOptions = vcl::TSet<TAlignmentPaletteOption>;
// Any value but dfmText means binary.
FD_ENUM(TDFMFormat, dfmBinary, dfmText);

// What layout files do beyond the six keys per control; none by default.
// loMergeControls: a load moves the form's own controls instead of making
// new ones; loCreateGone: a merged load makes an entry the form lacks from its
// class; loHiddenControls: the end user's hidden controls are kept in the file.
FD_ENUM(TLayoutOption, loMergeControls, loCreateGone, loHiddenControls);
using TLayoutOptions = vcl::TSet<TLayoutOption>;

// Event types; Sender is the designer.
using TControlNotifyEvent = vcl::TEvent<void(vcl::TObject* Sender, vcl::TControl* TheControl)>;
// IniFile is the open layout file, valid only during the call.
using TLoadSaveEvent =
    vcl::TEvent<void(vcl::TObject* Sender, vcl::TControl* TheControl, vcl::TIniFile* IniFile)>;
using TDesignerMessageEvent = vcl::TEvent<void(vcl::TObject* Sender, win::MSG& Msg)>;
using TMoveLimitEvent =
    vcl::TEvent<void(vcl::TObject* Sender, vcl::TControl* TheControl, win::RECT& LimitRect)>;
// After a merged load: the form's controls the file did not place (each with
// its control as object), the file's entries whose control the form lacks
// (with the control made for it, or null), the file's and the form's layout
// versions.
using TLayoutMergedEvent =
    vcl::TEvent<void(vcl::TObject* Sender, vcl::TStrings* NewControls, vcl::TStrings* GoneControls,
                     const std::string& FileVersion, const std::string& FormVersion)>;
using TSizeLimitEvent = vcl::TEvent<void(vcl::TObject* Sender, vcl::TControl* TheControl,
                                         win::POINT& MinSize, win::POINT& MaxSize)>;

} // namespace fd

#pragma once
// State the controls share across windows: the control with the mouse capture,
// the control under the mouse and the default font. Internal to the controls'
// implementation.

namespace vcl {
class TControl;
class TFont;
class TObject;
} // namespace vcl

namespace vcl::Detail {

extern TControl* GCaptureControl;
extern TControl* GMouseControl;

// Makes Control the one under the mouse, sending CM_MOUSELEAVE to the previous
// one and CM_MOUSEENTER to Control when it changed.
void SetMouseControl(TControl* Control);
// Drops a control that is going from the shared state.
void ForgetMouseControl(TControl* Control);

// The font shown by controls with no font of their own up to the form: made on
// first need, freed (with its window-system handle) by DoneApplication, while
// the window system is still there.
TFont* DefaultFont();
void FreeDefaultFont();

// Inside a catch: hands the exception to the application (HandleException),
// or drops it without one. For code that must not raise: a control's
// destructor runs the application's handlers when its parent realigns.
void ReportException(TObject* Sender) noexcept;

} // namespace vcl::Detail

#pragma once
// State the controls share across windows: the control with the mouse capture
// and the control under the mouse. Internal to the controls' implementation.

namespace vcl {
class TControl;
}

namespace vcl::Detail {

extern TControl* GCaptureControl;
extern TControl* GMouseControl;

// Makes Control the one under the mouse, sending CM_MOUSELEAVE to the previous
// one and CM_MOUSEENTER to Control when it changed.
void SetMouseControl(TControl* Control);
// Drops a control that is going from the shared state.
void ForgetMouseControl(TControl* Control);

} // namespace vcl::Detail

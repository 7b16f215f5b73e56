#pragma once
// TButtonControl: what push buttons, check boxes and radio buttons share. The
// left button pressed on the control shows it pressed while the mouse stays
// over it and "clicks" it when released there; Space does the same from the
// keyboard (pressed on key down, clicked on key up). What a click does is
// each control's own (Clicked): a push button fires OnClick, a check box
// toggles, a radio button checks itself.
//
// The controls paint themselves (they are custom controls with a canvas);
// a control with the focus draws a dotted focus rectangle.

#include "vcl/CustomControl.h"

namespace vcl {

class TButtonControl : public TCustomControl {
    FD_CLASS(TButtonControl, TCustomControl)
public:
    explicit TButtonControl(TComponent* AOwner);

protected:
    // The user clicked the control (mouse released over it, or Space).
    virtual void Clicked() = 0;
    // Shown pressed now (mouse held over it, or Space held).
    bool Pressed() const { return FPressed; }

    // The window class takes double clicks, as Win32's button class does;
    // without csDoubleClicks the control takes the second press as a press.
    void CreateParams(TCreateParams& Params) override;
    void Dispatch(TMessage& Message) override;
    void KeyDown(std::uint16_t& Key, TShiftState Shift) override;
    void KeyUp(std::uint16_t& Key, TShiftState Shift) override;
    void WMKillFocus(TMessage& Message) override;
    void WMSetFocus(TMessage& Message) override;

private:
    void SetPressed(bool Value);
    void LButtonDown(TMessage& Message);
    void LButtonUp(TMessage& Message);
    void TrackMouse(TMessage& Message);

    bool FPressed = false;
    bool FTracking = false; // the left button went down on the control
    bool FSpaceDown = false;
};

} // namespace vcl

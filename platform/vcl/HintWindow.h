#pragma once
// THintWindow: the small yellow window that shows a hint. A top-level popup
// (tool window, topmost, never activated) that lets the mouse through; it is
// shown over a screen rectangle without taking the focus or the activation.

#include <string>

#include "vcl/CustomControl.h"

namespace vcl {

class THintWindow : public TCustomControl {
    FD_CLASS(THintWindow, TCustomControl)
public:
    explicit THintWindow(TComponent* AOwner);

    // The size the hint text needs when wrapped at MaxWidth, as a rectangle at
    // the origin (with the window's border and margins).
    virtual win::RECT CalcHintRect(int MaxWidth, const std::string& AHint);
    // Shows the hint with AHint over Rect (screen coordinates).
    virtual void ActivateHint(const win::RECT& Rect, const std::string& AHint);
    // Hides the hint (the window goes; the next ActivateHint makes a new one).
    void ReleaseHandle();
    // Whether the hint is on screen.
    bool IsHintShowing() const;

protected:
    void CreateParams(TCreateParams& Params) override;
    void Paint() override;
    void Dispatch(TMessage& Message) override;
    void ShowWindowNow(bool Show) override;
};

} // namespace vcl

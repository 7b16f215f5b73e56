#pragma once
// TControlCanvas: a canvas that draws on a control. Its DC comes from the
// control when first needed (a windowed control's own window; a graphic
// control's parent window, moved to the control's origin and clipped to its
// bounds) and goes back with FreeHandle, when the control's window goes, or
// when the application is idle. While a control paints, the paint DC is lent
// to the canvas instead.

#include "vcl/Canvas.h"

namespace vcl {

class TControl;

class TControlCanvas : public TCanvas {
    FD_CLASS(TControlCanvas, TCanvas)
public:
    TControlCanvas() = default;
    ~TControlCanvas() override;

    TControl* Control() const { return FControl; }
    // Frees the DC of the previous control.
    void SetControl(TControl* Value);
    // Gives back a DC the canvas borrowed from the control.
    void FreeHandle();
    // Frees the DCs of every control canvas (the application's idle time).
    static void FreeDeviceContexts();
    // Frees the DCs borrowed from the window Wnd (before the window goes).
    static void FreeDeviceContextsOf(win::HWND Wnd);
    // A control is going: the canvases bound to it give back their DC and
    // forget it.
    static void ControlDestroyed(TControl* Control);

protected:
    void CreateHandle() override;

private:
    TControl* FControl = nullptr;
    win::HDC FDeviceContext;
    win::HWND FWindowHandle;
};

} // namespace vcl

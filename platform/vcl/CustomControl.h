#pragma once
// TCustomControl: a windowed control that paints itself through its Canvas
// (Paint, called on WM_PAINT with the paint DC lent to the canvas).

#include <memory>

#include "vcl/Canvas.h"
#include "vcl/WinControl.h"

namespace vcl {

class TControlCanvas;

class TCustomControl : public TWinControl {
    FD_CLASS(TCustomControl, TWinControl)
public:
    explicit TCustomControl(TComponent* AOwner);
    ~TCustomControl() override;

    TCanvas* Canvas() const;

protected:
    virtual void Paint() {}
    void PaintWindow(win::HDC DC) override;
    void DestroyWnd() override;

private:
    mutable std::unique_ptr<TControlCanvas> FCanvas;
};

} // namespace vcl

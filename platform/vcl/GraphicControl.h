#pragma once
// TGraphicControl: a control without a window of its own. It draws on its
// parent's window (Paint, called by the parent's painting with the parent's DC
// moved to the control and clipped to it) and gets the parent window's mouse
// messages that fall on it.

#include <memory>

#include "vcl/Canvas.h"
#include "vcl/Control.h"

namespace vcl {

class TControlCanvas;

class TGraphicControl : public TControl {
    FD_CLASS(TGraphicControl, TControl)
public:
    explicit TGraphicControl(TComponent* AOwner);
    ~TGraphicControl() override;

    TCanvas* Canvas() const;

protected:
    virtual void Paint() {}
    void WndProc(TMessage& Message) override;

private:
    void WMPaint(TMessage& Message);

    mutable std::unique_ptr<TControlCanvas> FCanvas;
};

} // namespace vcl

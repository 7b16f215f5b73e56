#include "vcl/GraphicControl.h"

#include "vcl/ControlCanvas.h"

namespace vcl {

TGraphicControl::TGraphicControl(TComponent* AOwner) : TControl(AOwner) {}

TGraphicControl::~TGraphicControl() = default;

TCanvas* TGraphicControl::Canvas() const {
    if (!FCanvas) {
        FCanvas = std::make_unique<TControlCanvas>();
        FCanvas->SetControl(const_cast<TGraphicControl*>(this));
    }
    return FCanvas.get();
}

void TGraphicControl::WndProc(TMessage& Message) {
    if (Message.Msg == win::WM_PAINT)
        WMPaint(Message);
    else
        TControl::WndProc(Message);
}

// The parent's painting lends its DC, moved to this control and clipped to it.
void TGraphicControl::WMPaint(TMessage& Message) {
    if (Message.WParam == 0) return;
    // A canvas made for the paint goes with it (a control keeps no drawing
    // objects between paints); one the application asked for stays.
    const bool MadeForThePaint = !FCanvas;
    auto* ControlCanvas = static_cast<TControlCanvas*>(Canvas());
    ControlCanvas->FreeHandle();
    ControlCanvas->Lock();
    TControlGuard Guard(this); // Paint may free the control, and the canvas with it
    struct TGiveBack {
        TControlGuard& Guard;
        std::unique_ptr<TControlCanvas>& Canvas;
        bool Free;
        ~TGiveBack() {
            if (!Guard.Alive()) return;
            Canvas->SetHandle(nullptr);
            Canvas->Unlock();
            if (Free) Canvas.reset();
        }
    } GiveBack{Guard, FCanvas, MadeForThePaint};
    ControlCanvas->SetHandle(win::HDC(static_cast<std::uint32_t>(Message.WParam)));
    Paint();
}

} // namespace vcl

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
    auto* ControlCanvas = static_cast<TControlCanvas*>(Canvas());
    ControlCanvas->FreeHandle();
    ControlCanvas->Lock();
    struct TGiveBack {
        TControlCanvas* Canvas;
        ~TGiveBack() {
            Canvas->SetHandle(nullptr);
            Canvas->Unlock();
        }
    } GiveBack{ControlCanvas};
    ControlCanvas->SetHandle(win::HDC(static_cast<std::uint32_t>(Message.WParam)));
    Paint();
}

} // namespace vcl

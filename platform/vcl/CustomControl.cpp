#include "vcl/CustomControl.h"

#include "vcl/ControlCanvas.h"

namespace vcl {

TCustomControl::TCustomControl(TComponent* AOwner) : TWinControl(AOwner) {}

TCustomControl::~TCustomControl() {
    // The window goes before the canvas, so nothing paints on a freed canvas;
    // a subclassing procedure may belong to a part of the object already gone.
    SetWindowProc(nullptr);
    DestroyHandle();
}

TCanvas* TCustomControl::Canvas() const {
    if (!FCanvas) {
        FCanvas = std::make_unique<TControlCanvas>();
        FCanvas->SetControl(const_cast<TCustomControl*>(this));
    }
    return FCanvas.get();
}

void TCustomControl::PaintWindow(win::HDC DC) {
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
    ControlCanvas->SetHandle(DC);
    Paint();
}

void TCustomControl::DestroyWnd() {
    if (FCanvas) FCanvas->FreeHandle();
    TWinControl::DestroyWnd();
}

} // namespace vcl

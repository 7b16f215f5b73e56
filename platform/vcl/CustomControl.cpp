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
    ControlCanvas->SetHandle(DC);
    Paint();
}

void TCustomControl::DestroyWnd() {
    if (FCanvas) FCanvas->FreeHandle();
    TWinControl::DestroyWnd();
}

} // namespace vcl

#pragma once
// Small helpers the designer's files share: letting the application catch up,
// and lending a window's DC to the canvas the XOR feedback is drawn with.

#include "vcl/Application.h"
#include "vcl/Canvas.h"
#include "win/Paint.h"

namespace fd::detail {

// Lets the application handle what is queued (pending repaints, the posted
// copies of mouse messages).
inline void PumpMessages() {
    if (vcl::Application != nullptr) vcl::Application->ProcessMessages();
}

// GetDCEx(Wnd, no region, Flags) lent to Canvas while this lives.
class TLentDc {
public:
    TLentDc(vcl::TCanvas& Canvas, win::HWND Wnd, win::DWORD Flags)
        : FCanvas(Canvas), FWnd(Wnd), FDc(win::GetDCEx(Wnd, win::HRGN(), Flags)) {
        FCanvas.SetHandle(FDc);
    }
    ~TLentDc() {
        FCanvas.SetHandle(win::HDC());
        win::ReleaseDC(FWnd, FDc);
    }
    TLentDc(const TLentDc&) = delete;
    TLentDc& operator=(const TLentDc&) = delete;

private:
    vcl::TCanvas& FCanvas;
    win::HWND FWnd;
    win::HDC FDc;
};

} // namespace fd::detail

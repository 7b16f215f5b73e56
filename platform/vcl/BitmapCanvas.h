#pragma once
// TBitmapCanvas: the canvas of a bitmap, a memory DC with the bitmap selected.
// Used by the bitmap's own files only.

#include "rtl/Exceptions.h"
#include "vcl/Bitmap.h"
#include "vcl/Canvas.h"
#include "win/gdi/Dc.h"
#include "win/gdi/Objects.h"

namespace vcl {

// The canvas of a bitmap: a memory DC with the bitmap selected, made when the
// canvas is first drawn on and freed whenever the bitmap's handle changes.
class TBitmapCanvas : public TCanvas {
    FD_CLASS(TBitmapCanvas, TCanvas)
public:
    explicit TBitmapCanvas(TBitmap* Bitmap) : FBitmap(Bitmap) {}
    ~TBitmapCanvas() override { FreeContext(); }

    void FreeContext() {
        if (!FDc) return;
        SetHandle(nullptr);
        if (FOldBitmap) win::SelectObject(FDc, FOldBitmap);
        win::DeleteDC(FDc);
        FDc = nullptr;
        FOldBitmap = nullptr;
    }

protected:
    void CreateHandle() override {
        FreeContext();
        FDc = win::CreateCompatibleDC(nullptr);
        if (!FDc) throw EOutOfResources("Out of system resources");
        if (const win::HBITMAP Bitmap = FBitmap->HandleNeeded())
            FOldBitmap = win::SelectObject(FDc, Bitmap);
        SetHandle(FDc);
    }

    void Changed() override {
        inherited::Changed();
        FBitmap->CanvasChanged();
    }

private:
    TBitmap* FBitmap;
    win::HDC FDc;
    win::HBITMAP FOldBitmap;
};

} // namespace vcl

/*
 * Keeps a bitmap's handle, size, canvas, file bytes and brush list consistent as the picture
 * changes. A new handle is put in place by ReplaceHandle, which frees the canvas DC and the old
 * bitmap; its caller then settles FImage and calls Changed. FImage may only hold bytes that match
 * the picture, so the methods that alter the picture clear or replace it. New bitmaps are made
 * before the old one is dropped, so a failed creation loses nothing.
 */
#include "vcl/Bitmap.h"

#include <algorithm>

#include "rtl/Exceptions.h"
#include "vcl/BitmapCanvas.h"
#include "vcl/Brush.h"
#include "win/gdi/Objects.h"

namespace vcl {

namespace {

win::HBITMAP NewBitmap(int Width, int Height) {
    const win::HBITMAP Bitmap = win::CreateBitmap(Width, Height, 1, 32);
    if (!Bitmap) throw EOutOfResources("Out of system resources");
    return Bitmap;
}

} // namespace

TBitmap::TBitmap() = default;

TBitmap::TBitmap(int AWidth, int AHeight) {
    SetSize(AWidth, AHeight);
}

TBitmap::~TBitmap() {
    // The canvas DC has the bitmap selected, so it must go before DeleteObject below.
    FCanvas.reset();
    // A brush that shows this bitmap falls back to its colour.
    while (!FBrushes.empty()) {
        TBrush* Brush = FBrushes.back();
        // Taken off the list before the call, so the loop moves on even if the brush does not
        // remove itself.
        FBrushes.pop_back();
        Brush->BitmapDestroyed(this);
    }
    if (FHandle) win::DeleteObject(FHandle);
}

void TBitmap::Assign(TPersistent* Source) {
    if (Source == nullptr) {
        ReplaceHandle(nullptr, 0, 0);
        FImage.clear();
        Changed();
        return;
    }
    auto* Bitmap = dynamic_cast<TBitmap*>(Source);
    if (Bitmap == nullptr) return inherited::Assign(Source);
    if (Bitmap == this) return;
    win::HBITMAP Copy;
    if (Bitmap->FHandle) {
        Copy = win::CreateBitmapFromSurface(*win::GetBitmapSurface(Bitmap->FHandle));
        if (!Copy) throw EOutOfResources("Out of system resources");
    }
    ReplaceHandle(Copy, Bitmap->FWidth, Bitmap->FHeight);
    FImage = Bitmap->FImage;
    FPixelFormat = Bitmap->FPixelFormat;
    FTransparentColor = Bitmap->FTransparentColor;
    FTransparentMode = Bitmap->FTransparentMode;
    if (Transparent() != Bitmap->Transparent()) inherited::SetTransparent(Bitmap->Transparent());
    Changed();
}

void TBitmap::SetSize(int AWidth, int AHeight) {
    if (AWidth < 0 || AHeight < 0) throw EInvalidGraphicOperation("Invalid bitmap size");
    if (AWidth == FWidth && AHeight == FHeight) return;
    // With one side 0 no handle is made but the size is kept, so on a new bitmap SetWidth(5) then
    // SetHeight(4) passes through 5 x 0 and ends as a 5 x 4 bitmap.
    win::HBITMAP Resized;
    if (AWidth > 0 && AHeight > 0) {
        Resized = NewBitmap(AWidth, AHeight);
        if (FHandle) {
            const win::Surface& Old = *win::GetBitmapSurface(FHandle);
            win::Surface& New = *win::GetBitmapSurface(Resized);
            // The old surface must be read before ReplaceHandle deletes it. Going from 10 x 10 to
            // 6 x 20 copies 6 columns of 10 rows.
            const int Columns = std::min(Old.Width(), AWidth);
            for (int Y = 0; Y < std::min(Old.Height(), AHeight); ++Y)
                std::copy_n(Old.Row(Y), Columns, New.Row(Y));
        }
    }
    ReplaceHandle(Resized, AWidth, AHeight);
    FImage.clear();
    Changed();
}

TCanvas* TBitmap::Canvas() {
    if (!FCanvas) FCanvas = std::make_unique<TBitmapCanvas>(this);
    return FCanvas.get();
}

win::HBITMAP TBitmap::Handle() {
    FImage.clear();
    return HandleNeeded();
}

win::HBITMAP TBitmap::HandleNeeded() {
    if (!FHandle && !Empty()) FHandle = NewBitmap(FWidth, FHeight);
    return FHandle;
}

void TBitmap::SetHandle(win::HBITMAP Value) {
    // Without this return ReplaceHandle would delete the very handle it is about to keep.
    if (Value == FHandle) return;
    win::BITMAP Info;
    if (Value && !win::GetObject(Value, Info)) throw EInvalidGraphic("Bitmap image is not valid");
    ReplaceHandle(Value, Value ? Info.bmWidth : 0, Value ? Info.bmHeight : 0);
    FImage.clear();
    Changed();
}

win::HBITMAP TBitmap::ReleaseHandle() {
    // Deselects the bitmap from the canvas DC, so the caller gets a handle this canvas no longer
    // holds.
    FreeContext();
    const win::HBITMAP Released = FHandle;
    FHandle = nullptr;
    FWidth = FHeight = 0;
    FImage.clear();
    Changed();
    return Released;
}

void TBitmap::FreeContext() {
    if (FCanvas) FCanvas->FreeContext();
}

void TBitmap::ReplaceHandle(win::HBITMAP Value, int AWidth, int AHeight) {
    FreeContext();
    if (FHandle) win::DeleteObject(FHandle);
    FHandle = Value;
    FWidth = AWidth;
    FHeight = AHeight;
}

void TBitmap::CanvasChanged() {
    FImage.clear();
    Changed();
}

void TBitmap::SetPixelFormat(TPixelFormat Value) {
    if (FPixelFormat == Value) return;
    FPixelFormat = Value;
    FImage.clear();
    Changed();
}

TColor TBitmap::TransparentColor() const {
    if (FTransparentMode == tmFixed) return FTransparentColor;
    // Rows count from the top, so this is the bottom-left pixel; an empty bitmap gives -1.
    return PixelColor(0, FHeight - 1);
}

void TBitmap::SetTransparentColor(TColor Value) {
    if (Value == FTransparentColor) return;
    FTransparentMode = Value == clDefault ? tmAuto : tmFixed;
    FTransparentColor = Value;
    Changed();
}

void TBitmap::SetTransparentMode(TTransparentMode Value) {
    if (Value == FTransparentMode) return;
    // Going through the colour keeps mode and colour in step: tmFixed freezes the present
    // bottom-left colour, which later drawing no longer changes.
    SetTransparentColor(Value == tmAuto ? clDefault : TransparentColor());
}

TColor TBitmap::PixelColor(int X, int Y) const {
    if (!FHandle || X < 0 || Y < 0 || X >= FWidth || Y >= FHeight) return -1;
    return static_cast<TColor>(win::ColorFromPixel(win::GetBitmapSurface(FHandle)->Pixel(X, Y)));
}

void TBitmap::AddBrush(TBrush* Brush) {
    FBrushes.push_back(Brush);
}

void TBitmap::RemoveBrush(TBrush* Brush) {
    std::erase(FBrushes, Brush);
}

} // namespace vcl

#pragma once
// TBitmap: a picture of Width x Height pixels held by a window-system bitmap
// (Handle), drawn on through its Canvas (a memory DC with the bitmap selected)
// and read and written as a BMP file.
//
// A bitmap loaded from a stream keeps the bytes it was loaded from until it is
// changed (resized, drawn on, its handle taken), and SaveToStream writes those
// bytes again, so a glyph read from a form stream is written back unchanged.
// Otherwise SaveToStream writes 24 bits per pixel (32 for pf32bit).
//
// Transparent drawing leaves out the pixels of TransparentColor: with
// TransparentMode tmAuto (the default) the colour of the bottom-left pixel, as
// the class library's glyphs use it; setting TransparentColor makes the mode
// tmFixed, and clDefault makes it tmAuto again.

#include <cstdint>
#include <memory>
#include <vector>

#include "classes/ClassBuilder.h"
#include "vcl/Colors.h"
#include "vcl/Graphic.h"
#include "win/gdi/GdiTypes.h"

namespace vcl {

class TBrush;
class TBitmapCanvas;

FD_ENUM(TPixelFormat, pfDevice, pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit,
        pfCustom);
FD_ENUM(TTransparentMode, tmAuto, tmFixed);

class TBitmap : public TGraphic {
    FD_CLASS(TBitmap, TGraphic)
public:
    TBitmap();
    TBitmap(int AWidth, int AHeight);
    ~TBitmap() override;

    // Copies the picture and the transparency settings of another TBitmap
    // (nullptr empties the bitmap); other sources raise EConvertError.
    void Assign(TPersistent* Source) override;

    bool Empty() const override { return FWidth == 0 || FHeight == 0; }
    int Width() const override { return FWidth; }
    void SetWidth(int Value) override { SetSize(Value, FHeight); }
    int Height() const override { return FHeight; }
    void SetHeight(int Value) override { SetSize(FWidth, Value); }
    // Keeps the part of the picture that still fits; new pixels are white.
    // Negative sizes raise EInvalidOperation.
    void SetSize(int AWidth, int AHeight) override;

    // Draws into the bitmap. Owned by the bitmap.
    TCanvas* Canvas();

    // The window-system bitmap (null for an empty bitmap), owned by the bitmap.
    // Taking it counts as a change: the caller may draw into it.
    win::HBITMAP Handle();
    // Takes ownership of Value (which may be null) in place of the picture.
    void SetHandle(win::HBITMAP Value);
    // Gives up the handle: the caller owns it and the bitmap is empty.
    win::HBITMAP ReleaseHandle();
    bool HandleAllocated() const { return bool(FHandle); }

    TPixelFormat PixelFormat() const { return FPixelFormat; }
    void SetPixelFormat(TPixelFormat Value);

    TColor TransparentColor() const;
    void SetTransparentColor(TColor Value);
    TTransparentMode TransparentMode() const { return FTransparentMode; }
    void SetTransparentMode(TTransparentMode Value);

    // BMP files, read from the stream's position to its end. Data that is no
    // valid bitmap raises EInvalidGraphic "Bitmap image is not valid" and
    // leaves the bitmap as it was; an empty stream makes an empty bitmap, and
    // an empty bitmap writes nothing.
    void LoadFromStream(TStream& Stream) override;
    void SaveToStream(TStream& Stream) override;
    // The form-stream shape: a 32-bit little-endian size, then the BMP file.
    void ReadData(TStream& Stream) override;
    void WriteData(TStream& Stream) override;

    // The colour of one pixel (COLORREF layout), without a DC; -1 outside.
    TColor PixelColor(int X, int Y) const;

protected:
    void Draw(TCanvas* Canvas, const win::RECT& Rect) override;

private:
    friend class TBrush;
    friend class TBitmapCanvas;

    void LoadFromBytes(std::vector<std::uint8_t> Bytes);
    // A drawing operation of the bitmap's canvas changed the picture.
    void CanvasChanged();
    // The handle without counting as a change (made when missing).
    win::HBITMAP HandleNeeded();
    void FreeContext();
    void ReplaceHandle(win::HBITMAP Value, int AWidth, int AHeight);
    void DrawTransparent(TCanvas* Canvas, const win::RECT& Rect);
    void AddBrush(TBrush* Brush);
    void RemoveBrush(TBrush* Brush);

    int FWidth = 0;
    int FHeight = 0;
    win::HBITMAP FHandle;
    std::unique_ptr<TBitmapCanvas> FCanvas;
    TPixelFormat FPixelFormat = pfDevice;
    TColor FTransparentColor = clDefault;
    TTransparentMode FTransparentMode = tmAuto;
    std::vector<std::uint8_t> FImage; // the BMP file loaded, while unchanged
    std::vector<TBrush*> FBrushes;    // brushes that use this bitmap as their pattern
};

} // namespace vcl

/*
 * Draws a bitmap onto a canvas, whole or leaving out one colour. Draw hands transparent bitmaps to
 * DrawTransparent and otherwise makes a single blit, stretched when the target size differs.
 * Unscaled or opaque, the source is the bitmap's own canvas DC when one is allocated and a
 * short-lived TSourceDc otherwise, because a bitmap can be selected into only one DC at a time.
 */
#include "vcl/Bitmap.h"

#include <cstdlib>
#include <memory>

#include "rtl/Exceptions.h"
#include "vcl/BitmapCanvas.h"
#include "win/gdi/Draw.h"

namespace vcl {

namespace {

// A memory DC holding a bitmap for the length of one blit.
class TSourceDc {
public:
    explicit TSourceDc(win::HBITMAP Bitmap) : FDc(win::CreateCompatibleDC(nullptr)) {
        if (!FDc) throw EOutOfResources("Out of system resources");
        FOld = win::SelectObject(FDc, Bitmap);
    }
    // The old bitmap goes back first, so the DC is deleted without the borrowed bitmap in it.
    ~TSourceDc() {
        win::SelectObject(FDc, FOld);
        win::DeleteDC(FDc);
    }
    // A copy would restore and delete the same DC twice.
    TSourceDc(const TSourceDc&) = delete;
    TSourceDc& operator=(const TSourceDc&) = delete;
    win::HDC Dc() const { return FDc; }

private:
    win::HDC FDc;
    win::HBITMAP FOld;
};

} // namespace

void TBitmap::Draw(TCanvas* Canvas, const win::RECT& Rect) {
    if (Empty() || Canvas == nullptr) return;
    if (Transparent()) return DrawTransparent(Canvas, Rect);
    Canvas->RequiredState({csHandleValid});
    const win::HDC Dst = Canvas->FHandle;
    const int Width = Rect.right - Rect.left;
    const int Height = Rect.bottom - Rect.top;
    // CopyMode counts only for opaque drawing; DrawTransparent copies plain pixels.
    const auto Rop = static_cast<win::DWORD>(Canvas->CopyMode());
    auto Blit = [&](win::HDC Src) {
        if (Width == FWidth && Height == FHeight)
            win::BitBlt(Dst, Rect.left, Rect.top, Width, Height, Src, 0, 0, Rop);
        else
            win::StretchBlt(Dst, Rect.left, Rect.top, Width, Height, Src, 0, 0, FWidth, FHeight,
                            Rop);
    };
    if (FCanvas && FCanvas->HandleAllocated()) {
        Blit(static_cast<TCanvas*>(FCanvas.get())->FHandle);
    } else {
        TSourceDc Source(HandleNeeded());
        Blit(Source.Dc());
    }
}

// Leaves out the pixels of the transparent colour: unscaled, as blits of the
// runs of other pixels of each row; scaled (or mirrored), pixel by pixel.
void TBitmap::DrawTransparent(TCanvas* Canvas, const win::RECT& Rect) {
    Canvas->RequiredState({csHandleValid});
    const win::HDC Dst = Canvas->FHandle;
    const win::Surface& Pixels = *win::GetBitmapSurface(HandleNeeded());
    // Converted once to the surface's pixel form, so the loops compare raw values; the mask keeps
    // the three colour bytes.
    const std::uint32_t Key = win::PixelFromColor(ColorToRGB(TransparentColor()) & 0x00FFFFFF);
    const int Width = Rect.right - Rect.left;
    const int Height = Rect.bottom - Rect.top;
    if (Width == FWidth && Height == FHeight) {
        // Declared outside the branch so that the DC lives until the last row is blitted.
        std::unique_ptr<TSourceDc> Temporary;
        win::HDC Src;
        if (FCanvas && FCanvas->HandleAllocated()) {
            Src = static_cast<TCanvas*>(FCanvas.get())->FHandle;
        } else {
            Temporary = std::make_unique<TSourceDc>(FHandle);
            Src = Temporary->Dc();
        }
        for (int Y = 0; Y < FHeight; ++Y) {
            const std::uint32_t* Row = Pixels.Row(Y);
            for (int X = 0; X < FWidth;) {
                if (Row[X] == Key) {
                    ++X;
                    continue;
                }
                // Start up to X is one run of pixels to keep. A row of Key, A, B, Key, C gives two
                // blits: 2 pixels from column 1 and 1 pixel from column 4.
                const int Start = X;
                while (X < FWidth && Row[X] != Key)
                    ++X;
                win::BitBlt(Dst, Rect.left + Start, Rect.top + Y, X - Start, 1, Src, Start, Y,
                            win::SRCCOPY);
            }
        }
        return;
    }
    const int Columns = std::abs(Width);
    const int Rows = std::abs(Height);
    for (int Dy = 0; Dy < Rows; ++Dy) {
        // Scales down to a source row: with 4 rows stretched to 8, target row 5 reads 5 * 4 / 8 =
        // 2. The product is 64-bit to avoid overflow, and with Rows 0 the loop never reaches the
        // division.
        const int Sy = int(std::int64_t(Dy) * FHeight / Rows);
        const std::uint32_t* Row = Pixels.Row(Height < 0 ? FHeight - 1 - Sy : Sy);
        const int Y = Height < 0 ? Rect.top - 1 - Dy : Rect.top + Dy;
        for (int Dx = 0; Dx < Columns; ++Dx) {
            const int Sx = int(std::int64_t(Dx) * FWidth / Columns);
            const std::uint32_t Pixel = Row[Width < 0 ? FWidth - 1 - Sx : Sx];
            if (Pixel == Key) continue;
            const int X = Width < 0 ? Rect.left - 1 - Dx : Rect.left + Dx;
            win::SetPixel(Dst, X, Y, win::ColorFromPixel(Pixel));
        }
    }
}

} // namespace vcl

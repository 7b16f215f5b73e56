// PatBlt, BitBlt and StretchBlt: ternary raster operations over pattern (the
// destination DC's brush), source and destination.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

#include "win/Rects.h"
#include "win/gdi/Draw.h"
#include "win/gdi/Raster.h"

namespace win {

using namespace gdi;

namespace {

// A ternary ROP as a function of pattern P, source S and destination D: bit
// (4 * p + 2 * s + d) of the ROP's index byte is the result for those bits.
template <int R> constexpr std::uint32_t Rop3(std::uint32_t P, std::uint32_t S, std::uint32_t D) {
    std::uint32_t V = 0;
    if constexpr ((R & 0x01) != 0) V |= ~P & ~S & ~D;
    if constexpr ((R & 0x02) != 0) V |= ~P & ~S & D;
    if constexpr ((R & 0x04) != 0) V |= ~P & S & ~D;
    if constexpr ((R & 0x08) != 0) V |= ~P & S & D;
    if constexpr ((R & 0x10) != 0) V |= P & ~S & ~D;
    if constexpr ((R & 0x20) != 0) V |= P & ~S & D;
    if constexpr ((R & 0x40) != 0) V |= P & S & ~D;
    if constexpr ((R & 0x80) != 0) V |= P & S & D;
    return V & PixelMask;
}

std::uint32_t Rop3Any(int R, std::uint32_t P, std::uint32_t S, std::uint32_t D) {
    std::uint32_t V = 0;
    for (int I = 0; I < 8; ++I)
        if (R & (1 << I)) V |= ((I & 4) ? P : ~P) & ((I & 2) ? S : ~S) & ((I & 1) ? D : ~D);
    return V & PixelMask;
}

constexpr int Index(DWORD Rop) {
    return static_cast<int>((Rop >> 16) & 0xFF);
}
constexpr bool UsesSource(int R) {
    return ((R >> 2) & 0x33) != (R & 0x33);
}
constexpr bool UsesPattern(int R) {
    return ((R >> 4) & 0x0F) != (R & 0x0F);
}

// Combines one span: Dst[i] := rop(Pat[i], Src[i], Dst[i]).
template <int R>
void Span(std::uint32_t* Dst, const std::uint32_t* Src, const std::uint32_t* Pat, int N) {
    if constexpr (R == 0xCC) {
        std::memcpy(Dst, Src, static_cast<std::size_t>(N) * 4);
    } else {
        for (int I = 0; I < N; ++I)
            Dst[I] = Rop3<R>(Pat ? Pat[I] : 0, Src ? Src[I] : 0, Dst[I]);
    }
}

void CombineSpan(int R, std::uint32_t* Dst, const std::uint32_t* Src, const std::uint32_t* Pat,
                 int N) {
    // The operations the class library and the designer use get a span of
    // their own; any other goes through the general one.
#define FD_ROP3_CASE(V)                                                                            \
    case V:                                                                                        \
        return Span<V>(Dst, Src, Pat, N)
    switch (R) {
        FD_ROP3_CASE(0xCC);
        FD_ROP3_CASE(0x66);
        FD_ROP3_CASE(0x88);
        FD_ROP3_CASE(0xEE);
        FD_ROP3_CASE(0x33);
        FD_ROP3_CASE(0x55);
        FD_ROP3_CASE(0xF0);
        FD_ROP3_CASE(0x5A);
        FD_ROP3_CASE(0x00);
        FD_ROP3_CASE(0xFF);
        FD_ROP3_CASE(0xC0);
        FD_ROP3_CASE(0x44);
        FD_ROP3_CASE(0xBB);
        FD_ROP3_CASE(0x11);
        FD_ROP3_CASE(0xFB);
        FD_ROP3_CASE(0xB8);
        FD_ROP3_CASE(0xE2);
    default:
        for (int I = 0; I < N; ++I)
            Dst[I] = Rop3Any(R, Pat ? Pat[I] : 0, Src ? Src[I] : 0, Dst[I]);
    }
#undef FD_ROP3_CASE
}

int PositiveMod(int A, int B) {
    const int M = A % B;
    return M < 0 ? M + B : M;
}

// The pixels of a brush along a span.
void PatternSpan(const TFill& Fill, int Y, int X0, int N, std::uint32_t* Out) {
    if (!Fill.Tile) {
        std::fill_n(Out, N, Fill.Pixel);
        return;
    }
    const Surface& T = *Fill.Tile;
    const std::uint32_t* Row = T.Row(PositiveMod(Y - Fill.OrgY, T.Height()));
    int Tx = PositiveMod(X0 - Fill.OrgX, T.Width());
    for (int I = 0; I < N; ++I) {
        Out[I] = Row[Tx];
        if (++Tx == T.Width()) Tx = 0;
    }
}

bool IsMonochrome(TDc& Dc) {
    if (!Dc.Memory) return false;
    const TBitmap* B = Find<TBitmap>(Dc.State.Bitmap, OBJ_BITMAP);
    return B && B->BitsPixel == 1;
}

// Where the source of a blit comes from, and how its pixels are converted
// between monochrome and colour (Win32: a monochrome source paints 0 bits in
// the destination's text colour and 1 bits in its background colour; a colour
// source turns into white where it equals the source's background colour).
struct TSource {
    const Surface* S = nullptr;
    std::optional<Surface> Copy; // when source and destination share a surface
    int OffsetX = 0;             // source surface x of logical source x 0
    int OffsetY = 0;
    bool MonoToColor = false;
    bool ColorToMono = false;
    std::uint32_t Zero = 0;  // MonoToColor: the colour of 0 bits
    std::uint32_t One = 0;   //              and of 1 bits
    std::uint32_t SrcBk = 0; // ColorToMono: the source's background colour

    std::uint32_t Read(int X, int Y) const {
        const std::uint32_t V =
            (X < 0 || Y < 0 || X >= S->Width() || Y >= S->Height()) ? 0 : S->Row(Y)[X];
        if (MonoToColor) return V ? One : Zero;
        if (ColorToMono) return V == SrcBk ? PixelMask : 0;
        return V;
    }
};

// Reads the source DC of a blit onto destination D: where its pixels are and
// how they convert between monochrome and colour. False for a bad source DC.
bool OpenSource(HDC Src, TDc& D, TSource& Source) {
    TDc* SD = FindDc(Src);
    if (!SD) return false;
    Source.S = TargetOf(*SD);
    if (!Source.S) return false;
    const POINT SO = OffsetOf(*SD);
    Source.OffsetX = SO.x;
    Source.OffsetY = SO.y;
    const bool SrcMono = IsMonochrome(*SD);
    const bool DstMono = IsMonochrome(D);
    Source.MonoToColor = SrcMono && !DstMono;
    Source.ColorToMono = !SrcMono && DstMono;
    Source.Zero = PixelFromColor(D.State.TextColor);
    Source.One = PixelFromColor(D.State.BkColor);
    Source.SrcBk = PixelFromColor(SD->State.BkColor);
    return true;
}

// The source pixel of a destination pixel (surface coordinates): an identity
// offset for BitBlt, the nearest pixel (through the centre) for StretchBlt.
struct TSampler {
    bool Stretch = false;
    double ScaleX = 0;
    double ScaleY = 0;
    int SrcX0 = 0; // source surface point of destination surface point (X0, Y0)
    int SrcY0 = 0;
    int X0 = 0;
    int Y0 = 0;

    static int Scaled(int Src0, int Dst, int Dst0, double Scale) {
        return ClampCoord(static_cast<std::int64_t>(std::floor(Src0 + (Dst + 0.5 - Dst0) * Scale)));
    }
    int SourceX(int Dx) const {
        return Stretch ? Scaled(SrcX0, Dx, X0, ScaleX) : ClampCoord(std::int64_t{SrcX0} + Dx - X0);
    }
    int SourceY(int Dy) const {
        return Stretch ? Scaled(SrcY0, Dy, Y0, ScaleY) : ClampCoord(std::int64_t{SrcY0} + Dy - Y0);
    }
};

// What one blit combines, for each destination row of a clip part.
struct TBlitJob {
    Surface* Target = nullptr;
    int Rop = 0; // the ROP's index byte
    const TSource* Source = nullptr;
    TSampler Sampler;
    const TFill* Pattern = nullptr; // null when the ROP uses no pattern
    const std::uint32_t* Key = nullptr;
    std::vector<std::uint32_t> SrcBuf;
    std::vector<std::uint32_t> PatBuf;

    void Row(int Dy, int Left, int N) {
        const std::uint32_t* SrcPtr = nullptr;
        const std::uint32_t* PatPtr = nullptr;
        if (Source->S) {
            const int Sy = Sampler.SourceY(Dy);
            for (int I = 0; I < N; ++I)
                SrcBuf[I] = Source->Read(Sampler.SourceX(Left + I), Sy);
            SrcPtr = SrcBuf.data();
        }
        if (Pattern) {
            PatternSpan(*Pattern, Dy, Left, N, PatBuf.data());
            PatPtr = PatBuf.data();
        }
        std::uint32_t* DstPtr = Target->Row(Dy) + Left;
        if (Key) {
            for (int I = 0; I < N; ++I)
                if (SrcBuf[I] != *Key) DstPtr[I] = SrcBuf[I];
        } else {
            CombineSpan(Rop, DstPtr, SrcPtr, PatPtr, N);
        }
    }

    void Part(const RECT& Part) {
        const int N = Part.right - Part.left;
        SrcBuf.resize(N);
        PatBuf.resize(N);
        for (int Dy = Part.top; Dy < Part.bottom; ++Dy)
            Row(Dy, Part.left, N);
    }
};

// Key: a source colour that is not copied (TransparentBlt), or nullptr.
bool Blit(HDC Dst, int X, int Y, int Width, int Height, HDC Src, int SrcX, int SrcY, int SrcWidth,
          int SrcHeight, DWORD Rop, const std::uint32_t* Key = nullptr) {
    TDc* D = FindDc(Dst);
    if (!D) return false;
    Surface* Target = TargetOf(*D);
    const int R = Index(Rop);
    TSource Source;
    if (UsesSource(R) && !OpenSource(Src, *D, Source)) return false;
    if (!Target || Width == 0 || Height == 0) return true;
    const POINT O = OffsetOf(*D);
    const int X0 = ToSurfaceCoord(X, O.x);
    const int Y0 = ToSurfaceCoord(Y, O.y);
    const int X1 = ClampCoord(std::int64_t{X0} + Width);
    const int Y1 = ClampCoord(std::int64_t{Y0} + Height);
    const RECT DstRect{std::min(X0, X1), std::min(Y0, Y1), std::max(X0, X1), std::max(Y0, Y1)};
    const Region& Clip = ClipOf(*D);
    RECT Box;
    if (!IntersectRect(Box, DstRect, Clip.Bounds())) return true;
    if (Source.S == Target) {
        // Overlapping copies on one surface read from a snapshot.
        Source.Copy.emplace(*Target);
        Source.S = &*Source.Copy;
    }
    TFill Pattern;
    const bool HasPattern = UsesPattern(R) && FillOf(*D, BrushOf(*D), Pattern);
    if (UsesPattern(R) && !HasPattern) return true; // a null brush paints nothing

    TBlitJob Job;
    Job.Target = Target;
    Job.Rop = R;
    Job.Source = &Source;
    Job.Pattern = HasPattern ? &Pattern : nullptr;
    Job.Key = Key;
    Job.Sampler.Stretch = SrcWidth != Width || SrcHeight != Height;
    Job.Sampler.ScaleX = static_cast<double>(SrcWidth) / Width;
    Job.Sampler.ScaleY = static_cast<double>(SrcHeight) / Height;
    Job.Sampler.SrcX0 = ToSurfaceCoord(SrcX, Source.OffsetX);
    Job.Sampler.SrcY0 = ToSurfaceCoord(SrcY, Source.OffsetY);
    Job.Sampler.X0 = X0;
    Job.Sampler.Y0 = Y0;
    ForEachClipPart(Clip, Box, [&Job](const RECT& Part) { Job.Part(Part); });
    Target->AddDirty(Box);
    return true;
}

} // namespace

bool PatBlt(HDC Dc, int X, int Y, int Width, int Height, DWORD Rop) {
    if (UsesSource(Index(Rop))) return false;
    return Blit(Dc, X, Y, Width, Height, nullptr, 0, 0, Width, Height, Rop);
}

bool BitBlt(HDC Dst, int X, int Y, int Width, int Height, HDC Src, int SrcX, int SrcY, DWORD Rop) {
    return Blit(Dst, X, Y, Width, Height, Src, SrcX, SrcY, Width, Height, Rop);
}

bool StretchBlt(HDC Dst, int X, int Y, int Width, int Height, HDC Src, int SrcX, int SrcY,
                int SrcWidth, int SrcHeight, DWORD Rop) {
    return Blit(Dst, X, Y, Width, Height, Src, SrcX, SrcY, SrcWidth, SrcHeight, Rop);
}

bool TransparentBlt(HDC Dst, int X, int Y, int Width, int Height, HDC Src, int SrcX, int SrcY,
                    int SrcWidth, int SrcHeight, COLORREF Transparent) {
    const std::uint32_t Key = PixelFromColor(Transparent);
    return Width >= 0 && Height >= 0 && SrcWidth >= 0 && SrcHeight >= 0 &&
           Blit(Dst, X, Y, Width, Height, Src, SrcX, SrcY, SrcWidth, SrcHeight, SRCCOPY, &Key);
}

} // namespace win

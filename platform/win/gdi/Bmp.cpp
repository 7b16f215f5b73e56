// Device-independent bitmaps (BMP files) in memory.

#include <array>
#include <bit>
#include <utility>
#include <vector>

#include "rtl/Exceptions.h"
#include "win/gdi/Images.h"

namespace win {

namespace {

// Converts between BMP or DIB bytes and Surface pixels of the form 0x00RRGGBB. ReadBmp takes a
// whole file and ReadDib a bare DIB; both end in ReadDibAt, which parses the header, checks it,
// reads the colour table and then decodes row by row. The order matters, because each step relies
// on header fields that the one before has filled in, checked or advanced. Input that is cut short
// or not supported raises EReadError through Invalid. WriteBmp goes the other way and produces
// uncompressed, bottom-up files of 24 or 32 bits per pixel.
constexpr std::uint32_t BI_RGB = 0;
constexpr std::uint32_t BI_BITFIELDS = 3;
constexpr int MaxSide = 32768;
constexpr std::size_t FileHeaderSize = 14;
constexpr std::size_t InfoHeaderSize = 40;

[[noreturn]] void Invalid() {
    throw vcl::EReadError("Bitmap image is not valid");
}

class TReader {
public:
    explicit TReader(std::span<const std::uint8_t> Data) : FData(Data) {}
    std::uint32_t U32(std::size_t At) const {
        Need(At, 4);
        // The top byte is widened to unsigned before the shift; as a promoted int, a value of 0x80
        // or more would be shifted into the sign bit.
        return FData[At] | (FData[At + 1] << 8) | (FData[At + 2] << 16) |
               (static_cast<std::uint32_t>(FData[At + 3]) << 24);
    }
    std::uint16_t U16(std::size_t At) const {
        Need(At, 2);
        return static_cast<std::uint16_t>(FData[At] | (FData[At + 1] << 8));
    }
    std::int32_t I32(std::size_t At) const { return static_cast<std::int32_t>(U32(At)); }
    const std::uint8_t* At(std::size_t Offset, std::size_t Count) const {
        Need(Offset, Count);
        return FData.data() + Offset;
    }
    std::size_t Size() const { return FData.size(); }

private:
    // Compares Count with the bytes left rather than testing At + Count, which could wrap for huge
    // offsets taken from the data. With 100 bytes, At 98 and Count 4, 4 > 2 raises the error.
    void Need(std::size_t At, std::size_t Count) const {
        if (At > FData.size() || Count > FData.size() - At) Invalid();
    }
    std::span<const std::uint8_t> FData;
};

// A channel mask of BI_BITFIELDS: where its bits are and how to widen them to 8.
struct TChannel {
    std::uint32_t Mask = 0;
    int Shift = 0;
    int Bits = 0;
    // Finds the position and width of a contiguous mask: 0x7C00 gives Shift 10 and Bits 5.
    explicit TChannel(std::uint32_t M) : Mask(M) {
        if (M) {
            Shift = std::countr_zero(M);
            Bits = std::popcount(M);
        }
    }
    // Scales the channel to 0..255 with rounding: for five bits Max is 31, so 16 becomes (4080 +
    // 15) / 31 = 132 and 31 becomes 255. An empty mask has to return early, since Max would be 0
    // and the division would fail. The product is 64 bits wide because a channel may have up to 32
    // bits.
    std::uint32_t Extract(std::uint32_t V) const {
        if (!Mask) return 0;
        const std::uint32_t C = (V & Mask) >> Shift;
        const std::uint32_t Max = Bits >= 32 ? 0xFFFFFFFFu : (1u << Bits) - 1;
        return static_cast<std::uint32_t>((static_cast<std::uint64_t>(C) * 255 + Max / 2) / Max);
    }
};

// What a DIB's header says about its pixels.
struct TDibHeader {
    std::int32_t Width = 0;
    std::int32_t Height = 0; // negative: the rows run top-down
    std::uint16_t BitCount = 0;
    std::uint32_t Compression = BI_RGB;
    std::uint32_t ColorsUsed = 0;
    std::size_t PaletteEntry = 4; // bytes per colour-table entry
    std::array<std::uint32_t, 3> Masks{};
    std::size_t TableStart = 0; // where the colour table (or the rows) start

    bool TopDown() const { return Height < 0; }
    // Widened before negation, because the smallest 32-bit height has no positive counterpart in
    // 32 bits.
    std::int64_t AbsHeight() const { return TopDown() ? -std::int64_t{Height} : Height; }
    bool Paletted() const { return BitCount == 1 || BitCount == 4 || BitCount == 8; }
};

// Reads a core (OS/2) or info header and its bit-field masks.
TDibHeader ReadDibHeader(const TReader& R, std::size_t Header) {
    const std::uint32_t HeaderSize = R.U32(Header);
    TDibHeader H;
    H.TableStart = Header + HeaderSize;
    // The 12-byte core header has 16-bit sizes and three-byte colour-table entries; its
    // Compression and ColorsUsed keep their defaults.
    if (HeaderSize == 12) {
        H.Width = R.U16(Header + 4);
        H.Height = static_cast<std::int16_t>(R.U16(Header + 6));
        H.BitCount = R.U16(Header + 10);
        H.PaletteEntry = 3;
    } else if (HeaderSize >= InfoHeaderSize) {
        H.Width = R.I32(Header + 4);
        H.Height = R.I32(Header + 8);
        H.BitCount = R.U16(Header + 14);
        H.Compression = R.U32(Header + 16);
        H.ColorsUsed = R.U32(Header + 32);
        if (H.Compression == BI_BITFIELDS) {
            // Headers of 52 bytes or more contain the masks at offset 40; shorter ones have them
            // right behind the header. With a 40-byte header at 14 the masks take bytes 54 to 65,
            // so the table start moves from 54 to 66.
            const std::size_t MaskAt = HeaderSize >= 52 ? Header + InfoHeaderSize : H.TableStart;
            for (std::size_t I = 0; I < 3; ++I)
                H.Masks[I] = R.U32(MaskAt + I * 4);
            if (HeaderSize == InfoHeaderSize) H.TableStart += 12;
        }
    } else {
        Invalid();
    }
    return H;
}

// Raises EReadError for a size or a format this reader does not take.
void CheckDibHeader(const TDibHeader& H) {
    // Has to pass before the sizes and BitCount are used: later code shifts by BitCount, narrows
    // the height to int and allocates a surface from both sides.
    if (H.Width <= 0 || H.AbsHeight() <= 0 || H.Width > MaxSide || H.AbsHeight() > MaxSide)
        Invalid();
    const bool Valid = H.Paletted() || H.BitCount == 24 ||
                       ((H.BitCount == 16 || H.BitCount == 32) &&
                        (H.Compression == BI_RGB || H.Compression == BI_BITFIELDS));
    if (!Valid || (H.Paletted() && H.Compression != BI_RGB) ||
        (H.BitCount == 24 && H.Compression != BI_RGB))
        Invalid();
}

// Reads the colour table of a paletted DIB and moves TableStart past it.
std::vector<std::uint32_t> ReadPalette(const TReader& R, TDibHeader& H) {
    std::vector<std::uint32_t> Palette;
    if (!H.Paletted()) return Palette;
    const std::uint32_t Max = 1u << H.BitCount;
    // A count of 0, or one larger than the depth allows, means a full table: at 4 bits per pixel,
    // 0 and 20 both give 16 entries, while 5 gives 5.
    const std::uint32_t Count = H.ColorsUsed == 0 || H.ColorsUsed > Max ? Max : H.ColorsUsed;
    const std::uint8_t* P = R.At(H.TableStart, Count * H.PaletteEntry);
    for (std::uint32_t I = 0; I < Count; ++I, P += H.PaletteEntry)
        Palette.push_back((static_cast<std::uint32_t>(P[2]) << 16) | (P[1] << 8) | P[0]);
    // ReadDibAt takes this position as the start of the rows when it gets no explicit offset.
    H.TableStart += Count * H.PaletteEntry;
    return Palette;
}

// Turns the pixels of one row into surface pixels.
class TPixelDecoder {
public:
    TPixelDecoder(const TDibHeader& H, std::vector<std::uint32_t> Palette)
        : FBitCount(H.BitCount), FPalette(std::move(Palette)), FRed(Mask(H, 0)), FGreen(Mask(H, 1)),
          FBlue(Mask(H, 2)) {}

    // Row must hold the full stride, as nothing is checked here; ReadDibAt has checked the whole
    // pixel block beforehand.
    std::uint32_t Pixel(const std::uint8_t* Row, int X) const {
        switch (FBitCount) {
        case 1:
        case 4:
        case 8: {
            const int PerByte = 8 / FBitCount;
            // The leftmost pixel sits in the highest bits. At 4 bits per pixel, X = 2 reads byte 1
            // with shift 4 and X = 3 reads the same byte with shift 0.
            const int Shift = 8 - FBitCount * (X % PerByte + 1);
            const std::uint32_t Index = (Row[X / PerByte] >> Shift) & ((1u << FBitCount) - 1);
            // A short colour table leaves some indices without an entry; they become black.
            return Index < FPalette.size() ? FPalette[Index] : 0;
        }
        case 24:
            return (static_cast<std::uint32_t>(Row[X * 3 + 2]) << 16) | (Row[X * 3 + 1] << 8) |
                   Row[X * 3];
        default: {
            const std::uint32_t Raw =
                FBitCount == 16 ? static_cast<std::uint32_t>(Row[X * 2] | (Row[X * 2 + 1] << 8))
                                : (Row[X * 4] | (Row[X * 4 + 1] << 8) | (Row[X * 4 + 2] << 16) |
                                   (static_cast<std::uint32_t>(Row[X * 4 + 3]) << 24));
            return (FRed.Extract(Raw) << 16) | (FGreen.Extract(Raw) << 8) | FBlue.Extract(Raw);
        }
        }
    }

private:
    // The masks of 16 and 32 bits per pixel without bit fields are the defaults.
    static std::uint32_t Mask(const TDibHeader& H, std::size_t Channel) {
        if (H.Compression == BI_BITFIELDS) return H.Masks[Channel];
        static constexpr std::array<std::uint32_t, 3> Mask16{0x7C00, 0x03E0, 0x001F};
        static constexpr std::array<std::uint32_t, 3> Mask32{0xFF0000, 0x00FF00, 0x0000FF};
        if (H.BitCount == 16) return Mask16[Channel];
        if (H.BitCount == 32) return Mask32[Channel];
        // Reached for paletted and 24-bit images, whose masks are all zero and which Pixel decodes
        // without the channels.
        return H.Masks[Channel];
    }

    int FBitCount;
    std::vector<std::uint32_t> FPalette;
    TChannel FRed, FGreen, FBlue;
};

// Reads the DIB whose header starts at Header; Bits is where the pixel rows
// start, or 0 for "right after the colour table".
Surface ReadDibAt(const TReader& R, std::size_t Header, std::size_t Bits) {
    TDibHeader H = ReadDibHeader(R, Header);
    CheckDibHeader(H);
    // ReadPalette also advances H.TableStart, so this has to come before the row position is
    // worked out below.
    const TPixelDecoder Decoder(H, ReadPalette(R, H));
    // Rows are padded to whole 32-bit units: 5 pixels of 24 bits are 120 bits, giving 151 / 32 = 4
    // units, or 16 bytes.
    const std::size_t Stride = ((static_cast<std::size_t>(H.Width) * H.BitCount + 31) / 32) * 4;
    // One check covers every row, which lets the loop below use plain pointers.
    const std::uint8_t* Rows = R.At(Bits ? Bits : H.TableStart, Stride * H.AbsHeight());
    Surface Result(H.Width, static_cast<int>(H.AbsHeight()));
    for (int Y = 0; Y < Result.Height(); ++Y) {
        // Unless the height was negative, the first stored row is the bottom one: in an image 10
        // rows high, Y = 0 reads stored row 9.
        const std::uint8_t* Src = Rows + Stride * (H.TopDown() ? Y : Result.Height() - 1 - Y);
        std::uint32_t* Dst = Result.Row(Y);
        for (int X = 0; X < H.Width; ++X)
            Dst[X] = Decoder.Pixel(Src, X);
    }
    Result.TakeDirty();
    return Result;
}

// Stores the low 16 bits, low byte first whatever the host's byte order. Out must already be large
// enough.
void Put16(std::vector<std::uint8_t>& Out, std::size_t At, std::uint32_t V) {
    Out[At] = static_cast<std::uint8_t>(V);
    Out[At + 1] = static_cast<std::uint8_t>(V >> 8);
}

void Put32(std::vector<std::uint8_t>& Out, std::size_t At, std::uint32_t V) {
    Put16(Out, At, V & 0xFFFF);
    Put16(Out, At + 2, V >> 16);
}

} // namespace

Surface ReadBmp(std::span<const std::uint8_t> Data) {
    TReader R(Data);
    // The size is tested first so that the signature bytes exist; 12 is the smallest header
    // ReadDibHeader accepts.
    if (Data.size() < FileHeaderSize + 12 || Data[0] != 'B' || Data[1] != 'M') Invalid();
    const std::uint32_t Bits = R.U32(10);
    // Also keeps 0 out, which ReadDibAt would take as "right after the colour table".
    if (Bits < FileHeaderSize + 12) Invalid();
    return ReadDibAt(R, FileHeaderSize, Bits);
}

Surface ReadDib(std::span<const std::uint8_t> Data) {
    return ReadDibAt(TReader(Data), 0, 0);
}

std::vector<std::uint8_t> WriteBmp(const Surface& Pixels, int BitsPerPixel) {
    if (BitsPerPixel != 24 && BitsPerPixel != 32)
        throw vcl::EInvalidOperation("Unsupported bitmap format: " + std::to_string(BitsPerPixel) +
                                     " bits per pixel");
    if (Pixels.IsEmpty()) throw vcl::EInvalidOperation("Cannot write an empty bitmap");
    const int W = Pixels.Width();
    const int H = Pixels.Height();
    const std::size_t Stride = ((static_cast<std::size_t>(W) * BitsPerPixel + 31) / 32) * 4;
    const std::size_t Offset = FileHeaderSize + InfoHeaderSize;
    // Zero filling supplies the row padding and the header fields not set below. A 3 x 2 image at
    // 24 bits has a stride of 12 and takes 54 + 24 = 78 bytes.
    std::vector<std::uint8_t> Out(Offset + Stride * H, 0);
    Out[0] = 'B';
    Out[1] = 'M';
    Put32(Out, 2, static_cast<std::uint32_t>(Out.size()));
    Put32(Out, 10, static_cast<std::uint32_t>(Offset));
    Put32(Out, 14, InfoHeaderSize);
    Put32(Out, 18, static_cast<std::uint32_t>(W));
    Put32(Out, 22, static_cast<std::uint32_t>(H));
    Put16(Out, 26, 1);
    Put16(Out, 28, static_cast<std::uint32_t>(BitsPerPixel));
    Put32(Out, 30, BI_RGB);
    Put32(Out, 34, static_cast<std::uint32_t>(Stride * H));
    Put32(Out, 38, 3780); // 96 dots per inch
    Put32(Out, 42, 3780);
    for (int Y = 0; Y < H; ++Y) {
        // The positive height in the header announces bottom-up rows, so the last surface row is
        // written first.
        const std::uint32_t* Src = Pixels.Row(H - 1 - Y);
        // Computed afresh for each row, which steps over the padding of the row before.
        std::uint8_t* Dst = Out.data() + Offset + Stride * Y;
        for (int X = 0; X < W; ++X) {
            *Dst++ = static_cast<std::uint8_t>(Src[X]);
            *Dst++ = static_cast<std::uint8_t>(Src[X] >> 8);
            *Dst++ = static_cast<std::uint8_t>(Src[X] >> 16);
            if (BitsPerPixel == 32) *Dst++ = 0;
        }
    }
    return Out;
}

} // namespace win

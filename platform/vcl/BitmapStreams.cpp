/*
 * Reads and writes the picture as BMP data, bare or behind a 4-byte size. LoadFromStream and
 * ReadData find the length differently, then share LoadFromBytes, which decodes, replaces the
 * handle and keeps the bytes in FImage. SaveToStream writes FImage, filling it first if needed,
 * and WriteData wraps that output.
 */
#include "vcl/Bitmap.h"

#include <algorithm>
#include <cstring>
#include <span>

#include "rtl/Exceptions.h"
#include "win/gdi/Images.h"
#include "win/gdi/Objects.h"

namespace vcl {

namespace {

[[noreturn]] void InvalidBitmap() {
    throw EInvalidGraphic("Bitmap image is not valid");
}

// The pixel format a BMP file declares (its bits per pixel).
TPixelFormat PixelFormatOf(std::span<const std::uint8_t> File) {
    constexpr std::size_t FileHeader = 14;
    // These 30 bytes reach just past the later place read below, bytes 28 and 29.
    if (File.size() < FileHeader + 16) return pfDevice;
    std::uint32_t InfoSize = 0;
    std::memcpy(&InfoSize, File.data() + FileHeader, 4);
    // A 12-byte core header has its bit count at 14 + 10 = 24; a 40-byte header has it at 14 + 14
    // = 28.
    const std::size_t BitsAt = FileHeader + (InfoSize == 12 ? 10 : 14);
    const int Bits = File[BitsAt] | (File[BitsAt + 1] << 8);
    switch (Bits) {
    case 1:
        return pf1bit;
    case 4:
        return pf4bit;
    case 8:
        return pf8bit;
    case 16:
        return pf16bit;
    case 24:
        return pf24bit;
    case 32:
        return pf32bit;
    default:
        return pfCustom;
    }
}

} // namespace

void TBitmap::LoadFromStream(TStream& Stream) {
    const std::int64_t Count = Stream.Size() - Stream.Position();
    // A position past the end counts as no data, which empties the bitmap.
    std::vector<std::uint8_t> Bytes(static_cast<std::size_t>(std::max<std::int64_t>(Count, 0)));
    Stream.ReadBuffer(Bytes.data(), std::int64_t(Bytes.size()));
    LoadFromBytes(std::move(Bytes));
}

void TBitmap::LoadFromBytes(std::vector<std::uint8_t> Bytes) {
    if (Bytes.empty()) {
        ReplaceHandle(nullptr, 0, 0);
        FImage.clear();
        Changed();
        return;
    }
    win::Surface Pixels;
    try {
        Pixels = win::ReadBmp(Bytes);
    } catch (const EReadError&) {
        InvalidBitmap();
    }
    win::HBITMAP Loaded;
    if (!Pixels.IsEmpty()) {
        Loaded = win::CreateBitmapFromSurface(Pixels);
        if (!Loaded) throw EOutOfResources("Out of system resources");
    }
    ReplaceHandle(Loaded, Pixels.Width(), Pixels.Height());
    FPixelFormat = PixelFormatOf(Bytes);
    // Moved only now, since PixelFormatOf still reads the bytes.
    FImage = std::move(Bytes);
    Changed();
}

void TBitmap::SaveToStream(TStream& Stream) {
    if (FImage.empty() && Empty()) return;
    // The encoded bytes stay cached, so saving an unchanged picture again does not encode it
    // twice.
    if (FImage.empty())
        FImage = win::WriteBmp(*win::GetBitmapSurface(FHandle), FPixelFormat == pf32bit ? 32 : 24);
    Stream.WriteBuffer(FImage.data(), std::int64_t(FImage.size()));
}

void TBitmap::ReadData(TStream& Stream) {
    std::uint8_t SizeBytes[4];
    Stream.ReadBuffer(SizeBytes, 4);
    const std::int32_t Size =
        std::int32_t(std::uint32_t(SizeBytes[0]) | std::uint32_t(SizeBytes[1]) << 8 |
                     std::uint32_t(SizeBytes[2]) << 16 | std::uint32_t(SizeBytes[3]) << 24);
    // Checked before allocating, so a bad size cannot ask for more than the stream holds. Size
    // bytes 54, 1, 0, 0 mean 54 + 256 = 310.
    if (Size < 0 || Size > Stream.Size() - Stream.Position()) InvalidBitmap();
    std::vector<std::uint8_t> Bytes(static_cast<std::size_t>(Size));
    Stream.ReadBuffer(Bytes.data(), Size);
    LoadFromBytes(std::move(Bytes));
}

void TBitmap::WriteData(TStream& Stream) {
    // The size goes before the data, so the image is saved to memory first. An empty bitmap gives
    // size 0, which ReadData turns back into an empty bitmap.
    TMemoryStream Image;
    SaveToStream(Image);
    const auto Size = static_cast<std::uint32_t>(Image.Size());
    const std::uint8_t SizeBytes[4] = {std::uint8_t(Size), std::uint8_t(Size >> 8),
                                       std::uint8_t(Size >> 16), std::uint8_t(Size >> 24)};
    Stream.WriteBuffer(SizeBytes, 4);
    Stream.WriteBuffer(Image.Memory(), Image.Size());
}

} // namespace vcl

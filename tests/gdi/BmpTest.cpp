/*
 * Checks the BMP and DIB reader and writer entirely in memory. A small surface is written and read
 * back to show that the two agree, while files assembled byte by byte cover the palette, 16-bit
 * and top-down forms. Damaged copies of a good file then have to raise one exception type with one
 * fixed message.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "rtl/Exceptions.h"
#include "win/gdi/Images.h"

namespace {

using namespace win;

// Gives all 15 pixels different colours, so swapped rows or columns show up in a comparison. The
// largest parts are 4 * 50 = 200 and 2 * 100 = 200, so none spills into the next channel.
Surface Sample() {
    Surface S(5, 3);
    for (int Y = 0; Y < 3; ++Y)
        for (int X = 0; X < 5; ++X)
            S.SetPixel(X, Y, static_cast<std::uint32_t>((X * 50) << 16 | (Y * 100) << 8 | (X + Y)));
    S.TakeDirty();
    return S;
}

TEST(BmpTest, RoundTrip) {
    const Surface S = Sample();
    for (int Bits : {24, 32}) {
        SCOPED_TRACE(Bits);
        const std::vector<std::uint8_t> File = WriteBmp(S, Bits);
        // 5 pixels of 3 bytes are 15, padded to 16 per row.
        EXPECT_EQ(File.size(), 54u + (Bits == 24 ? 16u : 20u) * 3);
        EXPECT_TRUE(ReadBmp(File) == S);
        // The same bits without the file header are a DIB.
        EXPECT_TRUE(ReadDib(std::span(File).subspan(14)) == S);
    }
    EXPECT_THROW(WriteBmp(S, 8), vcl::EInvalidOperation);
}

// Builds a BMP file: BITMAPINFOHEADER, palette, rows as given (already padded).
std::vector<std::uint8_t> MakeBmp(int Width, int Height, int Bits,
                                  const std::vector<std::uint32_t>& Palette,
                                  const std::vector<std::uint8_t>& Rows) {
    std::vector<std::uint8_t> F(54 + Palette.size() * 4 + Rows.size());
    // Stores the low N bytes of V, lowest first. A negative height keeps its bits through the
    // unsigned cast, so -1 is stored as FF FF FF FF.
    auto Put = [&](std::size_t At, std::uint32_t V, int N) {
        for (int I = 0; I < N; ++I)
            F[At + I] = static_cast<std::uint8_t>(V >> (8 * I));
    };
    F[0] = 'B';
    F[1] = 'M';
    Put(2, static_cast<std::uint32_t>(F.size()), 4);
    Put(10, static_cast<std::uint32_t>(54 + Palette.size() * 4), 4);
    Put(14, 40, 4);
    Put(18, static_cast<std::uint32_t>(Width), 4);
    Put(22, static_cast<std::uint32_t>(Height), 4);
    Put(26, 1, 2);
    Put(28, static_cast<std::uint32_t>(Bits), 2);
    // In a BMP header a count of 0 stands for the full palette of the depth, so a four-entry
    // palette has to state its size here.
    Put(46, static_cast<std::uint32_t>(Palette.size()), 4);
    for (std::size_t I = 0; I < Palette.size(); ++I)
        Put(54 + I * 4, Palette[I], 4);
    std::memcpy(F.data() + 54 + Palette.size() * 4, Rows.data(), Rows.size());
    return F;
}

TEST(BmpTest, ReadsPalettedFormats) {
    const std::vector<std::uint32_t> Palette = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF};
    struct TCase {
        int Bits;
        std::vector<std::uint8_t> Rows; // bottom row first, 4-byte aligned
    } Cases[] = {
        // 1 bit: bottom row 1 0 1, top row 0 1 0
        {1, {0xA0, 0, 0, 0, 0x40, 0, 0, 0}},
        // 4 bits: bottom row 1 0 1, top row 0 1 0
        {4, {0x10, 0x10, 0, 0, 0x01, 0x00, 0, 0}},
        // 8 bits
        {8, {1, 0, 1, 0, 0, 1, 0, 0}},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Bits);
        // A row of 3 pixels fits into 4 bytes at each of these depths, so the first four bytes are
        // row Y = 1 and the next four row Y = 0.
        const Surface S = ReadBmp(MakeBmp(3, 2, C.Bits, Palette, C.Rows));
        ASSERT_EQ(S.Width(), 3);
        ASSERT_EQ(S.Height(), 2);
        EXPECT_EQ(S.Pixel(0, 0), 0u);
        EXPECT_EQ(S.Pixel(1, 0), 0xFF0000u); // palette entries are BGRX = 0x00RRGGBB
        EXPECT_EQ(S.Pixel(0, 1), 0xFF0000u);
        EXPECT_EQ(S.Pixel(1, 1), 0u);
        EXPECT_EQ(S.Pixel(2, 1), 0xFF0000u);
    }
}

TEST(BmpTest, TopDownAndSixteenBit) {
    // A top-down 16-bit (5-5-5) bitmap: one row, red then blue.
    std::vector<std::uint8_t> File = MakeBmp(2, -1, 16, {}, {0x00, 0x7C, 0x1F, 0x00});
    // The two pixels are the words 0x7C00 and 0x001F. A full 5-bit channel of 31 has to become
    // 255, where a plain shift by 3 would give 248.
    const Surface S = ReadBmp(File);
    EXPECT_EQ(S.Pixel(0, 0), 0xFF0000u);
    EXPECT_EQ(S.Pixel(1, 0), 0x0000FFu);
}

TEST(BmpTest, InvalidDataRaisesReadError) {
    const std::vector<std::uint8_t> Good = WriteBmp(Sample(), 24);
    std::vector<std::vector<std::uint8_t>> Bad;
    Bad.push_back({});
    Bad.push_back({'B', 'M'});
    Bad.push_back(std::vector<std::uint8_t>(Good.begin(), Good.end() - 1)); // truncated rows
    auto WithByte = [&](std::size_t At, std::uint8_t V) {
        std::vector<std::uint8_t> B = Good;
        B[At] = V;
        return B;
    };
    Bad.push_back(WithByte(0, 'X'));   // no signature
    Bad.push_back(WithByte(28, 7));    // 7 bits per pixel
    Bad.push_back(WithByte(30, 1));    // RLE8 compression
    Bad.push_back(WithByte(18, 0));    // width 0 (the low byte of 5)
    Bad.push_back(WithByte(14, 20));   // unknown header size
    Bad.push_back(WithByte(25, 0x80)); // height -2^31 + 3
    for (std::size_t I = 0; I < Bad.size(); ++I) {
        SCOPED_TRACE(I);
        // Only EReadError is caught: another exception leaves the loop and fails the test, while a
        // missing one is recorded and the remaining cases still run.
        try {
            ReadBmp(Bad[I]);
            ADD_FAILURE() << "no exception";
        } catch (const vcl::EReadError& E) {
            EXPECT_EQ(E.Message(), "Bitmap image is not valid");
        }
    }
}

} // namespace

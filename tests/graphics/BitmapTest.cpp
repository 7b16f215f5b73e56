/*
 * Checks how a bitmap is saved, loaded, resized, copied and handed over. Paint supplies a 5 x 3
 * picture that the tests send through streams, files or Assign and then compare pixel by pixel. A
 * loaded bitmap that has not been drawn on must give back the very bytes it came from, whereas a
 * drawn one is encoded from its pixels. Streams are rewound before reading, because writing leaves
 * their position at the end.
 */
#include "GraphicsTestUtil.h"

#include <cstring>
#include <vector>

#include "rtl/Streams.h"

namespace {

using namespace graphicstest;

class BitmapTest : public TLeakCheckedTest {
protected:
    // A small picture with a distinct colour in every corner.
    static void Paint(TBitmap& Bitmap) {
        // The size comes first, since the canvas of an empty bitmap draws nowhere. With four
        // different corners, a picture that is mirrored or upside down cannot pass for the
        // original.
        Bitmap.SetSize(5, 3);
        Bitmap.Canvas()->Brush()->SetColor(clTeal);
        Bitmap.Canvas()->FillRect({0, 0, 5, 3});
        Bitmap.Canvas()->SetPixels(0, 0, clRed);
        Bitmap.Canvas()->SetPixels(4, 0, clLime);
        Bitmap.Canvas()->SetPixels(0, 2, clBlue);
        // The three bytes all differ, so swapped colour channels would show: red is 0x56, green
        // 0x34 and blue 0x12.
        Bitmap.Canvas()->SetPixels(4, 2, TColor(0x123456));
    }
};

TEST_F(BitmapTest, RoundTripsThroughAStreamAsABmpFile) {
    TBitmap Original;
    Paint(Original);
    TMemoryStream Stream;
    Original.SaveToStream(Stream);
    // Makes sure the two signature bytes exist before they are compared.
    ASSERT_GT(Stream.Size(), 2);
    EXPECT_EQ(std::memcmp(Stream.Memory(), "BM", 2), 0);

    Stream.SetPosition(0);
    TBitmap Loaded;
    Loaded.LoadFromStream(Stream);
    EXPECT_EQ(Loaded.Width(), 5);
    EXPECT_EQ(Loaded.Height(), 3);
    EXPECT_TRUE(SamePixels(Loaded, Original));
    EXPECT_EQ(Loaded.PixelFormat(), pf24bit);

    // Saved again unchanged, the same bytes come out; once drawn on, the new picture.
    TMemoryStream Again;
    Loaded.SaveToStream(Again);
    ASSERT_EQ(Again.Size(), Stream.Size());
    EXPECT_EQ(std::memcmp(Again.Memory(), Stream.Memory(), std::size_t(Stream.Size())), 0);
    // From here the bytes that were loaded no longer describe the picture, so saving must not
    // repeat them.
    Loaded.Canvas()->SetPixels(2, 1, clYellow);
    TMemoryStream Changed;
    Loaded.SaveToStream(Changed);
    Changed.SetPosition(0);
    TBitmap Reloaded;
    Reloaded.LoadFromStream(Changed);
    EXPECT_EQ(Reloaded.PixelColor(2, 1), clYellow);
}

// A 2 x 2 bitmap of 16 colours, as glyphs in form streams are: bottom-up rows
// of two 4-bit pixels padded to 4 bytes, palette index 1 red, 2 blue, 0 black.
std::vector<std::uint8_t> SixteenColourBmp() {
    // The headers take 14 + 40 = 54 bytes and the palette 16 x 4 = 64, so the pixels start at 118;
    // two rows of 4 bytes bring the file to 126. All multi-byte fields are little-endian.
    std::vector<std::uint8_t> File = {
        'B', 'M', 126, 0, 0, 0, 0, 0, 0, 0, 118, 0, 0, 0, 40, 0, 0, 0, 2, 0,  0, 0, 2, 0, 0, 0, 1,
        0,   4,   0,   0, 0, 0, 0, 8, 0, 0, 0,   0, 0, 0, 0,  0, 0, 0, 0, 16, 0, 0, 0, 0, 0, 0, 0};
    for (int I = 0; I < 16; ++I) {
        // Palette entries are stored as blue, green, red and a spare byte, so 255 in the first
        // place makes index 2 blue and in the third makes index 1 red.
        const std::uint8_t Entry[4] = {std::uint8_t(I == 2 ? 255 : 0), 0,
                                       std::uint8_t(I == 1 ? 255 : 0), 0};
        File.insert(File.end(), Entry, Entry + 4);
    }
    // The high half of a byte is the left pixel: 0x12 is red then blue at the bottom, 0x21 is blue
    // then red at the top.
    const std::uint8_t Rows[8] = {0x12, 0, 0, 0, 0x21, 0, 0, 0}; // bottom row first
    File.insert(File.end(), Rows, Rows + 8);
    return File;
}

TEST_F(BitmapTest, ABitmapLoadedAndUnchangedIsWrittenBackByteForByte) {
    const std::vector<std::uint8_t> File = SixteenColourBmp();
    ASSERT_EQ(File.size(), 126u);
    TMemoryStream Stream;
    Stream.WriteBuffer(File.data(), std::int64_t(File.size()));
    Stream.SetPosition(0);
    TBitmap Glyph;
    Glyph.LoadFromStream(Stream);
    EXPECT_EQ(Glyph.PixelFormat(), pf4bit);
    EXPECT_EQ(Picture(Glyph, {0, 0, 2, 2}, clBlue), "#.\n.#\n");
    EXPECT_EQ(Picture(Glyph, {0, 0, 2, 2}, clRed), ".#\n#.\n");
    // Reading pixels and drawing the glyph elsewhere leave it unchanged.
    (void)Glyph.Canvas()->Pixels(0, 0);
    TBitmap Target(4, 4);
    Target.Canvas()->Draw(0, 0, &Glyph);
    TMemoryStream Saved;
    Glyph.SaveToStream(Saved);
    // Comparing size and content shows that the 4-bit form and its palette were kept; writing the
    // file anew as 24-bit would fail here.
    ASSERT_EQ(Saved.Size(), 126);
    EXPECT_EQ(std::memcmp(Saved.Memory(), File.data(), File.size()), 0);
}

TEST_F(BitmapTest, FormStreamDataIsASizeThenTheBmpFile) {
    TBitmap Original;
    Paint(Original);
    TMemoryStream Data;
    Original.WriteData(Data);
    // More than the 4-byte size and the two signature bytes, all of which are read below.
    ASSERT_GT(Data.Size(), 6);
    std::int32_t Size = 0;
    std::memcpy(&Size, Data.Memory(), 4);
    EXPECT_EQ(Size, Data.Size() - 4);
    EXPECT_EQ(std::memcmp(Data.Memory() + 4, "BM", 2), 0);

    Data.SetPosition(0);
    TBitmap Loaded;
    Loaded.ReadData(Data);
    EXPECT_TRUE(SamePixels(Loaded, Original));
    // Reading stops exactly at the end of the counted data, so whatever follows in a form stream
    // would be read from the right place.
    EXPECT_EQ(Data.Position(), Data.Size());

    // An empty bitmap is a size of 0.
    TBitmap Empty;
    TMemoryStream EmptyData;
    Empty.WriteData(EmptyData);
    EXPECT_EQ(EmptyData.Size(), 4);
    EmptyData.SetPosition(0);
    // Loaded still holds the picture from above, so a size of 0 has to clear it and not merely be
    // skipped.
    Loaded.ReadData(EmptyData);
    EXPECT_TRUE(Loaded.Empty());
}

TEST_F(BitmapTest, InvalidDataIsRefusedAndLeavesTheBitmapAsItWas) {
    TBitmap Bitmap;
    Paint(Bitmap);
    TBitmap Before;
    Before.Assign(&Bitmap);
    TMemoryStream Garbage;
    // The signature is right and the rest is not, so looking at the first two bytes alone would
    // not be enough to refuse it.
    Garbage.WriteBuffer("BMnot a bitmap at all", 21);
    Garbage.SetPosition(0);
    EXPECT_THROW(Bitmap.LoadFromStream(Garbage), EInvalidGraphic);
    EXPECT_TRUE(SamePixels(Bitmap, Before));

    // A size beyond the data, or a negative one.
    for (const std::int32_t Size : {100, -1}) {
        TMemoryStream Data;
        Data.WriteBuffer(&Size, 4);
        Data.WriteBuffer("BM", 2);
        Data.SetPosition(0);
        EXPECT_THROW(Bitmap.ReadData(Data), EInvalidGraphic) << Size;
    }
    EXPECT_TRUE(SamePixels(Bitmap, Before));
    TMemoryStream Short;
    Short.WriteBuffer("\x01", 1);
    Short.SetPosition(0);
    // One byte cannot hold the 4-byte size, so the failure is the stream's read error and not an
    // invalid graphic.
    EXPECT_THROW(Bitmap.ReadData(Short), EReadError);
}

TEST_F(BitmapTest, RoundTripsThroughAFile) {
    const std::string Path = std::string(FD_TEST_TMP_DIR) + "/bitmap-roundtrip.bmp";
    TBitmap Original;
    Paint(Original);
    Original.SaveToFile(Path);
    TBitmap Loaded;
    Loaded.LoadFromFile(Path);
    EXPECT_TRUE(SamePixels(Loaded, Original));
    EXPECT_THROW(Loaded.LoadFromFile(std::string(FD_TEST_TMP_DIR) + "/no-such-file.bmp"),
                 EFOpenError);
}

TEST_F(BitmapTest, ResizingKeepsWhatStillFits) {
    TBitmap Bitmap;
    Paint(Bitmap);
    // The height stays 3, so the left corners survive while both right ones are cut off.
    Bitmap.SetWidth(2);
    EXPECT_EQ(Bitmap.Width(), 2);
    EXPECT_EQ(Bitmap.PixelColor(0, 0), clRed);
    EXPECT_EQ(Bitmap.PixelColor(0, 2), clBlue);
    Bitmap.SetSize(4, 4);
    EXPECT_EQ(Bitmap.PixelColor(0, 0), clRed);
    // This pixel lies outside the 2 x 3 picture that was kept, and newly gained area is white.
    EXPECT_EQ(Bitmap.PixelColor(3, 3), clWhite);
    EXPECT_THROW(Bitmap.SetSize(-1, 4), EInvalidGraphicOperation);
    // One zero dimension is enough to make the bitmap empty, and its handle is given up as well.
    Bitmap.SetSize(0, 4);
    EXPECT_TRUE(Bitmap.Empty());
    EXPECT_FALSE(Bitmap.HandleAllocated());
    // An empty bitmap draws nothing and its canvas draws nowhere.
    TBitmap Target(4, 4);
    Target.Canvas()->Draw(0, 0, &Bitmap);
    Bitmap.Canvas()->FillRect({0, 0, 4, 4});
}

TEST_F(BitmapTest, TransparentColourFollowsTheBottomLeftPixelUntilFixed) {
    TBitmap Bitmap;
    Paint(Bitmap);
    EXPECT_EQ(Bitmap.TransparentMode(), tmAuto);
    // The picture is 3 high, so the pixel in question is (0, 2), painted blue. It is looked up at
    // each query, which is why repainting it below changes the answer.
    EXPECT_EQ(Bitmap.TransparentColor(), clBlue);
    Bitmap.Canvas()->SetPixels(0, 2, clMaroon);
    EXPECT_EQ(Bitmap.TransparentColor(), clMaroon);
    // Setting a colour also switches the mode to fixed, so the corner pixel stops mattering until
    // the mode is set back.
    Bitmap.SetTransparentColor(clTeal);
    EXPECT_EQ(Bitmap.TransparentMode(), tmFixed);
    EXPECT_EQ(Bitmap.TransparentColor(), clTeal);
    Bitmap.SetTransparentMode(tmAuto);
    EXPECT_EQ(Bitmap.TransparentColor(), clMaroon);
}

TEST_F(BitmapTest, AssignCopiesThePictureAndHandleOwnershipMoves) {
    TBitmap Original;
    Paint(Original);
    Original.SetTransparent(true);
    TBitmap Copy;
    Copy.Assign(&Original);
    EXPECT_TRUE(SamePixels(Copy, Original));
    EXPECT_TRUE(Copy.Transparent());
    // Drawing on the copy must not reach the original, whether or not the two shared pixels until
    // now.
    Copy.Canvas()->SetPixels(0, 0, clBlack);
    EXPECT_EQ(Original.PixelColor(0, 0), clRed);
    Copy.Assign(nullptr);
    EXPECT_TRUE(Copy.Empty());
    TFont NotAGraphic;
    EXPECT_THROW(Copy.Assign(&NotAGraphic), EConvertError);

    // Releasing leaves Original empty and the caller owning the handle. SetHandle passes that
    // ownership to Copy, so the handle keeps exactly one owner; used without a new owner, it would
    // leak.
    const win::HBITMAP Handle = Original.ReleaseHandle();
    EXPECT_TRUE(Original.Empty());
    Copy.SetHandle(Handle);
    EXPECT_EQ(Copy.Width(), 5);
    EXPECT_EQ(Copy.PixelColor(4, 0), clLime);
}

} // namespace

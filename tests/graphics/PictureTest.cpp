#include "GraphicsTestUtil.h"

#include <cstring>

#include "rtl/Streams.h"

namespace {

using namespace graphicstest;

class PictureTest : public TLeakCheckedTest {};

TEST_F(PictureTest, HoldsACopyOfItsGraphicAndReportsItsChanges) {
    TBitmap Source(3, 2);
    Source.Canvas()->SetPixels(1, 1, clRed);
    TPicture Picture;
    int Changes = 0;
    Picture.SetOnChange([&](TObject*) { ++Changes; });
    Picture.SetGraphic(&Source);
    EXPECT_EQ(Changes, 1);
    ASSERT_NE(Picture.Graphic(), &Source);
    EXPECT_EQ(Picture.Width(), 3);
    EXPECT_EQ(Picture.Bitmap()->PixelColor(1, 1), clRed);
    Picture.Bitmap()->Canvas()->SetPixels(0, 0, clBlue);
    EXPECT_EQ(Changes, 2);
    EXPECT_EQ(Source.PixelColor(0, 0), clWhite);

    TPicture Other;
    Other.Assign(&Picture);
    EXPECT_EQ(Other.Bitmap()->PixelColor(0, 0), clBlue);
    Other.Assign(nullptr);
    EXPECT_EQ(Other.Graphic(), nullptr);
    EXPECT_EQ(Other.Width(), 0);
    // Bitmap makes an empty bitmap when there is none.
    EXPECT_TRUE(Other.Bitmap()->Empty());
}

TEST_F(PictureTest, DataIsTheClassNameThenTheGraphicsData) {
    TPicture Picture;
    Picture.Bitmap()->SetSize(2, 2);
    Picture.Bitmap()->Canvas()->SetPixels(1, 0, clGreen);
    TMemoryStream Data;
    Picture.WriteData(Data);
    ASSERT_GT(Data.Size(), 8 + 4);
    EXPECT_EQ(Data.Memory()[0], 7);
    EXPECT_EQ(std::memcmp(Data.Memory() + 1, "TBitmap", 7), 0);

    Data.SetPosition(0);
    TPicture Read;
    Read.ReadData(Data);
    ASSERT_TRUE(Is<TBitmap>(Read.Graphic()));
    EXPECT_EQ(Read.Bitmap()->PixelColor(1, 0), clGreen);

    TMemoryStream Unknown;
    Unknown.WriteBuffer("\x04TGif", 5);
    Unknown.SetPosition(0);
    EXPECT_THROW(Read.ReadData(Unknown), EInvalidGraphic);
    EXPECT_TRUE(Is<TBitmap>(Read.Graphic()));
}

TEST_F(PictureTest, LoadsFilesByTheirExtension) {
    const std::string Path = std::string(FD_TEST_TMP_DIR) + "/picture.BMP";
    TBitmap Source(4, 3);
    Source.SaveToFile(Path);
    TPicture Picture;
    Picture.LoadFromFile(Path);
    EXPECT_EQ(Picture.Width(), 4);
    EXPECT_EQ(Picture.Height(), 3);
    try {
        Picture.LoadFromFile("image.xyz");
        ADD_FAILURE();
    } catch (const EInvalidGraphic& E) {
        EXPECT_EQ(E.Message(), "Unknown picture file extension (.xyz)");
    }
}

} // namespace

/*
 * Checks that a picture owns a copy of its graphic, passes on that graphic's changes, and survives
 * streams and files. Image data is followed at two levels: directly through WriteData and
 * ReadData, and as binary properties of a component written by TWriter and read by TReader. The
 * component test also converts the binary form to text, so the layout of the bytes can be checked
 * along with the pixels. Streams are shared between writing and reading, so their position has to
 * be set back to the start before each read.
 */
#include "GraphicsTestUtil.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "classes/ClassBuilder.h"
#include "classes/Component.h"
#include "classes/ObjectConversions.h"
#include "classes/Reader.h"
#include "classes/Writer.h"
#include "rtl/Streams.h"

namespace {

using namespace graphicstest;

class PictureTest : public TLeakCheckedTest {};

// A component with a bitmap and a picture as sub-object properties, as a
// speed button's Glyph and an image's Picture.
class TImageHolder : public TComponent {
    FD_CLASS(TImageHolder, TComponent)
public:
    explicit TImageHolder(TComponent* AOwner) : TComponent(AOwner) {}
    TBitmap* Glyph() const { return FGlyph.get(); }
    // Copies the contents into the bitmap the holder already owns. The caller keeps Value, and
    // pointers obtained from Glyph stay valid.
    void SetGlyph(TBitmap* Value) { FGlyph->Assign(Value); }
    TPicture* Picture() const { return FPicture.get(); }
    void SetPicture(TPicture* Value) { FPicture->Assign(Value); }
    // Publishes both sub-objects under the names that appear in the streamed text as Glyph.Data
    // and Picture.Data.
    static void DeclarePublished(TClassBuilder<TImageHolder>& c) {
        c.Prop("Glyph", &TImageHolder::Glyph, &TImageHolder::SetGlyph);
        c.Prop("Picture", &TImageHolder::Picture, &TImageHolder::SetPicture);
    }

private:
    // Both objects exist from construction on, so the getters do not return null and the setters
    // have something to assign into.
    std::unique_ptr<TBitmap> FGlyph = std::make_unique<TBitmap>();
    std::unique_ptr<TPicture> FPicture = std::make_unique<TPicture>();
};

// Converts a binary component stream to text. The position is reset before the conversion and
// again after it, so the caller can hand the same stream to a reader.
std::string AsText(TMemoryStream& Binary) {
    Binary.SetPosition(0);
    TStringStream Text;
    ObjectBinaryToText(Binary, Text);
    Binary.SetPosition(0);
    return Text.DataString();
}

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
    // Drawing on the picture's own bitmap must reach the picture's OnChange and leave the source
    // bitmap, still white here, untouched.
    Picture.Bitmap()->Canvas()->SetPixels(0, 0, clBlue);
    EXPECT_EQ(Changes, 2);
    EXPECT_EQ(Source.PixelColor(0, 0), clWhite);

    TPicture Other;
    Other.Assign(&Picture);
    EXPECT_EQ(Other.Bitmap()->PixelColor(0, 0), clBlue);
    // Assigning null drops the graphic, after which the width reads as 0.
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
    // The class name takes 8 bytes with its length byte and the size field 4, so anything beyond
    // 12 is image data.
    ASSERT_GT(Data.Size(), 8 + 4);
    EXPECT_EQ(Data.Memory()[0], 7);
    EXPECT_EQ(std::memcmp(Data.Memory() + 1, "TBitmap", 7), 0);

    Data.SetPosition(0);
    TPicture Read;
    Read.ReadData(Data);
    ASSERT_TRUE(Is<TBitmap>(Read.Graphic()));
    EXPECT_EQ(Read.Bitmap()->PixelColor(1, 0), clGreen);

    TMemoryStream Unknown;
    // A length byte of 4, then the four letters of a class name that is not a known graphic, 5
    // bytes in all.
    Unknown.WriteBuffer("\x04TGif", 5);
    Unknown.SetPosition(0);
    EXPECT_THROW(Read.ReadData(Unknown), EInvalidGraphic);
    // The failed read must leave the earlier graphic in place.
    EXPECT_TRUE(Is<TBitmap>(Read.Graphic()));
}

// Glyph.Data holds a 32-bit size then the BMP file, Picture.Data the class
// name then that; both are written only when there is an image, and read back
// into the same pixels.
TEST_F(PictureTest, GraphicsStreamTheirImageAsTheBinaryPropertyData) {
    TImageHolder Empty(nullptr);
    Empty.SetName("Holder");
    TMemoryStream Nothing;
    TWriter(Nothing, 1024).WriteRootComponent(&Empty);
    EXPECT_EQ(AsText(Nothing).find("Data"), std::string::npos);

    TImageHolder Source(nullptr);
    Source.SetName("Holder");
    Source.Glyph()->SetSize(5, 3);
    Scramble(*Source.Glyph());
    Source.Picture()->Bitmap()->SetSize(2, 2);
    Source.Picture()->Bitmap()->Canvas()->SetPixels(1, 1, clRed);
    TMemoryStream Binary;
    TWriter(Binary, 1024).WriteRootComponent(&Source);
    const std::string Text = AsText(Binary);
    EXPECT_NE(Text.find("Glyph.Data = {"), std::string::npos) << Text;
    // The hex is the length byte 07 followed by the ASCII codes of TBitmap.
    EXPECT_NE(Text.find("Picture.Data = {\n    07544269746D6170"), std::string::npos) << Text;

    // Saving the glyph on its own gives the BMP length that the size field must contain.
    TMemoryStream Glyph;
    Source.Glyph()->SaveToStream(Glyph);
    const std::size_t BmpSize = static_cast<std::size_t>(Glyph.Size());
    const std::size_t At = Text.find("Glyph.Data = {");
    char SizeHex[9];
    // The size is stored with its lowest byte first: 300, or 0x12C, would print as 2C010000. The
    // buffer holds eight digits and the terminator.
    std::snprintf(SizeHex, sizeof SizeHex, "%02X%02X%02X%02X", unsigned(BmpSize & 0xFF),
                  unsigned(BmpSize >> 8 & 0xFF), unsigned(BmpSize >> 16 & 0xFF),
                  unsigned(BmpSize >> 24));
    // The size has to be the first thing after the opening brace, once line breaks and indentation
    // are skipped. Comparing positions also rules out a match further into the image data.
    EXPECT_EQ(Text.find(SizeHex, At), Text.find_first_not_of("\n ", Text.find('{', At) + 1))
        << Text;

    TImageHolder Read(nullptr);
    // Reading starts at the beginning because AsText has rewound the stream.
    TReader(Binary, 1024).ReadRootComponent(&Read);
    EXPECT_TRUE(SamePixels(*Read.Glyph(), *Source.Glyph()));
    ASSERT_TRUE(Is<TBitmap>(Read.Picture()->Graphic()));
    EXPECT_EQ(Read.Picture()->Bitmap()->PixelColor(1, 1), clRed);
    EXPECT_TRUE(Read.Glyph()->Equals(*Source.Glyph()));
    // The glyph is 5 by 3 and the picture's bitmap 2 by 2, so they cannot be equal.
    EXPECT_FALSE(Read.Glyph()->Equals(*Read.Picture()->Bitmap()));
}

TEST_F(PictureTest, LoadsFilesByTheirExtension) {
    // The upper-case extension checks that file types are matched without regard to case.
    const std::string Path = std::string(FD_TEST_TMP_DIR) + "/picture.BMP";
    TBitmap Source(4, 3);
    Source.SaveToFile(Path);
    TPicture Picture;
    Picture.LoadFromFile(Path);
    EXPECT_EQ(Picture.Width(), 4);
    EXPECT_EQ(Picture.Height(), 3);
    try {
        // The test creates no such file; the error must be about the extension, not about a
        // missing file.
        Picture.LoadFromFile("image.xyz");
        ADD_FAILURE();
    } catch (const EInvalidGraphic& E) {
        EXPECT_EQ(E.Message(), "Unknown picture file extension (.xyz)");
    }
}

} // namespace

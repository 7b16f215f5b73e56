/*
 * Reaches the properties of fonts, pens and brushes by name through their type information, as
 * streaming code does. Reads are checked against the defaults of new objects, and writes must go
 * through the ordinary setters, with their conversions and change reports. The last test looks the
 * graphics classes up by name in the class registry.
 */
#include "GraphicsTestUtil.h"

#include "classes/ClassRegistry.h"
#include "classes/TypInfo.h"

namespace {

using namespace graphicstest;

TEST(PublishedProperties, OfTheFontComeInStreamingOrderWithTheirDefaults) {
    std::vector<std::string> Names;
    for (const TPropInfo* Prop : GetPropList(TFont::StaticClass()))
        Names.push_back(Prop->Name());
    // The expected order is alphabetical.
    EXPECT_EQ(Names, (std::vector<std::string>{"Charset", "Color", "Height", "Name", "Pitch",
                                               "Size", "Style"}));

    TFont Font;
    EXPECT_EQ(GetOrdProp(&Font, "Charset"), DEFAULT_CHARSET);
    EXPECT_EQ(GetOrdProp(&Font, "Color"), clWindowText);
    EXPECT_EQ(GetOrdProp(&Font, "Height"), -11);
    EXPECT_EQ(GetStrProp(&Font, "Name"), "MS Sans Serif");
    EXPECT_EQ(GetEnumProp(&Font, "Pitch"), "fpDefault");
    EXPECT_EQ(GetOrdProp(&Font, "Size"), 8);
    EXPECT_EQ(GetSetProp(&Font, "Style", true), "[]");

    // What the writer leaves out: the defaults, and Size always.
    for (const char* Name : {"Charset", "Color", "Pitch", "Style"})
        EXPECT_TRUE(IsDefaultPropValue(&Font, GetPropInfo(&Font, Name))) << Name;
    // Height declares no default, so it does not count as one even at its initial -11.
    EXPECT_FALSE(GetPropInfo(&Font, "Height")->HasDefault());
    // Size is another view of Height, so storing it as well would record the same value twice.
    EXPECT_FALSE(IsStoredProp(&Font, GetPropInfo(&Font, "Size")));
    // The property must carry this exact type, because the identifier maps are looked up by it.
    EXPECT_EQ(GetPropInfo(&Font, "Color")->PropType(), TypeInfoColor());
    EXPECT_EQ(GetPropInfo(&Font, "Charset")->PropType(), TypeInfoFontCharset());
}

TEST(PublishedProperties, WrittenByNameReachTheFont) {
    TFont Font;
    int Changes = 0;
    Font.SetOnChange([&](TObject*) { ++Changes; });
    SetOrdProp(&Font, "Size", 10);
    // 10 points at 96 pixels per inch are 13.33 pixels, rounded to 13 and stored as negative.
    EXPECT_EQ(Font.Height(), -13);
    SetSetProp(&Font, "Style", "[fsBold,fsUnderline]");
    EXPECT_TRUE(Font.Style().Contains(fsBold));
    EXPECT_TRUE(Font.Style().Contains(fsUnderline));
    SetStrProp(&Font, "Name", "Tahoma");
    SetOrdProp(&Font, "Color", clRed);
    EXPECT_EQ(Font.Name(), "Tahoma");
    EXPECT_EQ(Font.Color(), clRed);
    // One report for each of the four writes: size, style, name and colour.
    EXPECT_EQ(Changes, 4);
    // An unknown enumeration name is refused with an exception.
    EXPECT_THROW(SetEnumProp(&Font, "Pitch", "fpWobbly"), EPropertyConvertError);
}

TEST(PublishedProperties, OfPenAndBrushShowTheirDefaults) {
    TPen Pen;
    EXPECT_EQ(GetEnumProp(&Pen, "Mode"), "pmCopy");
    EXPECT_EQ(GetEnumProp(&Pen, "Style"), "psSolid");
    EXPECT_EQ(GetOrdProp(&Pen, "Width"), 1);
    EXPECT_TRUE(IsDefaultPropValue(&Pen, GetPropInfo(&Pen, "Color")));
    TBrush Brush;
    EXPECT_EQ(GetOrdProp(&Brush, "Color"), clWhite);
    EXPECT_EQ(GetEnumProp(&Brush, "Style"), "bsSolid");
    SetEnumProp(&Brush, "Style", "bsClear");
    EXPECT_EQ(Brush.Style(), bsClear);
}

TEST(GraphicsClasses, AreRegisteredWhenTheGraphicsAreLinked) {
    for (const char* Name : {"TFont", "TPen", "TBrush", "TBitmap", "TPicture"}) {
        const TClass Class = GetClass(Name);
        // Class is dereferenced next, so a failed lookup has to end the test here.
        ASSERT_NE(Class, nullptr) << Name;
        EXPECT_EQ(Class->ClassName(), Name);
    }
    // The registry must return the very same class object, not just one with an equal name.
    EXPECT_EQ(GetClass("TFont"), TFont::StaticClass());
}

} // namespace

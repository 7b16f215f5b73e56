/*
 * Checks the conversions between numeric values and their identifiers for colours, font charsets
 * and cursors, and what those values become when used. Most tests walk a table and convert each
 * entry in both directions, so a name and its value must agree either way. Colours also go through
 * string forms with a numeric fallback, and system colours are resolved to RGB. The same
 * conversions are then reached through the registry keyed by property type, and cursors are
 * followed to the window system's shapes.
 */
#include "GraphicsTestUtil.h"

#include "win/Input.h"

#include "classes/IdentMaps.h"

namespace {

using namespace graphicstest;

TEST(ColorIdentifiers, ConvertBothWays) {
    struct TCase {
        const char* Ident;
        TColor Color;
    };
    const TCase Cases[] = {
        {"clBlack", 0},
        {"clWhite", 0xFFFFFF},
        {"clGray", 0x808080},
        {"clSilver", 0xC0C0C0},
        {"clBtnFace", TColor(0x8000000F)},
        {"clInfoBk", TColor(0x80000018)},
        {"clScrollBar", TColor(0x80000000)},
        {"clWindowText", TColor(0x80000008)},
        {"clNone", 0x1FFFFFFF},
        {"clDefault", 0x20000000},
    };
    for (const TCase& Case : Cases) {
        std::string Ident;
        EXPECT_TRUE(ColorToIdent(Case.Color, Ident)) << Case.Ident;
        EXPECT_EQ(Ident, Case.Ident);
        TColor Color = 0;
        EXPECT_TRUE(IdentToColor(Case.Ident, Color));
        EXPECT_EQ(Color, Case.Color) << Case.Ident;
    }
    TColor Color = 0;
    // Identifiers are matched without regard to case.
    EXPECT_TRUE(IdentToColor("CLBTNFACE", Color));
    EXPECT_EQ(Color, clBtnFace);
    // clLtGray is a second name for clSilver. It is accepted as input, while the table above shows
    // that the value converts back to clSilver.
    EXPECT_TRUE(IdentToColor("clLtGray", Color));
    EXPECT_EQ(Color, clSilver);
    EXPECT_FALSE(IdentToColor("clPlaid", Color));
    std::string Ident;
    EXPECT_FALSE(ColorToIdent(0x123456, Ident));
}

TEST(ColorIdentifiers, StringsTakeIdentifiersOrNumbers) {
    EXPECT_EQ(ColorToString(clBtnFace), "clBtnFace");
    // A colour without an identifier falls back to a dollar sign and eight hex digits, padded with
    // zeros. The next value has the system colour bit set but no name, so it takes the same form.
    EXPECT_EQ(ColorToString(0x123456), "$00123456");
    EXPECT_EQ(ColorToString(TColor(0x8000001F)), "$8000001F");
    EXPECT_EQ(StringToColor("clRed"), clRed);
    EXPECT_EQ(StringToColor("$00123456"), 0x123456);
    // Hex input may use all 32 bits, and the result is read as signed, so $FFFFFFFF becomes -1.
    EXPECT_EQ(StringToColor("$FFFFFFFF"), -1);
    EXPECT_EQ(StringToColor("0x8000000F"), clBtnFace);
    // Red sits in the lowest byte, so decimal 255 is 0x0000FF.
    EXPECT_EQ(StringToColor("255"), clRed);
    // The lowest signed 32-bit value has just the top bit set, 0x80000000.
    EXPECT_EQ(StringToColor("-2147483648"), clSysBase);
    // In order: no text, an unknown name, trailing junk, a prefix without digits, a decimal beyond
    // 32 bits and nine hex digits. Each must throw, with the input quoted unchanged in the
    // message.
    for (const char* Bad : {"", "clPlaid", "12x", "$", "99999999999", "$123456789"}) {
        try {
            (void)StringToColor(Bad);
            ADD_FAILURE() << Bad;
        } catch (const EConvertError& E) {
            EXPECT_EQ(E.Message(), "'" + std::string(Bad) + "' is not a valid integer value");
        }
    }
}

TEST(ColorIdentifiers, SystemColoursResolveWhenDrawn) {
    EXPECT_EQ(ColorToRGB(clBtnFace), win::GetSysColor(win::COLOR_BTNFACE));
    EXPECT_EQ(ColorToRGB(clInfoBk), win::GetSysColor(win::COLOR_INFOBK));
    EXPECT_EQ(ColorToRGB(clRed), 0x0000FFu);
    // clNone lacks the top bit that marks a system colour, so like clRed it passes through as it
    // is.
    EXPECT_EQ(ColorToRGB(clNone), 0x1FFFFFFFu);
}

TEST(IdentifierMaps, AreRegisteredForTheirPropertyTypes) {
    struct TCase {
        const TTypeInfo* Type;
        std::int32_t Value;
        const char* Ident;
    };
    const TCase Cases[] = {
        {TypeInfoColor(), clBtnFace, "clBtnFace"},
        {TypeInfoColor(), clNone, "clNone"},
        {TypeInfoFontCharset(), DEFAULT_CHARSET, "DEFAULT_CHARSET"},
        {TypeInfoFontCharset(), EASTEUROPE_CHARSET, "EASTEUROPE_CHARSET"},
        {TypeInfoFontCharset(), OEM_CHARSET, "OEM_CHARSET"},
        {TypeInfoCursor(), crArrow, "crArrow"},
        {TypeInfoCursor(), crNone, "crNone"},
        {TypeInfoCursor(), crHandPoint, "crHandPoint"},
        {TypeInfoCursor(), crSizeAll, "crSizeAll"},
    };
    for (const TCase& Case : Cases) {
        const TIntToIdent ToIdent = FindIntToIdent(Case.Type);
        const TIdentToInt ToInt = FindIdentToInt(Case.Type);
        // Stops the test here if either converter is not registered, since both are called below.
        ASSERT_TRUE(ToIdent && ToInt) << Case.Ident;
        std::string Ident;
        EXPECT_TRUE(ToIdent(Case.Value, Ident));
        EXPECT_EQ(Ident, Case.Ident);
        std::int32_t Value = 0;
        EXPECT_TRUE(ToInt(Case.Ident, Value));
        EXPECT_EQ(Value, Case.Value);
    }
    // A value without a name is written as a number.
    std::string Ident;
    EXPECT_FALSE(FindIntToIdent(TypeInfoColor())(0x123456, Ident));
    std::int32_t Cursor = 0;
    // crSize is an alias of crSizeAll: it can be read, but the table above expects crSizeAll when
    // the value is turned into a name.
    EXPECT_TRUE(IdentToCursor("crSize", Cursor));
    EXPECT_EQ(Cursor, crSizeAll);
}

// The default cursor and a number without a cursor, here 5, both fall back to the arrow, while
// crNone has shape 0. The split cursors share the sizing shapes: crHSplit the west-east one,
// crVSplit the north-south one.
TEST(Cursors, MapToTheWindowSystemsShapes) {
    struct TCase {
        TCursor Cursor;
        int Shape;
    };
    const TCase Cases[] = {
        {crDefault, win::IDC_ARROW},
        {crArrow, win::IDC_ARROW},
        {crNone, 0},
        {crCross, win::IDC_CROSS},
        {crIBeam, win::IDC_IBEAM},
        {crSizeNESW, win::IDC_SIZENESW},
        {crSizeNS, win::IDC_SIZENS},
        {crSizeNWSE, win::IDC_SIZENWSE},
        {crSizeWE, win::IDC_SIZEWE},
        {crSizeAll, win::IDC_SIZEALL},
        {crHourGlass, win::IDC_WAIT},
        {crNo, win::IDC_NO},
        {crHandPoint, win::IDC_HAND},
        {crHelp, win::IDC_HELP},
        {crHSplit, win::IDC_SIZEWE},
        {crVSplit, win::IDC_SIZENS},
        {crAppStart, win::IDC_APPSTARTING},
        {TCursor(5), win::IDC_ARROW},
    };
    for (const TCase& Case : Cases) {
        EXPECT_EQ(CursorShapeId(Case.Cursor), Case.Shape) << Case.Cursor;
        // The handle must lead back to the same shape as the direct lookup. For crNone the handle
        // is empty, and its shape must still be 0.
        EXPECT_EQ(win::CursorShapeId(CursorHandle(Case.Cursor)), Case.Shape) << Case.Cursor;
    }
    EXPECT_FALSE(CursorHandle(crNone));
}

} // namespace

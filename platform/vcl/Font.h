#pragma once
// TFont: the font a canvas writes text with and a control shows its text in.
// Its published properties stream in the class library's order and with its
// defaults: Charset (DEFAULT_CHARSET), Color (clWindowText), Height (-11, always
// written), Name ("MS Sans Serif", always written), Pitch (fpDefault), Size
// (never written: it is Height seen in points) and Style ([]).
//
// Size and Height are two views of one value at PixelsPerInch (96):
// Size = -Height * 72 / PixelsPerInch and Height = -Size * PixelsPerInch / 72,
// both rounded to the nearest integer. A negative Height is the character
// height in pixels, a positive one the cell height (as LOGFONT's lfHeight).

#include <cstdint>
#include <string>

#include "classes/ClassBuilder.h"
#include "rtl/Sets.h"
#include "vcl/Charsets.h"
#include "vcl/Colors.h"
#include "vcl/GraphicsObject.h"
#include "win/gdi/GdiTypes.h"

namespace vcl {

FD_ENUM(TFontStyle, fsBold, fsItalic, fsUnderline, fsStrikeOut);
using TFontStyles = TSet<TFontStyle>;
FD_ENUM(TFontPitch, fpDefault, fpVariable, fpFixed);

class TFont : public TGraphicsObject {
    FD_CLASS(TFont, TGraphicsObject)
public:
    TFont() = default;
    ~TFont() override;

    // Copies every value of another TFont and raises OnChange once when any
    // changed; other sources raise EConvertError.
    void Assign(TPersistent* Source) override;

    TFontCharset Charset() const { return FCharset; }
    void SetCharset(TFontCharset Value);
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    std::int32_t Height() const { return FHeight; }
    void SetHeight(std::int32_t Value);
    const std::string& Name() const { return FName; }
    void SetName(const std::string& Value);
    TFontPitch Pitch() const { return FPitch; }
    void SetPitch(TFontPitch Value);
    std::int32_t Size() const;
    void SetSize(std::int32_t Value);
    TFontStyles Style() const { return FStyle; }
    void SetStyle(TFontStyles Value);

    // The resolution Size converts at; changing it keeps Height.
    std::int32_t PixelsPerInch() const { return FPixelsPerInch; }
    void SetPixelsPerInch(std::int32_t Value) { FPixelsPerInch = Value > 0 ? Value : 96; }

    // The window system's font for these values, made on first use and owned by
    // the font; valid until the next change of a value other than Color.
    win::HFONT Handle();
    // What the handle is made from.
    win::LOGFONT LogFont() const;

    static void DeclarePublished(TClassBuilder<TFont>& c);

protected:
    void FreeHandle() override;

private:
    TFontCharset FCharset = DEFAULT_CHARSET;
    TColor FColor = clWindowText;
    std::int32_t FHeight = -11;
    std::string FName = "MS Sans Serif";
    TFontPitch FPitch = fpDefault;
    TFontStyles FStyle;
    std::int32_t FPixelsPerInch = 96;
    win::HFONT FHandle;
};

} // namespace vcl

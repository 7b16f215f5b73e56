/*
 * Holds a font's values and makes the window system's font from them on demand. Each setter that
 * finds a new value stores it and calls Changed, passing false for the colour because LogFont has
 * no place for it. Handle builds the system font through LogFont on first use and keeps it until
 * FreeHandle drops it. The height is the stored measure, and the point size is worked out from it.
 */
#include "vcl/Font.h"

#include <cstdlib>

#include "win/gdi/Objects.h"

namespace vcl {

namespace {

// A * B / C rounded to the nearest integer, halves away from zero (Win32's MulDiv).
std::int32_t MulDiv(std::int32_t A, std::int32_t B, std::int32_t C) {
    const std::int64_t Product = std::int64_t(A) * B;
    // Half the divisor is added to the magnitude before the division truncates, and the sign is
    // put back last. Size 8 at 96 per inch: 8 * 96 = 768, plus 36 is 804, over 72 gives 11, so the
    // height is -11. C must not be zero.
    const std::int64_t Half = std::abs(std::int64_t(C)) / 2;
    const bool Negative = (Product < 0) != (C < 0);
    const std::int64_t Magnitude = (std::abs(Product) + Half) / std::abs(std::int64_t(C));
    return static_cast<std::int32_t>(Negative ? -Magnitude : Magnitude);
}

constexpr win::BYTE FIXED_PITCH = 1;
constexpr win::BYTE VARIABLE_PITCH = 2;

} // namespace

TFont::~TFont() {
    FreeHandle();
}

void TFont::Assign(TPersistent* Source) {
    auto* Font = dynamic_cast<TFont*>(Source);
    if (Font == nullptr) return inherited::Assign(Source);
    if (Font == this) return;
    const bool HandleChanges = FCharset != Font->FCharset || FHeight != Font->FHeight ||
                               FName != Font->FName || FPitch != Font->FPitch ||
                               FStyle != Font->FStyle;
    // A new colour alone still counts as a change, but Changed is then told that the handle can
    // stay.
    const bool Changes = HandleChanges || FColor != Font->FColor;
    FCharset = Font->FCharset;
    FColor = Font->FColor;
    FHeight = Font->FHeight;
    FName = Font->FName;
    FPitch = Font->FPitch;
    FStyle = Font->FStyle;
    // Copied without counting as a change: it affects only how Size is converted, not the font
    // made.
    FPixelsPerInch = Font->FPixelsPerInch;
    if (Changes) Changed(HandleChanges);
}

void TFont::SetCharset(TFontCharset Value) {
    if (FCharset == Value) return;
    FCharset = Value;
    Changed();
}

void TFont::SetColor(TColor Value) {
    if (FColor == Value) return;
    FColor = Value;
    Changed(false);
}

void TFont::SetHeight(std::int32_t Value) {
    if (FHeight == Value) return;
    FHeight = Value;
    Changed();
}

void TFont::SetName(const std::string& Value) {
    // An empty name is ignored, so the previous face name stays.
    if (FName == Value || Value.empty()) return;
    FName = Value;
    Changed();
}

void TFont::SetPitch(TFontPitch Value) {
    if (FPitch == Value) return;
    FPitch = Value;
    Changed();
}

std::int32_t TFont::Size() const {
    // For the default height, -11 * 72 / 96 is -8.25, which rounds to -8 and is negated to 8
    // points. A positive height gives a negative size.
    return -MulDiv(FHeight, 72, FPixelsPerInch);
}

void TFont::SetSize(std::int32_t Value) {
    SetHeight(-MulDiv(Value, FPixelsPerInch, 72));
}

void TFont::SetStyle(TFontStyles Value) {
    if (FStyle == Value) return;
    FStyle = Value;
    Changed();
}

win::LOGFONT TFont::LogFont() const {
    win::LOGFONT Log;
    Log.lfHeight = FHeight;
    Log.lfWeight = FStyle.Contains(fsBold) ? win::FW_BOLD : win::FW_NORMAL;
    Log.lfItalic = FStyle.Contains(fsItalic) ? 1 : 0;
    Log.lfUnderline = FStyle.Contains(fsUnderline) ? 1 : 0;
    Log.lfStrikeOut = FStyle.Contains(fsStrikeOut) ? 1 : 0;
    Log.lfCharSet = FCharset;
    Log.lfPitchAndFamily = FPitch == fpFixed      ? FIXED_PITCH
                           : FPitch == fpVariable ? VARIABLE_PITCH
                                                  : 0;
    Log.lfFaceName = FName;
    return Log;
}

win::HFONT TFont::Handle() {
    if (!FHandle) FHandle = win::CreateFontIndirect(LogFont());
    return FHandle;
}

void TFont::FreeHandle() {
    if (FHandle) win::DeleteObject(FHandle);
    // Cleared so that the next Handle call makes a new font and a second FreeHandle does nothing.
    FHandle = nullptr;
}

void TFont::DeclarePublished(TClassBuilder<TFont>& c) {
    c.Prop("Charset", &TFont::Charset, &TFont::SetCharset)
        .Type(TypeInfoFontCharset())
        .Default(DEFAULT_CHARSET);
    c.Prop("Color", &TFont::Color, &TFont::SetColor).Type(TypeInfoColor()).Default(clWindowText);
    c.Prop("Height", &TFont::Height, &TFont::SetHeight);
    c.Prop("Name", &TFont::Name, &TFont::SetName);
    c.Prop("Pitch", &TFont::Pitch, &TFont::SetPitch).Default(fpDefault);
    c.Prop("Size", &TFont::Size, &TFont::SetSize).Stored(false);
    c.Prop("Style", &TFont::Style, &TFont::SetStyle).Default({});
}

} // namespace vcl

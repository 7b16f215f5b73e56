/*
 * Holds a drawing pen's colour, mode, style and width, and creates the system pen from them when
 * Handle is first called. The setters and Assign report real changes through Changed, passing
 * false when only the mode differs, because the mode is no part of the system pen. FreeHandle
 * drops the cached pen, and the next Handle call builds one from the current fields.
 */
#include "vcl/Pen.h"

#include "win/gdi/Objects.h"

namespace vcl {

int PenModeToRop2(TPenMode Mode) {
    // Indexed by TPenMode, so the order must follow that enumeration: pmXor is value 14 and finds
    // R2_XORPEN at index 14.
    static constexpr int Rop2[] = {
        win::R2_BLACK,       win::R2_WHITE,      win::R2_NOP,         win::R2_NOT,
        win::R2_COPYPEN,     win::R2_NOTCOPYPEN, win::R2_MERGEPENNOT, win::R2_MASKPENNOT,
        win::R2_MERGENOTPEN, win::R2_MASKNOTPEN, win::R2_MERGEPEN,    win::R2_NOTMERGEPEN,
        win::R2_MASKPEN,     win::R2_NOTMASKPEN, win::R2_XORPEN,      win::R2_NOTXORPEN,
    };
    // The unsigned cast turns a negative mode into a huge index, so one comparison catches values
    // off either end; they draw as R2_COPYPEN.
    const auto Index = static_cast<std::size_t>(Mode);
    return Index < std::size(Rop2) ? Rop2[Index] : win::R2_COPYPEN;
}

TPen::~TPen() {
    // Freed here because the base destructor can no longer reach this class's override.
    FreeHandle();
}

void TPen::Assign(TPersistent* Source) {
    auto* Pen = dynamic_cast<TPen*>(Source);
    if (Pen == nullptr) return inherited::Assign(Source);
    // Compared before the fields are overwritten; assigning a pen to itself or to an equal one
    // therefore raises no change.
    const bool HandleChanges =
        FColor != Pen->FColor || FStyle != Pen->FStyle || FWidth != Pen->FWidth;
    const bool Changes = HandleChanges || FMode != Pen->FMode;
    FColor = Pen->FColor;
    FMode = Pen->FMode;
    FStyle = Pen->FStyle;
    FWidth = Pen->FWidth;
    if (Changes) Changed(HandleChanges);
}

void TPen::SetColor(TColor Value) {
    if (FColor == Value) return;
    FColor = Value;
    Changed();
}

void TPen::SetMode(TPenMode Value) {
    if (FMode == Value) return;
    FMode = Value;
    Changed(false);
}

void TPen::SetStyle(TPenStyle Value) {
    if (FStyle == Value) return;
    FStyle = Value;
    Changed();
}

void TPen::SetWidth(std::int32_t Value) {
    if (Value < 0 || FWidth == Value) return;
    FWidth = Value;
    Changed();
}

win::HPEN TPen::Handle() {
    // The pen styles are numbered as the window system's PS_ values.
    if (!FHandle) FHandle = win::CreatePen(static_cast<int>(FStyle), FWidth, ColorToRGB(FColor));
    return FHandle;
}

void TPen::FreeHandle() {
    if (FHandle) win::DeleteObject(FHandle);
    FHandle = nullptr;
}

void TPen::DeclarePublished(TClassBuilder<TPen>& c) {
    c.Prop("Color", &TPen::Color, &TPen::SetColor).Type(TypeInfoColor()).Default(clBlack);
    c.Prop("Mode", &TPen::Mode, &TPen::SetMode).Default(pmCopy);
    c.Prop("Style", &TPen::Style, &TPen::SetStyle).Default(psSolid);
    c.Prop("Width", &TPen::Width, &TPen::SetWidth).Default(1);
}

} // namespace vcl

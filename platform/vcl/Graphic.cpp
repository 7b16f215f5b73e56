/*
 * Gives graphics their shared behaviour: file access opens a stream and hands it to the virtual
 * stream methods, and a changed setting ends in Changed().
 */
#include "vcl/Graphic.h"

#include "vcl/Graphics.h"

namespace vcl {

namespace {
// Whoever links the graphics finds their classes and identifier maps registered.
const bool Registered = (RegisterGraphicsClasses(), true);
} // namespace

void TGraphic::SetSize(int AWidth, int AHeight) {
    SetWidth(AWidth);
    SetHeight(AHeight);
}

void TGraphic::SetModified(bool Value) {
    if (Value)
        Changed();
    else
        FModified = false;
}

void TGraphic::SetTransparent(bool Value) {
    if (FTransparent == Value) return;
    FTransparent = Value;
    Changed();
}

void TGraphic::LoadFromFile(const std::string& FileName) {
    TFileStream Stream(FileName, fmOpenRead | fmShareDenyWrite);
    LoadFromStream(Stream);
}

void TGraphic::SaveToFile(const std::string& FileName) {
    TFileStream Stream(FileName, fmCreate);
    SaveToStream(Stream);
}

void TGraphic::Changed() {
    // The flag is set before the handler runs, so a handler sees Modified() as true and can clear
    // it again.
    FModified = true;
    if (FOnChange) FOnChange(this);
}

} // namespace vcl

// How graphics and pictures stream in forms: a binary property Data holding
// what ReadData / WriteData read and write (Glyph.Data = { ... }).

#include <algorithm>

#include "classes/Filer.h"
#include "vcl/Graphic.h"
#include "vcl/Picture.h"

namespace vcl {

bool TGraphic::Equals(TGraphic& Graphic) {
    if (&Graphic == this) return true;
    // The cheap checks come first, so the images are written to memory only for two non-empty
    // graphics of the same class.
    if (Graphic.ClassType() != ClassType() || Graphic.Empty() != Empty()) return false;
    if (Empty()) return true;
    TMemoryStream Mine, Theirs;
    SaveToStream(Mine);
    Graphic.SaveToStream(Theirs);
    // The sizes must match before the bytes are compared, because std::equal takes its length from
    // Mine alone and would read past a shorter Theirs.
    return Mine.Size() == Theirs.Size() &&
           std::equal(Mine.Memory(), Mine.Memory() + Mine.Size(), Theirs.Memory());
}

void TGraphic::DefineProperties(TFiler* Filer) {
    inherited::DefineProperties(Filer);
    bool HasData = !Empty();
    if (Filer->Ancestor() != nullptr) {
        auto* Ancestor = dynamic_cast<TGraphic*>(Filer->Ancestor());
        // Against an ancestor this replaces the emptiness test, so a graphic that is empty while
        // its ancestor's holds an image still counts as different and is written.
        HasData = Ancestor == nullptr || !Equals(*Ancestor);
    }
    Filer->DefineBinaryProperty(
        "Data", [this](TStream& Stream) { ReadData(Stream); },
        [this](TStream& Stream) { WriteData(Stream); }, HasData);
}

void TPicture::DefineProperties(TFiler* Filer) {
    inherited::DefineProperties(Filer);
    bool HasData = FGraphic != nullptr;
    if (Filer->Ancestor() != nullptr) {
        auto* Ancestor = dynamic_cast<TPicture*>(Filer->Ancestor());
        // Two pictures without a graphic are the same; a graphic on one side only is a difference.
        const bool Same = Ancestor != nullptr &&
                          (Ancestor->FGraphic == nullptr
                               ? FGraphic == nullptr
                               : FGraphic != nullptr && FGraphic->Equals(*Ancestor->FGraphic));
        HasData = !Same;
    }
    Filer->DefineBinaryProperty(
        "Data", [this](TStream& Stream) { ReadData(Stream); },
        [this](TStream& Stream) { WriteData(Stream); }, HasData);
}

} // namespace vcl

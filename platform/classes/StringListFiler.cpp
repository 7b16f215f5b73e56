// How a string list streams itself: a defined property Strings holding the
// lines as a list of strings (Items.Strings = ( 'a' 'b' )), written when the
// list has lines (or, against an ancestor, when it differs from the
// ancestor's).

#include "classes/Reader.h"
#include "classes/StringList.h"
#include "classes/Writer.h"

namespace vcl {

namespace {

void ReadStrings(TStrings& Strings, TReader& Reader) {
    Reader.ReadListBegin();
    Strings.BeginUpdate();
    try {
        Strings.Clear();
        while (!Reader.EndOfList())
            Strings.Add(Reader.ReadString());
    } catch (...) {
        Strings.EndUpdate();
        throw;
    }
    Strings.EndUpdate();
    Reader.ReadListEnd();
}

void WriteStrings(const TStrings& Strings, TWriter& Writer) {
    Writer.WriteListBegin();
    for (int I = 0; I < Strings.Count(); ++I)
        Writer.WriteString(Strings.Strings(I));
    Writer.WriteListEnd();
}

} // namespace

void TStrings::DefineProperties(TFiler* Filer) {
    inherited::DefineProperties(Filer);
    bool HasData = Count() > 0;
    if (Filer->Ancestor() != nullptr) {
        const auto* Ancestor = dynamic_cast<const TStrings*>(Filer->Ancestor());
        HasData = Ancestor == nullptr || !Equals(*Ancestor);
    }
    Filer->DefineProperty(
        "Strings", [this](TReader* Reader) { ReadStrings(*this, *Reader); },
        [this](TWriter* Writer) { WriteStrings(*this, *Writer); }, HasData);
}

} // namespace vcl

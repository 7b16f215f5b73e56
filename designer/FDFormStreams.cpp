// Form streams: the whole form, with everything it owns, as the class
// library's binary form stream, text form or resource-wrapped form file, to
// and from files, streams and the FormData string, read through TFDReader.
//
// A file is saved through a temporary file that replaces it only when the
// whole form was written and converted. A load opens and converts its input
// before ClearBeforeLoad clears the form, so input that cannot be read leaves
// the form as it was.

#include <string>
#include <string_view>

#include "classes/ObjectConversions.h"
#include "designer/FDMain.h"
#include "designer/FDReader.h"
#include "designer/FDUndo.h"
#include "designer/FDWriting.h"
#include "rtl/FileReplace.h"
#include "rtl/Streams.h"
#include "vcl/Forms.h"

namespace fd {

using namespace vcl;

namespace {

std::string_view Bytes(TMemoryStream& Stream) {
    return {reinterpret_cast<const char*>(Stream.Memory()), std::size_t(Stream.Size())};
}

// The binary form stream of one text object from Text's position.
void TextToBinary(TStream& Text, TMemoryStream& Binary) {
    ObjectTextToBinary(Text, Binary);
    Binary.SetPosition(0);
}

// A binary form stream whose structure is checked: a stream that breaks off
// raises here, before anything is cleared. Leaves Binary where it was.
void CheckBinary(TStream& Binary) {
    const std::int64_t Start = Binary.Position();
    TMemoryStream Scratch;
    try {
        ObjectBinaryToText(Binary, Scratch);
    } catch (...) {
        Binary.SetPosition(Start);
        throw;
    }
    Binary.SetPosition(Start);
}

// The last step of every load: clear when asked, then read the binary form
// stream into the form.
void ReadIntoForm(TCustomFormDesigner& Designer, TStream& Binary) {
    const TUndoScope UndoStep(Designer, "Load form");
    if (UndoStep.History() != nullptr) UndoStep.History()->RecordForm();
    if (Designer.ClearBeforeLoad()) Designer.ClearForm();
    TFDReader Reader(Binary, &Designer);
    Reader.ReadRootComponent(Designer.GetParentForm());
}

} // namespace

void TCustomFormDesigner::SaveToDFM(const std::string& FileName, TDFMFormat Format) const {
    TCustomForm* Form = GetParentForm();
    if (Form == nullptr) return;
    TMemoryStream Binary;
    detail::WriteFormBinary(*this, Form, Binary);
    TMemoryStream Text;
    ObjectBinaryToText(Binary, Text);
    if (Format == dfmText) {
        ReplaceFile(FileName, Bytes(Text));
        return;
    }
    Text.SetPosition(0);
    TMemoryStream Resource;
    ObjectTextToResource(Text, Resource);
    ReplaceFile(FileName, Bytes(Resource));
}

void TCustomFormDesigner::LoadFromDFM(const std::string& FileName, TDFMFormat Format) {
    if (GetParentForm() == nullptr) return;
    TMemoryStream Input;
    {
        TFileStream File(FileName, fmOpenRead | fmShareDenyWrite);
        Input.CopyFrom(File, File.Size());
    }
    Input.SetPosition(0);
    TMemoryStream Binary;
    if (Format == dfmText) {
        TextToBinary(Input, Binary);
    } else {
        TMemoryStream Text;
        ObjectResourceToText(Input, Text);
        Text.SetPosition(0);
        TextToBinary(Text, Binary);
    }
    ReadIntoForm(*this, Binary);
}

void TCustomFormDesigner::SaveToStream(TStream& Stream, TDFMFormat Format) const {
    TCustomForm* Form = GetParentForm();
    if (Form == nullptr) return;
    TMemoryStream Binary;
    detail::WriteFormBinary(*this, Form, Binary);
    if (Format == dfmText)
        ObjectBinaryToText(Binary, Stream);
    else
        Stream.CopyFrom(Binary, Binary.Size());
}

void TCustomFormDesigner::LoadFromStream(TStream& Stream, TDFMFormat Format) {
    if (GetParentForm() == nullptr) return;
    if (Format == dfmText) {
        TMemoryStream Binary;
        TextToBinary(Stream, Binary);
        ReadIntoForm(*this, Binary);
        return;
    }
    if (ClearBeforeLoad()) CheckBinary(Stream);
    ReadIntoForm(*this, Stream);
}

std::string TCustomFormDesigner::GetFormData() const {
    TStringStream Stream;
    SaveToStream(Stream, dfmText);
    return Stream.DataString();
}

void TCustomFormDesigner::SetFormData(const std::string& Value) {
    TStringStream Stream(Value);
    LoadFromStream(Stream, dfmText);
}

void TCustomFormDesigner::ClearForm() {
    const TUndoScope UndoStep(*this, "Clear form");
    if (UndoStep.History() != nullptr) UndoStep.History()->RecordForm();
    const bool WasActive = Active();
    SetActive(false);
    try {
        // Last first: each goes from the end of its parent's and owner's lists.
        if (TCustomForm* Form = GetParentForm())
            while (Form->ControlCount() > 0)
                delete Form->Controls(Form->ControlCount() - 1);
    } catch (...) {
        SetActive(WasActive);
        throw;
    }
    SetActive(WasActive);
}

} // namespace fd

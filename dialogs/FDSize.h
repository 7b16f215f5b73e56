#pragma once
// Unit FDSize: the size dialog. In each of two boxes, radio buttons choose a
// TSizeMode for widths (heights); the last one, "Value", enables the edit
// beside it for the value. Only digits and Backspace can be typed there.
// The designer's SizeDialog runs it modally and, on OK, sizes the selection.
// OK with an edit whose text is not a whole number (a pasted one) keeps the
// dialog open, beeps and selects that text in its edit. The window is read
// from its form description (FDSize.dfm).

#include <cstdint>

#include "designer/FDTypes.h"
#include "vcl/Forms.h"

namespace vcl {
class TButton;
class TEdit;
class TGroupBox;
class TRadioButton;
} // namespace vcl

namespace fd {

class TfrmSize : public vcl::TForm {
    FD_CLASS(TfrmSize, vcl::TForm)
public:
    explicit TfrmSize(vcl::TComponent* AOwner);

    // Published fields, filled from the form description.
    vcl::TGroupBox* grbWidth = nullptr;
    vcl::TRadioButton* rbtWNoChange = nullptr;
    vcl::TRadioButton* rbtWToSmallest = nullptr;
    vcl::TRadioButton* rbtWToLargest = nullptr;
    vcl::TRadioButton* rbtWidth = nullptr;
    vcl::TEdit* edtWidth = nullptr;
    vcl::TGroupBox* grbHeight = nullptr;
    vcl::TRadioButton* rbtHNoChange = nullptr;
    vcl::TRadioButton* rbtHToSmallest = nullptr;
    vcl::TRadioButton* rbtHToLargest = nullptr;
    vcl::TRadioButton* rbtHeight = nullptr;
    vcl::TEdit* edtHeight = nullptr;
    vcl::TButton* btnOk = nullptr;
    vcl::TButton* btnCancel = nullptr;

    // Published handlers.
    // Digits and Backspace pass; any other character is dropped with a beep.
    void edtKeyPress(vcl::TObject* Sender, char& Key);
    // Each edit is enabled exactly while its "Value" button is checked.
    void rbtClick(vcl::TObject* Sender);
    // OK closes only when both edit texts convert (the height first).
    void FormCloseQuery(vcl::TObject* Sender, bool& CanClose);

    // The chosen modes, and the edits' values (an empty text gives 0). A text
    // that is no whole number raises EConvertError.
    TSizeMode WidthMode() const;
    TSizeMode HeightMode() const;
    std::int32_t WidthValue() const;
    std::int32_t HeightValue() const;

    static void DeclarePublished(vcl::TClassBuilder<TfrmSize>& c);
};

} // namespace fd

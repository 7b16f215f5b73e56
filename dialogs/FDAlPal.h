#pragma once
// Unit FDAlPal: the alignment palette, a small floating tool window with ten
// buttons in two rows. A click on a button of the top row aligns the
// designer's selection along the horizontal axis, of the bottom row along
// the vertical axis (each button's Tag is the TAlignMode it applies). Its
// popup menu switches the window between normal and stay-on-top and the
// button hints on and off, and writes each choice back into the designer's
// AlignmentPalette set. Closing the window only hides it.
//
// The designer (its Owner) creates one palette with itself and frees it. The
// window is read from its form description (FDAlPal.dfm, compiled into the
// library); the glyphs are drawn at construction.

#include "vcl/Forms.h"

namespace vcl {
class TMenuItem;
class TPopupMenu;
class TSpeedButton;
} // namespace vcl

namespace fd {

class TCustomFormDesigner;

class TfrmAlignmentPalette : public vcl::TForm {
    FD_CLASS(TfrmAlignmentPalette, vcl::TForm)
public:
    explicit TfrmAlignmentPalette(vcl::TComponent* AOwner);

    // Published fields, filled from the form description.
    vcl::TSpeedButton* sbtLeft = nullptr;
    vcl::TSpeedButton* sbtHorCenter = nullptr;
    vcl::TSpeedButton* sbtHorWinCenter = nullptr;
    vcl::TSpeedButton* sbtHorSpace = nullptr;
    vcl::TSpeedButton* sbtRight = nullptr;
    vcl::TSpeedButton* sbtTop = nullptr;
    vcl::TSpeedButton* sbtVerCenter = nullptr;
    vcl::TSpeedButton* sbtVerSpace = nullptr;
    vcl::TSpeedButton* sbtVerWinCenter = nullptr;
    vcl::TSpeedButton* sbtBottom = nullptr;
    vcl::TPopupMenu* pmnMain = nullptr;
    vcl::TMenuItem* mniStayOnTop = nullptr;
    vcl::TMenuItem* mniShowHints = nullptr;
    vcl::TMenuItem* mniHide = nullptr;

    // Published handlers.
    // Before the menu opens: its marks show the window's current state.
    void pmnMainPopup(vcl::TObject* Sender);
    void mniStayOnTopClick(vcl::TObject* Sender);
    void mniShowHintsClick(vcl::TObject* Sender);
    void mniHideClick(vcl::TObject* Sender);
    // AlignControls(Tag, amNoChange) and AlignControls(amNoChange, Tag).
    void sbtHorClick(vcl::TObject* Sender);
    void sbtVerClick(vcl::TObject* Sender);

    // Every speed button directly on the palette gets Flat := Value.
    void SetFlatButtons(bool Value);

    static void DeclarePublished(vcl::TClassBuilder<TfrmAlignmentPalette>& c);

private:
    // The owner as a designer; null without an owner. An owner of another
    // class raises EInvalidCast.
    TCustomFormDesigner* Designer() const;
    void DrawGlyphs();
};

} // namespace fd

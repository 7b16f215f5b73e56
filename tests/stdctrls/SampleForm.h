/*
 * Builds one fixed dialog in code, so that the picture test and the streaming tests work from the
 * same controls. Populate does all the work on an existing TSampleForm: menu first, then the
 * client size, then the controls from top to bottom, and the active control last. Make and AddItem
 * give each object its owner, its name and its place in the tree, and DrawGlyph paints the images
 * of the tool bar buttons. The names matter beyond this header, because the tests find controls
 * and compare descriptions by them.
 */
#pragma once
// A dialog holding every standard control, as a form file would describe it:
// each control owned by the form and named, a main menu, speed buttons with
// glyphs, and a published handler bound to a button. The picture test looks
// at it, the streaming tests write and read it.

#include <string>

#include "classes/ClassBuilder.h"
#include "vcl/Buttons.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/Graphics.h"
#include "vcl/Menus.h"
#include "vcl/StdCtrls.h"

namespace fdtest {

// The click counter shows which instance a handler is bound to: after a streamed copy is clicked,
// the copy must hold 1 and the source still 0.
class TSampleForm : public vcl::TForm {
    FD_CLASS(TSampleForm, vcl::TForm)
public:
    explicit TSampleForm(vcl::TComponent* AOwner) : vcl::TForm(AOwner) {}
    void OkClick(vcl::TObject*) { ++OkClicks; }
    int OkClicks = 0;
    // Publishing the handler under a name lets a stream store OnClick as the text OkClick and bind
    // it to the form being read.
    static void DeclarePublished(vcl::TClassBuilder<TSampleForm>& c) {
        c.Method("OkClick", &TSampleForm::OkClick);
    }
};

namespace sample {

using namespace vcl;

// Owner and parent differ on purpose: Form owns every control, so FindComponent on the form
// reaches it even when it sits in a panel or group box. L and T_ are relative to Parent: OkButton
// at (212, 8) in the panel at (0, 296) lies at (212, 304) on the form.
template <class T>
T* Make(TForm* Form, TWinControl* Parent, const std::string& Name, int L, int T_, int W, int H) {
    auto* Control = new T(Form);
    Control->SetName(Name);
    Control->SetBounds(L, T_, W, H);
    Control->SetParent(Parent);
    return Control;
}

// A 16 x 16 glyph on an olive background (the bottom-left pixel: transparent).
inline void DrawGlyph(TBitmap* Glyph, int Kind) {
    // The fill must cover the whole bitmap before a shape is drawn. The shapes below all begin at
    // x = 1 or further right, so the pixel at (0, 15) stays olive and keeps marking the
    // transparent colour.
    Glyph->SetSize(16, 16);
    TCanvas* C = Glyph->Canvas();
    C->Brush()->SetColor(clOlive);
    C->FillRect({0, 0, 16, 16});
    C->Pen()->SetColor(clBlack);
    switch (Kind) {
    case 0: // a sheet of paper with a folded corner
        C->Brush()->SetColor(clWhite);
        C->Rectangle(3, 1, 13, 15);
        C->MoveTo(9, 1);
        C->LineTo(9, 5);
        C->LineTo(13, 5);
        break;
    case 1: // an open folder
        // The picture test looks for this yellow on OpenButton, so a change of colour here has to
        // be made there too.
        C->Brush()->SetColor(clYellow);
        C->Rectangle(1, 4, 14, 14);
        // The tab is filled with the background colour, so only its black outline shows once olive
        // is transparent.
        C->Brush()->SetColor(clOlive);
        C->Rectangle(1, 2, 6, 5);
        break;
    // Any Kind other than 0 and 1 lands here; Populate passes 2. The picture test relies on navy
    // being in this glyph, as it checks that the colour vanishes when the button is disabled.
    default: // a floppy disk
        C->Brush()->SetColor(clNavy);
        C->Rectangle(1, 1, 15, 15);
        C->Brush()->SetColor(clWhite);
        C->Rectangle(4, 2, 12, 7);
        C->Brush()->SetColor(clSilver);
        C->Rectangle(4, 10, 12, 15);
        break;
    }
}

// The form owns the item while Parent only places it in the menu. Returning the item lets the
// caller use it as the parent of a submenu, as with File1 and Edit1.
inline TMenuItem* AddItem(TForm* Form, TMenuItem* Parent, const std::string& Name,
                          const std::string& Caption) {
    auto* Item = new TMenuItem(Form);
    Item->SetName(Name);
    Item->SetCaption(Caption);
    Parent->Add(Item);
    return Item;
}

// Fills Form (a 460 x 337 client area under the menu bar, the tool bar at
// its top) with the sample dialog's controls.
inline void Populate(TSampleForm* Form) {
    Form->SetName("SampleForm");
    Form->SetCaption("Sample Dialog");
    Form->SetBounds(40, 40, 468, 410);

    auto* Menu = new TMainMenu(Form);
    Menu->SetName("MainMenu1");
    TMenuItem* File = AddItem(Form, Menu->Items(), "File1", "&File");
    AddItem(Form, File, "New1", "&New")->SetShortCut(scCtrl | 'N');
    AddItem(Form, File, "Open1", "&Open...");
    // A caption of a single hyphen makes the item a separator line.
    AddItem(Form, File, "N1", "-");
    AddItem(Form, File, "Exit1", "E&xit");
    TMenuItem* Edit = AddItem(Form, Menu->Items(), "Edit1", "&Edit");
    AddItem(Form, Edit, "Copy1", "&Copy");
    AddItem(Form, Menu->Items(), "Help1", "&Help");
    // The bar is part of the frame: the client size is set under it.
    Form->SetMenu(Menu);
    Form->SetClientWidth(460);
    Form->SetClientHeight(337);

    auto* ToolBar = Make<TPanel>(Form, Form, "ToolBar", 0, 0, 460, 30);
    ToolBar->SetAlign(alTop);
    ToolBar->SetBevelOuter(bvNone);
    ToolBar->SetCaption("");
    const char* GlyphNames[] = {"NewButton", "OpenButton", "SaveButton"};
    for (int I = 0; I < 3; ++I) {
        // The buttons touch: I = 0, 1, 2 gives left edges 4, 29 and 54. The last one ends at 79,
        // which leaves a gap of 9 before BoldButton at 88.
        auto* Speed = Make<TSpeedButton>(Form, ToolBar, GlyphNames[I], 4 + I * 25, 3, 25, 25);
        DrawGlyph(Speed->Glyph(), I);
        if (I == 2) Speed->SetEnabled(false);
    }
    auto* Bold = Make<TSpeedButton>(Form, ToolBar, "BoldButton", 88, 3, 25, 25);
    Bold->SetCaption("B");
    // A speed button can stay down only as part of a group, so the group index is set before
    // SetDown. With AllowAllUp, the only member of the group can also be released again.
    Bold->SetGroupIndex(1);
    Bold->SetAllowAllUp(true);
    Bold->SetDown(true);
    Bold->Font()->SetStyle({fsBold});

    auto* NameLabel = Make<TLabel>(Form, Form, "NameLabel", 12, 51, 40, 13);
    NameLabel->SetCaption("&Name:");
    auto* NameEdit = Make<TEdit>(Form, Form, "NameEdit", 80, 47, 150, 21);
    NameEdit->SetText("John Smith");
    // The label refers to the edit, so the edit has to exist first. The streaming test expects
    // this reference to come back as NameEdit of the copy.
    NameLabel->SetFocusControl(NameEdit);
    auto* PasswordLabel = Make<TLabel>(Form, Form, "PasswordLabel", 12, 79, 60, 13);
    PasswordLabel->SetCaption("&Password:");
    auto* PasswordEdit = Make<TEdit>(Form, Form, "PasswordEdit", 80, 75, 150, 21);
    PasswordEdit->SetPasswordChar('*');
    PasswordEdit->SetText("secret");

    auto* Notes = Make<TMemo>(Form, Form, "NotesMemo", 12, 105, 218, 66);
    // Clearing first makes the two lines below the whole text, whatever the memo started with.
    Notes->Lines()->Clear();
    Notes->Lines()->Add("First line of the notes");
    Notes->Lines()->Add("Second line");
    Notes->SetScrollBars(ssVertical);

    auto* Options = Make<TGroupBox>(Form, Form, "OptionsGroup", 242, 43, 206, 90);
    Options->SetCaption("Options");
    auto* Check1 = Make<TCheckBox>(Form, Options, "BoldCheck", 10, 18, 90, 17);
    Check1->SetCaption("&Bold");
    Check1->SetChecked(true);
    auto* Check2 = Make<TCheckBox>(Form, Options, "ItalicCheck", 10, 40, 90, 17);
    Check2->SetCaption("&Italic");
    auto* Check3 = Make<TCheckBox>(Form, Options, "MixedCheck", 10, 62, 90, 17);
    Check3->SetCaption("&Mixed");
    Check3->SetAllowGrayed(true);
    // The third state needs a box of its own, since the picture test compares its inside with that
    // of the checked BoldCheck.
    Check3->SetState(cbGrayed);
    auto* Radio1 = Make<TRadioButton>(Form, Options, "SmallRadio", 110, 18, 86, 17);
    Radio1->SetCaption("&Small");
    Radio1->SetChecked(true);
    auto* Radio2 = Make<TRadioButton>(Form, Options, "LargeRadio", 110, 40, 86, 17);
    Radio2->SetCaption("&Large");

    auto* Align = Make<TRadioGroup>(Form, Form, "AlignGroup", 242, 137, 100, 90);
    Align->SetCaption("Alignment");
    Align->Items()->Add("Left");
    Align->Items()->Add("Center");
    Align->Items()->Add("Right");
    // Indexes count from 0, so 1 selects Center here and 2 selects Blue in the colour list below.
    Align->SetItemIndex(1);

    auto* List = Make<TListBox>(Form, Form, "ColorList", 350, 143, 98, 84);
    for (const char* Item : {"Red", "Green", "Blue", "Yellow", "Black", "White", "Purple"})
        List->Items()->Add(Item);
    List->SetItemIndex(2);

    auto* Shape = Make<TShape>(Form, Form, "Lamp", 12, 183, 40, 40);
    Shape->SetShape(stCircle);
    Shape->Brush()->SetColor(clLime);
    auto* Box = Make<TShape>(Form, Form, "Box", 60, 183, 60, 40);
    Box->SetShape(stRoundRect);
    Box->Brush()->SetColor(clAqua);
    auto* Frame = Make<TBevel>(Form, Form, "Frame", 130, 183, 100, 40);
    Frame->SetShape(bsFrame);

    auto* Line = Make<TBevel>(Form, Form, "Separator", 12, 235, 436, 2);
    Line->SetShape(bsTopLine);

    // The bounds already agree with the bottom alignment: 296 + 41 = 337, the client height set
    // above.
    auto* Buttons = Make<TPanel>(Form, Form, "ButtonPanel", 0, 296, 460, 41);
    Buttons->SetAlign(alBottom);
    Buttons->SetCaption("");
    auto* Ok = Make<TButton>(Form, Buttons, "OkButton", 212, 8, 75, 25);
    Ok->SetCaption("OK");
    Ok->SetDefault(true);
    Ok->SetModalResult(mrOk);
    // The handler is bound to this very form, so clicking the button raises OkClicks of this
    // instance only.
    Ok->SetOnClick(Bind(Form, &TSampleForm::OkClick));
    auto* Cancel = Make<TButton>(Form, Buttons, "CancelButton", 293, 8, 75, 25);
    Cancel->SetCaption("Cancel");
    Cancel->SetCancel(true);
    Cancel->SetModalResult(mrCancel);
    auto* Help = Make<TButton>(Form, Buttons, "HelpButton", 374, 8, 75, 25);
    Help->SetCaption("&Help");

    auto* Status = Make<TLabel>(Form, Form, "StatusLabel", 12, 247, 436, 13);
    Status->SetCaption("Press OK to keep the changes, Cancel to drop them.");

    // Focus on an edit rather than a button leaves the default frame on OkButton, which the
    // picture test checks at its left edge.
    Form->SetActiveControl(NameEdit);
}

} // namespace sample
} // namespace fdtest

// The customer record form: its controls, their sample data and what the
// buttons do while the form is used (not designed).

#include "CustomerForm.h"

#include <algorithm>

#include "EventLog.h"
#include "vcl/Application.h"
#include "vcl/Brush.h"
#include "vcl/Pen.h"
#include "win/Messages.h"

namespace fdemo {

using namespace vcl;

namespace {

// A control of class T owned by Form, named, placed on Parent.
template <class T>
T* Put(TCustomForm* Form, TWinControl* Parent, const std::string& Name, int Left, int Top,
       int Width, int Height) {
    // The form becomes the owner and frees the control; Parent only decides where it appears and
    // what its coordinates are relative to. The parent comes last, so the control already has its
    // name and bounds when it shows up.
    auto* Control = new T(Form);
    Control->SetName(Name);
    Control->SetBounds(Left, Top, Width, Height);
    Control->SetParent(Parent);
    return Control;
}

TLabel* PutLabel(TCustomForm* Form, TWinControl* Parent, const std::string& Name, int Left, int Top,
                 const std::string& Caption) {
    // From a left edge of 16, a width of 72 ends at 88, which leaves 8 pixels before the edits at
    // 96.
    auto* Label = Put<TLabel>(Form, Parent, Name, Left, Top, 72, 13);
    Label->SetCaption(Caption);
    return Label;
}

// A TColor keeps blue in the higher byte and red in the lowest: B0 is 176, 70 is 112 and 30 is 48.
constexpr TColor LogoBlue = 0x00B07030; // RGB(48, 112, 176)

} // namespace

TCustomerForm::TCustomerForm(TComponent* AOwner) : TForm(AOwner) {
    SetName("CustomerForm");
    SetCaption("Customer record - Form Designer demo");
    SetPosition(poScreenCenter);
    SetBorderStyle(bsSizeable);
    SetBorderIcons({biSystemMenu, biMinimize, biMaximize});
    // The menu first: its bar is part of the frame, so the client size is set under it.
    CreateMenu();
    SetClientWidth(FormClientWidth);
    SetClientHeight(FormClientHeight);
    // These three fill the control fields, which have no initial value in the class, so they must
    // run before anything that reads those fields, such as FillSampleRecord or SetStatusText.
    CreateToolbar();
    CreateRecord();
    CreateButtons();
    // The size the controls above were placed for; FollowClientSize moves the buttons by the
    // difference from it.
    FLaidOutWidth = FormClientWidth;
    FLaidOutHeight = FormClientHeight;
    // The edits' OnChange handlers are attached by now, but no log is set yet, so filling them
    // records nothing.
    FillSampleRecord();
    CreateDesigner();
    CreateEditCommands();
    UpdateMenu();
    SetStatusText("Ready. Tick \"Design mode\" (or press F12) to rearrange the form.");
}

// The handler is taken out only if it is still the one installed, so a handler set by someone else
// stays. Left in place, ours would call into a form that no longer exists.
TCustomerForm::~TCustomerForm() {
    // The owned components are gone already; the designer, freed first as the
    // last one made, gave Application.OnMessage back to our handler.
    if (Application != nullptr && Application->OnMessage() == FMenuKeys)
        Application->SetOnMessage(nullptr);
}

void TCustomerForm::CreateToolbar() {
    pnlToolbar = Put<TPanel>(this, this, "pnlToolbar", 0, 0, FormClientWidth, 30);
    pnlToolbar->SetAlign(alTop);
    // In the VCL a panel named in code takes the name as its caption, which would show in the
    // middle of the bar.
    pnlToolbar->SetCaption("");
    TSpeedButton** Buttons[] = {&sbtNew, &sbtOpen, &sbtSave, &sbtPrint, &sbtFind};
    const char* Names[] = {"sbtNew", "sbtOpen", "sbtSave", "sbtPrint", "sbtFind"};
    const char* Captions[] = {"New", "Open", "Save", "Print", "Find"};
    int X = 4;
    for (int I = 0; I < 5; ++I) {
        // The buttons start at 4, 60 and 116, then after the gap at 180 and 236; the last one ends
        // at 292.
        if (I == 3) X += 8; // a gap between the file buttons and the others
        TSpeedButton* Button = Put<TSpeedButton>(this, pnlToolbar, Names[I], X, 3, 56, 24);
        Button->SetCaption(Captions[I]);
        Button->SetOnClick([this](TObject* Sender) { ButtonClick(Sender); });
        *Buttons[I] = Button;
        X += 56;
    }
    chkDesignMode = Put<TCheckBox>(this, pnlToolbar, "chkDesignMode", 528, 7, 104, 17);
    chkDesignMode->SetCaption("Design &mode");
    // The box has its new state when OnClick runs. SetDesignMode may set the box again, which its
    // own flag keeps from recursing.
    chkDesignMode->SetOnClick([this](TObject*) { SetDesignMode(chkDesignMode->Checked()); });
}

void TCustomerForm::CreateRecord() {
    shpLogo = Put<TShape>(this, this, "shpLogo", 16, 45, 40, 40);
    shpLogo->SetShape(stRoundRect);
    shpLogo->Brush()->SetColor(LogoBlue);
    shpLogo->Pen()->SetColor(clNavy);
    lblTitle = PutLabel(this, this, "lblTitle", 72, 43, "Customer record");
    lblTitle->Font()->SetSize(14);
    lblTitle->Font()->SetStyle({fsBold});
    lblTitle->Font()->SetColor(clNavy);
    lblSubtitle = PutLabel(this, this, "lblSubtitle", 72, 69, "Contact details and preferences");
    lblSubtitle->Font()->SetColor(clGray);

    // Addresses of the fields, since the loop has yet to create the controls they will point to.
    // The five entries of all four arrays belong together by index.
    TLabel** Labels[] = {&lblName, &lblCompany, &lblEmail, &lblPhone, &lblCity};
    TEdit** Edits[] = {&edtName, &edtCompany, &edtEmail, &edtPhone, &edtCity};
    const char* Roles[] = {"Name", "Company", "Email", "Phone", "City"};
    const char* Captions[] = {"&Name:", "C&ompany:", "E-m&ail:", "&Phone:", "C&ity:"};
    for (int I = 0; I < 5; ++I) {
        // The rows start at 101, 133, 165, 197 and 229. The label sits 4 pixels lower, which
        // centres its 13 pixels on the edit's 21.
        const int Y = 101 + 32 * I;
        *Labels[I] = PutLabel(this, this, std::string("lbl") + Roles[I], 16, Y + 4, Captions[I]);
        *Edits[I] = Put<TEdit>(this, this, std::string("edt") + Roles[I], 96, Y, 224, 21);
        (*Labels[I])->SetFocusControl(*Edits[I]);
        // The handler keeps its own copy of the pointer, so it does not depend on the loop's
        // arrays, which are gone when it runs, or on the field, which may be null later.
        TEdit* Edit = *Edits[I];
        Edit->SetOnChange(
            [this, Edit](TObject*) { LogLine("text " + Edit->Name() + " " + Edit->Text()); });
    }
    chkNewsletter = Put<TCheckBox>(this, this, "chkNewsletter", 96, 265, 224, 17);
    chkNewsletter->SetCaption("Send the monthly &newsletter");

    grbContact = Put<TGroupBox>(this, this, "grbContact", 344, 93, 280, 104);
    grbContact->SetCaption("Preferred contact");
    // The group box is the parent, so the positions count from its corner and the three buttons
    // exclude one another as one group.
    rbtEmail = Put<TRadioButton>(this, grbContact, "rbtEmail", 16, 24, 120, 17);
    rbtEmail->SetCaption("By e-mail");
    rbtPhone = Put<TRadioButton>(this, grbContact, "rbtPhone", 16, 48, 120, 17);
    rbtPhone->SetCaption("By telephone");
    rbtLetter = Put<TRadioButton>(this, grbContact, "rbtLetter", 16, 72, 120, 17);
    rbtLetter->SetCaption("By letter");

    lblGroups = PutLabel(this, this, "lblGroups", 344, 209, "Customer &groups:");
    lblGroups->SetWidth(120);
    lsbGroups = Put<TListBox>(this, this, "lsbGroups", 344, 225, 280, 45);
    for (const char* Group : {"Retail", "Wholesale", "Partner", "Press", "Staff"})
        lsbGroups->Items()->Add(Group);
    // Must wait until the list box exists. The label's access key, Alt+G, then moves the focus to
    // the list.
    lblGroups->SetFocusControl(lsbGroups);
}

void TCustomerForm::CreateButtons() {
    pnlButtons = Put<TPanel>(this, this, "pnlButtons", 16, 309, 608, 41);
    pnlButtons->SetCaption("");
    pnlButtons->SetBevelOuter(bvLowered);
    // Positions inside the panel: the three buttons start at 344, 432 and 520, 8 pixels apart, and
    // the last one ends at 600 of the panel's 608.
    btnSave = Put<TButton>(this, pnlButtons, "btnSave", 344, 8, 80, 25);
    btnSave->SetCaption("&Save");
    // The default button answers Enter when no other button has the focus.
    btnSave->SetDefault(true);
    btnRevert = Put<TButton>(this, pnlButtons, "btnRevert", 432, 8, 80, 25);
    btnRevert->SetCaption("&Revert");
    btnClose = Put<TButton>(this, pnlButtons, "btnClose", 520, 8, 80, 25);
    btnClose->SetCaption("Close");
    for (TButton* Button : {btnSave, btnRevert, btnClose})
        Button->SetOnClick([this](TObject* Sender) { ButtonClick(Sender); });

    // The top works out as 389 - 21 = 368, where alBottom puts the line anyway; from then on the
    // alignment keeps it at the bottom.
    pnlStatus = Put<TPanel>(this, this, "pnlStatus", 0, FormClientHeight - 21, FormClientWidth, 21);
    pnlStatus->SetAlign(alBottom);
    pnlStatus->SetAlignment(taLeftJustify);
    pnlStatus->SetBevelOuter(bvLowered);
}

// Serves both as the first contents and as the record that Revert returns to, so a change here
// shows in both places.
void TCustomerForm::FillSampleRecord() {
    // The user may have cut or deleted any of them while designing.
    const std::pair<TEdit*, const char*> Texts[] = {{edtName, "Ada Lovelace"},
                                                    {edtCompany, "Analytical Engines Ltd"},
                                                    {edtEmail, "ada@engines.example"},
                                                    {edtPhone, "+44 20 7946 0321"},
                                                    {edtCity, "London"}};
    for (const auto& [Edit, Text] : Texts)
        if (Edit != nullptr) Edit->SetText(Text);
    if (chkNewsletter != nullptr) chkNewsletter->SetChecked(true);
    if (rbtEmail != nullptr) rbtEmail->SetChecked(true);
    // The index counts from 0, so 2 selects "Partner".
    if (lsbGroups != nullptr) lsbGroups->SetItemIndex(2);
}

void TCustomerForm::ButtonClick(TObject* Sender) {
    // Speed buttons and push buttons share this one handler, and TControl is a base of both that
    // has the name and the caption. Any other sender is ignored.
    auto* Button = dynamic_cast<TControl*>(Sender);
    if (Button == nullptr) return;
    // Logged before acting, so the click stands in the log ahead of the "text" lines that Revert
    // or New may cause.
    LogLine("click " + Button->Name());
    // Saving only reports: the name is read from the edit, or "nobody" is used if that edit was
    // removed while designing.
    if (Button == btnSave || Button == sbtSave) {
        SetStatusText("Saved the record of " + (edtName != nullptr ? edtName->Text() : "nobody") +
                      ".");
    } else if (Button == btnRevert) {
        FillSampleRecord();
        SetStatusText("Reverted to the saved record.");
    } else if (Button == sbtNew) {
        for (TEdit* Edit : {edtName, edtCompany, edtEmail, edtPhone, edtCity})
            if (Edit != nullptr) Edit->Clear();
        SetStatusText("A new, empty record.");
    } else if (Button == btnClose) {
        Close();
    } else {
        // Open, Print and Find end up here; the text is built from the caption, as in "Open: not
        // part of this demo."
        SetStatusText(Button->Caption() + ": not part of this demo.");
    }
}

void TCustomerForm::FollowClientSize() {
    // The toolbar and the status line are aligned; the row of buttons keeps
    // its distance to the bottom and to the right edge.
    const int Width = ClientWidth(), Height = ClientHeight();
    if (FLaidOutWidth > 0) {
        // Works with differences, so a row moved in design mode keeps its new distances. Growing
        // the client area from 640 x 389 to 700 x 420 moves the top from 309 to 340 and widens the
        // panel from 608 to 668. The width is held at 40 or more.
        pnlButtons->SetBounds(pnlButtons->Left(), pnlButtons->Top() + Height - FLaidOutHeight,
                              std::max(pnlButtons->Width() + Width - FLaidOutWidth, 40),
                              pnlButtons->Height());
    }
    // The next size message is measured from here; without this step the same difference would be
    // added again.
    FLaidOutWidth = Width;
    FLaidOutHeight = Height;
}

void TCustomerForm::LogBounds() {
    // Set before the first line is logged; from then on WndProc adds a line for each move and size
    // message.
    FLogBounds = true;
    LogLine("form " + BoundsText(this));
}

void TCustomerForm::WndProc(TMessage& Message) {
    // The inherited handling goes first, so that the form has dealt with the new size before the
    // buttons are moved and the bounds logged.
    inherited::WndProc(Message);
    // A minimized form has no useful client size, and following it would squeeze the row of
    // buttons.
    if (Message.Msg == win::WM_SIZE && Message.WParam != win::SIZE_MINIMIZED) FollowClientSize();
    if (FLogBounds && (Message.Msg == win::WM_MOVE || Message.Msg == win::WM_SIZE))
        LogLine("form " + BoundsText(this));
}

void TCustomerForm::LogLine(const std::string& Text) {
    // Drops the line when no log is set, and also while the form is being destroyed, when the
    // designer still reports events.
    if (FLog != nullptr && !ComponentState().Contains(csDestroying)) FLog->Line(Text);
}

// The leading space keeps the text off the panel's edge. StatusText returns it as well: "Nothing
// selected." reads back as " Nothing selected."
void TCustomerForm::SetStatusText(const std::string& Text) {
    // The designer reports its last events while the form's controls go.
    if (!ComponentState().Contains(csDestroying) && pnlStatus != nullptr)
        pnlStatus->SetCaption(" " + Text);
}

} // namespace fdemo

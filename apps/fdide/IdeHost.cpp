/*
 * Runs a small form-designing host: a main window with a File menu and a tabbed palette, and one
 * designed form at a time with a designer attached. NewForm and OpenForm detach the old form and
 * pass a new one to AttachDesignedForm. A palette button held down puts the designer aside until a
 * click on the form places the component. Components that are not controls are shown by icons,
 * whose places SaveForm copies back before writing. FDesigned, FHostDesigner and FPlacing carry
 * the state between these steps and are reset together when the designed form goes.
 */
#include "IdeHost.h"

#include <algorithm>

#include "ComponentIcon.h"
#include "classes/ObjectConversions.h"
#include "classes/Reader.h"
#include "classes/StringList.h"
#include "classes/Writer.h"
#include "designer/FDMain.h"
#include "ide/DesignRegistry.h"
#include "ide/FDReg.h"
#include "rtl/Streams.h"
#include "vcl/Application.h"
#include "vcl/Bitmap.h"
#include "vcl/Button.h"
#include "vcl/CheckBox.h"
#include "vcl/Edit.h"
#include "vcl/Label.h"
#include "vcl/ListBox.h"
#include "vcl/MainMenu.h"
#include "vcl/MenuItem.h"
#include "vcl/Panel.h"
#include "vcl/PopupMenu.h"
#include "vcl/SpeedButton.h"

namespace fdide {

using namespace vcl;

// Has to run before a TIdeMainForm is built: BuildPalette reads the registered pages once, from
// the constructor, so a class registered later gets no button.
void RegisterPackages() {
    fd::RegisterComponents("Standard", {TButton::StaticClass(), TLabel::StaticClass(),
                                        TEdit::StaticClass(), TCheckBox::StaticClass(),
                                        TListBox::StaticClass(), TPanel::StaticClass()});
    fd::Register();
}

// The IDE's form designer as the packages' editors see it. The host owns it;
// the count only says how many references the editors hold.
class TIdeMainForm::TIdeDesigner : public fd::IDesigner {
public:
    explicit TIdeDesigner(TIdeMainForm* Host) : FHost(Host) {}
    int AddRef() override { return ++FRefs; }
    int Release() override { return --FRefs; }
    void Modified() override { FHost->SetModified(true); }

private:
    TIdeMainForm* FHost;
    int FRefs = 0;
};

namespace {

constexpr int TabHeight = 22;
constexpr int ButtonSize = 30;

// Owner frees the item, while Parent only lists it. An empty Name leaves the item unnamed, as for
// the separator and the verbs of the popup menu.
TMenuItem* AddItem(TComponent* Owner, TMenuItem* Parent, const std::string& Name,
                   const std::string& Caption, TNotifyEvent OnClick = {}) {
    auto* Item = new TMenuItem(Owner);
    if (!Name.empty()) Item->SetName(Name);
    Item->SetCaption(Caption);
    Item->SetOnClick(std::move(OnClick));
    Parent->Add(Item);
    return Item;
}

// The class name without its T, and the smallest number from 1 the form does not own.
std::string UniqueName(const TComponent* Form, TClass Class) {
    // With Button1 and Button3 on the form, a new TButton becomes Button2: the search starts at 1
    // each time and fills gaps. The size check keeps a class called just T from ending up with an
    // empty base.
    std::string Base = Class->ClassName();
    if (Base.size() > 1 && Base[0] == 'T') Base.erase(0, 1);
    for (int N = 1;; ++N) {
        const std::string Name = Base + std::to_string(N);
        if (Form->FindComponent(Name) == nullptr) return Name;
    }
}

} // namespace

TIdeMainForm::TIdeMainForm(TComponent* AOwner)
    : TForm(AOwner), FIdeDesigner(std::make_unique<TIdeDesigner>(this)) {
    SetName("frmIde");
    SetCaption("fdide");
    SetBounds(40, 20, 560, 120);
    BuildMenu();
    // After the menu, which takes its row from the client area.
    SetClientHeight(TabHeight + ButtonSize + 14);
    BuildPalette();
    // Must exist before NewForm runs, because AttachDesignedForm hands this menu to the designer.
    FComponentMenu = new TPopupMenu(this);
    FComponentMenu->SetName("pmnComponent");
    FComponentMenu->SetOnPopup([this](TObject* Sender) { MenuPopup(Sender); });
    NewForm();
}

TIdeMainForm::~TIdeMainForm() {
    // The designed form belongs to Application, not to this form, so it would otherwise outlive
    // the host its mouse handler points to.
    DetachDesignedForm();
}

void TIdeMainForm::BuildMenu() {
    FMenu = new TMainMenu(this);
    auto* File = AddItem(this, FMenu->Items(), "mniFile", "&File");
    AddItem(this, File, "mniNew", "&New", [this](TObject*) { NewForm(); });
    AddItem(this, File, "mniOpen", "&Open", [this](TObject*) { OpenForm(); });
    AddItem(this, File, "mniSave", "&Save", [this](TObject*) { SaveForm(); });
    AddItem(this, File, "", "-");
    AddItem(this, File, "mniExit", "E&xit", [this](TObject*) { Close(); });
    SetMenu(FMenu);
}

// Each page adds a tab to FTabs and a panel to FPages at the same index, the pairing ShowPage
// relies on. The panels lie on top of each other, so one at a time may be visible.
void TIdeMainForm::BuildPalette() {
    int TabLeft = 4;
    for (const fd::TPalettePage& Page : fd::PalettePages()) {
        auto* Tab = new TSpeedButton(this);
        Tab->SetParent(this);
        Tab->SetBounds(TabLeft, 2, 80, TabHeight);
        Tab->SetCaption(Page.Name);
        Tab->SetGroupIndex(1);
        Tab->SetOnClick([this, Tab](TObject*) { ShowPage(Tab); });
        TabLeft += 82;
        auto* Panel = new TPanel(this);
        Panel->SetParent(this);
        Panel->SetBounds(4, TabHeight + 4, 552, ButtonSize + 6);
        Panel->SetCaption("");
        int Left = 3;
        for (TClass Class : Page.Classes) {
            auto* Button = new TSpeedButton(this);
            Button->SetParent(Panel);
            Button->SetBounds(Left, 3, ButtonSize, ButtonSize);
            Button->SetGroupIndex(2);
            // Lets a second click release the chosen button, which PaletteClick takes as a cancel;
            // FormMouseDown also needs it to let the buttons up from code.
            Button->SetAllowAllUp(true);
            Button->SetHint(Class->ClassName());
            Button->SetShowHint(true);
            // Without a picture, the three characters after the first serve as the caption:
            // TButton shows But.
            if (auto Picture = fd::LoadComponentBitmap(Class))
                Button->SetGlyph(Picture.get());
            else
                Button->SetCaption(Class->ClassName().substr(1, 3));
            Button->SetOnClick([this](TObject* Sender) { PaletteClick(Sender); });
            FButtons.emplace_back(Button, Class);
            Left += ButtonSize + 2;
        }
        FTabs.push_back(Tab);
        FPages.push_back(Panel);
    }
    if (!FTabs.empty()) ShowPage(FTabs.front());
}

// Pressing the tab here matters for the call from BuildPalette, where no click has done it; the
// shared group lets the other tabs up.
void TIdeMainForm::ShowPage(TSpeedButton* Tab) {
    for (std::size_t I = 0; I < FTabs.size(); ++I) {
        const bool Shown = FTabs[I] == Tab;
        if (Shown) FTabs[I]->SetDown(true);
        FPages[I]->SetVisible(Shown);
    }
}

TSpeedButton* TIdeMainForm::PageTab(const std::string& Page) const {
    for (TSpeedButton* Tab : FTabs)
        if (Tab->Caption() == Page) return Tab;
    return nullptr;
}

// Gives null when no registered class bears the name.
TSpeedButton* TIdeMainForm::PaletteButton(const std::string& ClassName) const {
    for (const auto& [Button, Class] : FButtons)
        if (Class->ClassName() == ClassName) return Button;
    return nullptr;
}

// A palette button held down chooses what the next click on the form places;
// meanwhile the designer stands aside so the click reaches the form.
void TIdeMainForm::PaletteClick(TObject* Sender) {
    // Starting from null makes a click that lets the button up cancel the placing, and the last
    // line then activates the designer again.
    FPlacing = nullptr;
    for (const auto& [Button, Class] : FButtons)
        if (Button == Sender && Button->Down()) FPlacing = Class;
    if (FHostDesigner != nullptr) FHostDesigner->SetActive(FPlacing == nullptr);
}

void TIdeMainForm::FormMouseDown(TObject*, TMouseButton Button, TShiftState, int X, int Y) {
    if (FPlacing == nullptr || Button != mbLeft) return;
    // The choice is taken and cleared in one step, so one press of a palette button places one
    // component.
    const TClass Class = std::exchange(FPlacing, nullptr);
    for (const auto& [PaletteButton, Unused] : FButtons)
        PaletteButton->SetDown(false);
    PlaceComponent(Class, X, Y);
}

void TIdeMainForm::PlaceComponent(TClass Class, int X, int Y) {
    TComponent* Component = Class->Create(FDesigned);
    Component->SetName(UniqueName(FDesigned, Class));
    TControl* Selected = nullptr;
    // A control becomes a child of the form at the clicked point. Anything else keeps the point in
    // its design position and is selected through its icon.
    if (auto* Control = dynamic_cast<TControl*>(Component)) {
        Control->SetLeft(X);
        Control->SetTop(Y);
        Control->SetParent(FDesigned);
        Selected = Control;
    } else {
        // X 30 and Y 50 pack to 0x0032001E. This has to come before AddIcon, since the icon reads
        // its place from here in its constructor.
        Component->SetDesignInfo(
            std::int32_t((std::uint32_t(Y) << 16) | (std::uint32_t(X) & 0xFFFF)));
        AddIcon(Component);
        Selected = IconOf(Component);
    }
    // Ends the standing aside that PaletteClick began.
    FHostDesigner->SetActive(true);
    FHostDesigner->SetControl(Selected);
    SetModified(true);
}

// The host owns the icon and the designed form is just its parent, so the icon shows on the form
// without joining the component list that AttachDesignedForm is walking.
void TIdeMainForm::AddIcon(TComponent* Component) {
    auto* Icon = new TComponentIcon(this, Component);
    Icon->SetParent(FDesigned);
}

// Searches the host's own components, where AddIcon puts the icons; a component without one gives
// null.
TControl* TIdeMainForm::IconOf(const TComponent* Component) const {
    for (int I = 0; I < ComponentCount(); ++I)
        if (auto* Icon = dynamic_cast<TComponentIcon*>(Components(I)))
            if (Icon->Component() == Component) return Icon;
    return nullptr;
}

// The right button selected the component first; its editor's verbs make the menu.
void TIdeMainForm::MenuPopup(TObject*) {
    // The verbs depend on the selected component, so the menu is built anew each time it opens.
    // With nothing selected it stays empty.
    FComponentMenu->Items()->Clear();
    TControl* Target = FHostDesigner != nullptr ? FHostDesigner->Control() : nullptr;
    FMenuComponent = Target;
    // An icon only stands in for its component, so the menu is made for the component behind it.
    if (auto* Icon = dynamic_cast<TComponentIcon*>(Target)) FMenuComponent = Icon->Component();
    if (FMenuComponent == nullptr) return;
    const auto Editor = fd::GetComponentEditor(FMenuComponent, FIdeDesigner.get());
    Log("menu " + FMenuComponent->Name() + " " + std::to_string(Editor->GetVerbCount()));
    for (int I = 0; I < Editor->GetVerbCount(); ++I) {
        TComponent* Component = FMenuComponent;
        auto* Item = AddItem(
            this, FComponentMenu->Items(), "", Editor->GetVerb(I), [this, Component, I](TObject*) {
                // Editor is a local of MenuPopup, so the handler asks for an editor again when
                // clicked and carries just the component and the verb's number.
                fd::GetComponentEditor(Component, FIdeDesigner.get())->ExecuteVerb(I);
            });
        Editor->PrepareItem(I, Item);
    }
}

// The application frees its forms in its own order: the designed form may go first.
void TIdeMainForm::Notification(TComponent* AComponent, TOperation Operation) {
    TForm::Notification(AComponent, Operation);
    if (Operation != opRemove) return;
    // The designer is owned by the form and goes with it, so the pointers are dropped without a
    // delete. With FDesigned null, DetachDesignedForm returns at once and does not free the form
    // twice.
    if (AComponent == FDesigned) {
        FDesigned = nullptr;
        FHostDesigner = nullptr;
        FPlacing = nullptr;
    }
    if (AComponent == FMenuComponent) FMenuComponent = nullptr;
}

void TIdeMainForm::AttachDesignedForm(TForm* Form) {
    FDesigned = Form;
    // Application owns the form, so this request is what makes its end reach Notification.
    FDesigned->FreeNotification(this);
    FDesigned->SetOnMouseDown([this](TObject* Sender, TMouseButton Button, TShiftState Shift, int X,
                                     int Y) { FormMouseDown(Sender, Button, Shift, X, Y); });
    // Every non-visual component shows as an icon at its design position.
    for (int I = 0; I < FDesigned->ComponentCount(); ++I) {
        TComponent* Component = FDesigned->Components(I);
        // Menu items are components too, but get no icon of their own; the menu that holds them
        // does.
        if (dynamic_cast<TControl*>(Component) == nullptr &&
            dynamic_cast<TMenuItem*>(Component) == nullptr)
            AddIcon(Component);
    }
    // Created after the loop above, so the host's own designer gets no icon.
    FHostDesigner = new fd::TFormDesigner(FDesigned);
    FHostDesigner->SetPopupMenu(FComponentMenu);
    FHostDesigner->SetOnMoveSizeControl([this](TObject*, TControl*) { SetModified(true); });
    FDesigned->Show();
    FHostDesigner->SetActive(true);
    // Comes last so that the form starts unmodified whatever the steps before reported; it also
    // sets the caption to the form's name.
    SetModified(false);
}

void TIdeMainForm::DetachDesignedForm() {
    if (FDesigned == nullptr) return;
    FPlacing = nullptr;
    FMenuComponent = nullptr;
    // Runs backwards because each delete takes the icon out of the list being walked. The icons go
    // before the form that is their parent.
    for (int I = ComponentCount() - 1; I >= 0; --I)
        if (auto* Icon = dynamic_cast<TComponentIcon*>(Components(I))) delete Icon;
    // Only the pointer is cleared; the form frees the designer it owns.
    FHostDesigner = nullptr;
    // The form is deleted on purpose here, so its end need not come back through Notification.
    FDesigned->RemoveFreeNotification(this);
    delete std::exchange(FDesigned, nullptr);
}

void TIdeMainForm::NewForm() {
    DetachDesignedForm();
    auto* Form = new TForm(Application);
    Form->SetName("Form1");
    Form->SetBounds(100, 200, 400, 300);
    AttachDesignedForm(Form);
}

void TIdeMainForm::OpenForm() {
    TFileStream File(FFileName, fmOpenRead);
    TMemoryStream Binary;
    // The text is converted in full before the current form is detached, so a file that cannot be
    // opened or parsed throws while that form is still in place.
    ObjectTextToBinary(File, Binary);
    // Converting leaves the stream at its end, and the reader has to start at the beginning.
    Binary.SetPosition(0);
    DetachDesignedForm();
    auto* Form = new TForm(Application);
    {
        TReader Reader(Binary, 4096);
        Reader.ReadRootComponent(Form);
    }
    AttachDesignedForm(Form);
    Log("opened");
    for (int I = 0; I < Form->ComponentCount(); ++I)
        if (auto* Designer = dynamic_cast<fd::TCustomFormDesigner*>(Form->Components(I))) {
            // Designers that came with the file are logged with their locked controls; the one
            // AttachDesignedForm has just added is passed over.
            if (Designer == FHostDesigner) continue;
            std::string Line = "locked " + Designer->Name();
            for (int N = 0; N < Designer->LockedControls()->Count(); ++N)
                Line += " " + Designer->LockedControls()->Strings(N);
            Log(Line);
        }
}

namespace {

// The host's own designer is no part of the designed form: it is inactive
// and out of the form's components while the form is written.
class TDesignerAside {
public:
    TDesignerAside(TForm* Form, fd::TFormDesigner* Designer) : FForm(Form), FDesigner(Designer) {
        FDesigner->SetActive(false);
        // Off the component list the designer is not written, but it is no longer owned by the
        // form either, so the destructor has to put it back.
        FForm->RemoveComponent(FDesigner);
    }
    ~TDesignerAside() {
        FForm->InsertComponent(FDesigner);
        // An exception leaving a destructor would end the program, and this one may already be
        // running because the writing threw.
        try {
            FDesigner->SetActive(true);
        } catch (...) {
            // The form stays written; designing resumes with the next change.
        }
    }
    TDesignerAside(const TDesignerAside&) = delete;
    TDesignerAside& operator=(const TDesignerAside&) = delete;

private:
    TForm* FForm;
    fd::TFormDesigner* FDesigner;
};

} // namespace

// The icons' places go into their components' design positions first.
void TIdeMainForm::SaveForm() {
    for (int I = 0; I < ComponentCount(); ++I)
        if (auto* Icon = dynamic_cast<TComponentIcon*>(Components(I))) Icon->StorePosition();
    // The form is written to memory first, so a failure while streaming leaves the existing file
    // untouched; fmCreate below empties it.
    TMemoryStream Binary;
    {
        const TDesignerAside Aside(FDesigned, FHostDesigner);
        // The caption is streamed with the form, so the star must be off while writing.
        FDesigned->SetCaption(FormName());
        TWriter Writer(Binary, 4096);
        Writer.WriteRootComponent(FDesigned);
    }
    // Brings the star back in case the file cannot be written. On success SetModified removes it,
    // and UpdateCaption sees that change and logs it.
    FDesigned->SetCaption(FormName() + (FModified ? " *" : ""));
    Binary.SetPosition(0);
    TFileStream File(FFileName, fmCreate);
    ObjectBinaryToText(Binary, File);
    SetModified(false);
    Log("saved");
}

std::string TIdeMainForm::FormName() const {
    return FDesigned != nullptr ? FDesigned->Name() : std::string();
}

void TIdeMainForm::SetModified(bool Value) {
    FModified = Value;
    UpdateCaption();
}

void TIdeMainForm::UpdateCaption() {
    if (FDesigned == nullptr) return;
    const std::string Caption = FormName() + (FModified ? " *" : "");
    // Returning on an equal caption keeps the log short: many changes in a row give a single
    // "caption Form1 *" line.
    if (Caption == FDesigned->Caption()) return;
    FDesigned->SetCaption(Caption);
    Log("caption " + Caption);
}

} // namespace fdide

// The customer form's layout kept between runs, and the Edit commands.
//
// The layout file is the designer's (SaveToFile: class, parent and bounds per
// control), with the caption or text of each control beside them
// (OnSaveControl). Restoring does not go through LoadFromFile, which makes
// every control anew: this form's controls carry their handlers, items and
// fields, so restoring moves the controls the form has, makes the ones the
// user pasted, and drops the ones the user cut or deleted.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <type_traits>
#include <vector>

#include "CustomerForm.h"
#include "EventLog.h"
#include "LayoutPlace.h"
#include "classes/ClassRegistry.h"
#include "classes/IniFiles.h"
#include "classes/ObjectConversions.h"
#include "classes/StringList.h"
#include "classes/TypInfo.h"
#include "rtl/Exceptions.h"
#include "rtl/SysUtils.h"
#include "vcl/Dialogs.h"
#include "win/Messages.h"

namespace fdemo {

using namespace vcl;

std::string DemoLayoutFile() {
    std::filesystem::path Folder;
    if (const char* Config = std::getenv("XDG_CONFIG_HOME"); Config != nullptr && *Config != 0)
        Folder = Config;
    else if (const char* Home = std::getenv("HOME"); Home != nullptr && *Home != 0)
        Folder = std::filesystem::path(Home) / ".config";
    else
        return {};
    return (Folder / "fdemo" / "layout.ini").string();
}

namespace {

// The text a control shows, kept beside its layout: Caption, or Text for edits.
const char* TextProperty(const TControl* Control) {
    if (GetPropInfo(Control, "Caption") != nullptr) return "Caption";
    if (GetPropInfo(Control, "Text") != nullptr) return "Text";
    return nullptr;
}

bool IsPlaceableClass(TClass Class) {
    return Class != nullptr && Class->CanCreate() && Class->InheritsFrom(TControl::StaticClass()) &&
           !Class->InheritsFrom(TCustomForm::StaticClass());
}

} // namespace

void TCustomerForm::CreateEditCommands() {
    auto Item = [this](const char* Name) { return dynamic_cast<TMenuItem*>(FindComponent(Name)); };
    mniCut = Item("mniCut");
    mniCopy = Item("mniCopy");
    mniPaste = Item("mniPaste");
    mniSaveLayout = Item("mniSaveLayout");
    mniCut->SetOnClick([this](TObject*) { CutSelection(); });
    mniCopy->SetOnClick([this](TObject*) { CopySelection(); });
    mniPaste->SetOnClick([this](TObject*) { PasteClipboard(); });

    TMenuItem* Edit = mniPaste->Parent();
    // Owned by the designer, so the form's streams never carry it.
    FHistory = new fd::TFDUndoHistory(FDesigner);
    FHistory->SetDesigner(FDesigner);
    FHistory->SetOnChange([this](TObject*) { UpdateEditCommands(); });
    mniUndo = new TMenuItem(this);
    mniUndo->SetName("mniUndo");
    mniUndo->SetShortCut(ShortCut('Z', {ssCtrl}));
    mniUndo->SetOnClick([this](TObject*) { UndoOrRedo(true); });
    mniRedo = new TMenuItem(this);
    mniRedo->SetName("mniRedo");
    mniRedo->SetShortCut(ShortCut('Y', {ssCtrl}));
    mniRedo->SetOnClick([this](TObject*) { UndoOrRedo(false); });
    auto* UndoLine = new TMenuItem(this);
    UndoLine->SetCaption("-");
    Edit->Insert(0, mniUndo);
    Edit->Insert(1, mniRedo);
    Edit->Insert(2, UndoLine);
    mniDelete = new TMenuItem(this);
    mniDelete->SetName("mniDelete");
    mniDelete->SetCaption("&Delete");
    mniDelete->SetShortCut(ShortCut(win::VK_DELETE, {}));
    mniDelete->SetOnClick([this](TObject*) { DeleteSelection(); });
    Edit->Insert(mniPaste->MenuIndex() + 1, mniDelete);

    mniSaveLayout->SetCaption("&Save layout");
    mniSaveLayout->SetOnClick([this](TObject*) { SaveLayout(); });
    mniResetLayout = new TMenuItem(this);
    mniResetLayout->SetName("mniResetLayout");
    mniResetLayout->SetCaption("&Reset layout");
    mniResetLayout->SetOnClick([this](TObject*) { ResetLayout(); });
    mniSaveLayout->Parent()->Insert(mniSaveLayout->MenuIndex() + 1, mniResetLayout);

    // One command each way: the dialog's type says text or binary.
    mniExportForm = Item("mniSaveFormText");
    mniExportForm->SetCaption("&Export form...");
    mniExportForm->SetOnClick([this](TObject*) { ExportForm(); });
    mniImportForm = Item("mniLoadFormText");
    mniImportForm->SetCaption("&Import form...");
    mniImportForm->SetOnClick([this](TObject*) { ImportForm(); });
    for (const char* Name : {"mniSaveFormBinary", "mniLoadFormBinary"})
        delete Item(Name);
}

// The clipboard's keys belong to the edits while the form is used, to the
// designer while it is designed.
void TCustomerForm::UpdateEditCommands() {
    if (mniCut == nullptr || ComponentState().Contains(csDestroying)) return;
    const bool Designing = FDesigner->Active();
    for (TMenuItem* Item : {mniCut, mniCopy, mniPaste, mniDelete})
        Item->SetEnabled(Designing);
    mniUndo->SetCaption(FHistory->CanUndo() ? "&Undo " + FHistory->UndoName() : "&Undo");
    mniRedo->SetCaption(FHistory->CanRedo() ? "&Redo " + FHistory->RedoName() : "&Redo");
    mniUndo->SetEnabled(Designing && FHistory->CanUndo());
    mniRedo->SetEnabled(Designing && FHistory->CanRedo());
    mniExportForm->SetEnabled(true);
    mniImportForm->SetEnabled(true);
    mniSaveLayout->SetEnabled(!FLayoutFile.empty());
    mniResetLayout->SetEnabled(!FLayoutFile.empty());
}

void TCustomerForm::KeepLayoutIn(const std::string& FileName) {
    FLayoutFile = FileName;
    UpdateEditCommands();
    if (!FLayoutFile.empty() && std::filesystem::exists(FLayoutFile)) RestoreLayout();
}

void TCustomerForm::SaveLayout() {
    if (FLayoutFile.empty()) return;
    FDesigner->SetOnSaveControl([](TObject*, TControl* Control, TIniFile* Ini) {
        if (const char* Prop = TextProperty(Control); Prop != nullptr && !Control->Name().empty())
            Ini->WriteString(Control->Name(), Prop, GetStrProp(Control, Prop));
    });
    try {
        std::filesystem::create_directories(std::filesystem::path(FLayoutFile).parent_path());
        FDesigner->SaveToFile(FLayoutFile);
        LogLine("layout saved");
        SetStatusText("Layout saved to " + FLayoutFile + ".");
    } catch (const std::exception& E) {
        LogLine("layout not saved");
        SetStatusText(std::string("The layout was not saved: ") + E.what());
    }
}

void TCustomerForm::RestoreLayout() {
    try {
        TIniFile Ini(FLayoutFile);
        TStringList Sections;
        Ini.ReadSections(Sections);
        if (Sections.Count() == 0) return;
        // The controls the file names: those the form has, and new ones of their class.
        std::vector<std::pair<std::string, TControl*>> Placed;
        for (int I = 0; I < Sections.Count(); ++I) {
            const std::string& Name = Sections[I];
            const std::string ClassName = Ini.ReadString(Name, "Class", "");
            auto* Control = dynamic_cast<TControl*>(FindComponent(Name));
            if (Control == nullptr) {
                TClass Class = GetClass(ClassName);
                if (!IsValidIdent(Name) || FindComponent(Name) != nullptr ||
                    !IsPlaceableClass(Class))
                    continue;
                Control = static_cast<TControl*>(Class->Create(this));
                Control->SetName(Name);
            } else if (Control->ClassName() != ClassName) {
                continue;
            }
            if (const char* Prop = TextProperty(Control); Prop != nullptr)
                SetStrProp(Control, Prop, Ini.ReadString(Name, Prop, GetStrProp(Control, Prop)));
            Placed.emplace_back(Name, Control);
        }
        for (const auto& [Name, Control] : Placed) {
            auto* Parent =
                dynamic_cast<TWinControl*>(FindComponent(Ini.ReadString(Name, "Parent", "")));
            if (Parent == nullptr || Parent == Control) Parent = this;
            try {
                Control->SetParent(Parent);
            } catch (const Exception&) {
                Control->SetParent(this); // a loop of containers in an edited file
            }
            Control->SetBounds(Ini.ReadInteger(Name, "Left", Control->Left()),
                               Ini.ReadInteger(Name, "Top", Control->Top()),
                               Ini.ReadInteger(Name, "Width", Control->Width()),
                               Ini.ReadInteger(Name, "Height", Control->Height()));
        }
        // What the user cut or deleted stays away; the locked and protected controls always stay.
        for (int I = ComponentCount() - 1; I >= 0; --I) {
            if (I >= ComponentCount()) continue;
            auto* Control = dynamic_cast<TControl*>(Components(I));
            if (Control == nullptr || Control->Name().empty() ||
                Ini.SectionExists(Control->Name()) || FDesigner->IsLocked(Control) ||
                FDesigner->IsProtected(Control))
                continue;
            delete Control;
        }
        LogLine("layout restored");
        SetStatusText("The layout of your last session is back (File > Reset layout undoes it).");
    } catch (const std::exception& E) {
        SetStatusText(std::string("The saved layout could not be restored: ") + E.what());
    }
}

void TCustomerForm::ResetLayout() {
    if (FLayoutFile.empty()) return;
    SetDesignMode(false); // saves, and the file goes next
    FHistory->Clear();    // its steps were made on the controls that go now
    std::error_code Ignored;
    std::filesystem::remove(FLayoutFile, Ignored);
    // Every control again as the form makes it; the menu and the designer stay.
    while (ControlCount() > 0)
        delete Controls(ControlCount() - 1);
    CreateToolbar();
    CreateRecord();
    CreateButtons();
    FillSampleRecord();
    LogLine("layout reset");
    SetStatusText("The built-in layout is back.");
}

namespace {

const char* const FormFileFilter = "Text form (*.dfm)|*.dfm|Binary form (*.dfm)|*.dfm|All files|*";

std::string FormFileFolder(const std::string& LayoutFile) {
    if (LayoutFile.empty()) return {};
    return std::filesystem::path(LayoutFile).parent_path().string();
}

} // namespace

void TCustomerForm::ExportForm() {
    TSaveDialog Dialog(nullptr);
    Dialog.SetTitle("Export form");
    Dialog.SetFilter(FormFileFilter);
    Dialog.SetDefaultExt("dfm");
    Dialog.SetFileName("CustomerForm.dfm");
    std::error_code Ignored;
    const std::string Folder = FormFileFolder(FLayoutFile);
    if (!Folder.empty()) std::filesystem::create_directories(Folder, Ignored);
    Dialog.SetInitialDir(Folder);
    if (!Dialog.Execute()) return;
    const fd::TDFMFormat Format = Dialog.FilterIndex() == 2 ? fd::dfmBinary : fd::dfmText;
    try {
        FDesigner->SaveToDFM(Dialog.FileName(), Format);
        LogLine("export " + Dialog.FileName());
        SetStatusText("Exported the form to " + Dialog.FileName() + ".");
    } catch (const Exception& E) {
        SetStatusText("The form was not exported: " + E.Message());
    }
}

void TCustomerForm::ImportForm() {
    TOpenDialog Dialog(nullptr);
    Dialog.SetTitle("Import form");
    Dialog.SetFilter(FormFileFilter);
    Dialog.SetInitialDir(FormFileFolder(FLayoutFile));
    if (!Dialog.Execute()) return;
    // The file says what it is; the dialog's type only chose what was listed.
    std::string Head(3, '\0');
    {
        std::ifstream In(Dialog.FileName(), std::ios::binary);
        In.read(Head.data(), 3);
        Head.resize(std::size_t(In.gcount()));
    }
    const fd::TDFMFormat Format =
        DetectStreamFormat(Head.data(), Head.size()) == sfResource ? fd::dfmBinary : fd::dfmText;
    FDesigner->SetClearBeforeLoad(true);
    try {
        FDesigner->LoadFromDFM(Dialog.FileName(), Format);
    } catch (const Exception& E) {
        BindImportedControls();
        SetStatusText("The form was not imported: " + E.Message());
        return;
    }
    BindImportedControls();
    LogLine("import " + Dialog.FileName());
    SetStatusText("Imported the form from " + Dialog.FileName() + ".");
}

void TCustomerForm::BindImportedControls() {
    const auto Bind = [this](auto*& Field, const char* Name) {
        using T = std::remove_pointer_t<std::remove_reference_t<decltype(Field)>>;
        if (Field == nullptr) Field = dynamic_cast<T*>(FindComponent(Name));
    };
#define FDEMO_BIND(Field) Bind(Field, #Field)
    FDEMO_BIND(pnlToolbar);
    FDEMO_BIND(sbtNew);
    FDEMO_BIND(sbtOpen);
    FDEMO_BIND(sbtSave);
    FDEMO_BIND(sbtPrint);
    FDEMO_BIND(sbtFind);
    FDEMO_BIND(chkDesignMode);
    FDEMO_BIND(shpLogo);
    FDEMO_BIND(lblTitle);
    FDEMO_BIND(lblSubtitle);
    FDEMO_BIND(lblName);
    FDEMO_BIND(lblCompany);
    FDEMO_BIND(lblEmail);
    FDEMO_BIND(lblPhone);
    FDEMO_BIND(lblCity);
    FDEMO_BIND(edtName);
    FDEMO_BIND(edtCompany);
    FDEMO_BIND(edtEmail);
    FDEMO_BIND(edtPhone);
    FDEMO_BIND(edtCity);
    FDEMO_BIND(chkNewsletter);
    FDEMO_BIND(grbContact);
    FDEMO_BIND(rbtEmail);
    FDEMO_BIND(rbtPhone);
    FDEMO_BIND(rbtLetter);
    FDEMO_BIND(lblGroups);
    FDEMO_BIND(lsbGroups);
    FDEMO_BIND(pnlButtons);
    FDEMO_BIND(btnSave);
    FDEMO_BIND(btnRevert);
    FDEMO_BIND(btnClose);
    FDEMO_BIND(pnlStatus);
#undef FDEMO_BIND
    // The handlers are the form's code, not part of the file.
    for (TControl* Button : std::initializer_list<TControl*>{sbtNew, sbtOpen, sbtSave, sbtPrint,
                                                             sbtFind, btnSave, btnRevert, btnClose})
        if (Button != nullptr && !Button->OnClick())
            Button->SetOnClick([this](TObject* Sender) { ButtonClick(Sender); });
    if (chkDesignMode != nullptr && !chkDesignMode->OnClick()) {
        chkDesignMode->SetChecked(FDesigner->Active());
        chkDesignMode->SetOnClick([this](TObject*) { SetDesignMode(chkDesignMode->Checked()); });
    }
}

void TCustomerForm::CopySelection() {
    const int Count = FDesigner->ControlCount();
    FDesigner->CopyToClipboard();
    LogLine("copy " + std::to_string(FDesigner->ControlCount()));
    SetStatusText(FDesigner->ControlCount() > 0
                      ? "Copied " + std::to_string(FDesigner->ControlCount()) + " control(s)."
                  : Count > 0 ? "Locked controls are not copied."
                              : "Nothing selected.");
}

void TCustomerForm::CutSelection() {
    const int Before = ComponentCount();
    FDesigner->CutToClipboard();
    LogLine("cut " + std::to_string(Before - ComponentCount()));
    SetStatusText("Cut " + std::to_string(Before - ComponentCount()) + " control(s).");
}

void TCustomerForm::PasteClipboard() {
    const int Before = ComponentCount();
    try {
        FDesigner->PasteFromClipboard();
    } catch (const Exception& E) {
        LogPasted(Before);
        SetStatusText("The clipboard holds no controls that can be pasted: " + E.Message());
        return;
    }
    LogPasted(Before);
}

void TCustomerForm::LogPasted(int ComponentsBefore) {
    int Count = 0;
    for (int I = ComponentsBefore; I < ComponentCount(); ++I) {
        auto* Control = dynamic_cast<TControl*>(Components(I));
        if (Control == nullptr) continue;
        ++Count;
        LogLine("paste " + Control->Name() + " " + BoundsText(Control) + " in " +
                Control->Parent()->Name());
    }
    SetStatusText("Pasted " + std::to_string(Count) + " control(s).");
}

void TCustomerForm::DeleteSelection() {
    const fd::TFDUndoGroup Step(FHistory, "Delete");
    int Count = 0;
    for (int I = FDesigner->ControlCount() - 1; I >= 0; --I) {
        TControl* Control = FDesigner->Controls(I);
        if (Control == nullptr || FDesigner->IsLocked(Control)) continue;
        FHistory->RecordRemoval(Control);
        FDesigner->DeleteControl(Control);
        delete Control;
        ++Count;
    }
    SetStatusText("Deleted " + std::to_string(Count) + " control(s).");
}

void TCustomerForm::UndoOrRedo(bool Undoing) {
    if (!FDesigner->Active() || !(Undoing ? FHistory->CanUndo() : FHistory->CanRedo())) return;
    const std::string Name = Undoing ? FHistory->UndoName() : FHistory->RedoName();
    try {
        Undoing ? FHistory->Undo() : FHistory->Redo();
    } catch (const Exception& E) {
        BindImportedControls();
        SetStatusText(std::string(Undoing ? "Undo" : "Redo") + " failed: " + E.Message());
        return;
    }
    // Controls read back are new ones: the fields and handlers find them again.
    BindImportedControls();
    LogLine(std::string(Undoing ? "undo " : "redo ") + Name);
    SetStatusText(std::string(Undoing ? "Undone: " : "Redone: ") + Name + ".");
}

void TCustomerForm::Notification(TComponent* AComponent, TOperation Operation) {
    TForm::Notification(AComponent, Operation);
    if (Operation != opRemove) return;
    const auto Forget = [AComponent](auto*&... Field) {
        ((Field = static_cast<TComponent*>(Field) == AComponent ? nullptr : Field), ...);
    };
    Forget(pnlToolbar, sbtNew, sbtOpen, sbtSave, sbtPrint, sbtFind, chkDesignMode, shpLogo,
           lblTitle, lblSubtitle, lblName, lblCompany, lblEmail, lblPhone, lblCity, edtName,
           edtCompany, edtEmail, edtPhone, edtCity, chkNewsletter, grbContact, rbtEmail, rbtPhone,
           rbtLetter, lblGroups, lsbGroups, pnlButtons, btnSave, btnRevert, btnClose, pnlStatus);
}

} // namespace fdemo

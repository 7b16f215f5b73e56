// The customer form's layout kept between runs, the Edit commands, and the
// controls the user hides.
//
// The layout file is the designer's (SaveToFile: class, parent and bounds per
// control, the hidden controls and the layout's version), with the caption or
// text of each control beside them (OnSaveControl). Restoring merges it into
// the form (LoadFromFile with loMergeControls): this form's controls carry
// their handlers, items and fields, so the merge moves the controls the form
// has and makes the ones the user pasted. A control the file does not name
// was cut or deleted by the user when the file comes from this version of the
// demo, and goes; in a file from an older version it is new, and stays where
// this version puts it.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <type_traits>
#include <vector>

#include "CustomerForm.h"
#include "EventLog.h"
#include "LayoutPlace.h"
#include "MenuItems.h"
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

// The version of the customer form's layout: the first demo saved none.
const char* const CustomerLayoutVersion = "2";

// The text a control shows, kept beside its layout: Caption, or Text for edits.
const char* TextProperty(const TControl* Control) {
    if (GetPropInfo(Control, "Caption") != nullptr) return "Caption";
    if (GetPropInfo(Control, "Text") != nullptr) return "Text";
    return nullptr;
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
    mniUndo = NewMenuItem(this, "mniUndo", "", ShortCut('Z', {ssCtrl}));
    mniUndo->SetOnClick([this](TObject*) { UndoOrRedo(true); });
    mniRedo = NewMenuItem(this, "mniRedo", "", ShortCut('Y', {ssCtrl}));
    mniRedo->SetOnClick([this](TObject*) { UndoOrRedo(false); });
    Edit->Insert(0, mniUndo);
    Edit->Insert(1, mniRedo);
    Edit->Insert(2, NewMenuItem(this, "", "-"));
    mniDelete = NewMenuItem(this, "mniDelete", "&Delete", ShortCut(win::VK_DELETE, {}));
    mniDelete->SetOnClick([this](TObject*) { DeleteSelection(); });
    Edit->Insert(mniPaste->MenuIndex() + 1, mniDelete);

    mniSaveLayout->SetCaption("&Save layout");
    mniSaveLayout->SetOnClick([this](TObject*) { SaveLayout(); });
    mniResetLayout = NewMenuItem(this, "mniResetLayout", "&Reset layout");
    mniResetLayout->SetOnClick([this](TObject*) { ResetLayout(); });
    mniSaveLayout->Parent()->Insert(mniSaveLayout->MenuIndex() + 1, mniResetLayout);

    // One command each way: the dialog's type says text or binary.
    mniExportForm = Item("mniSaveFormText");
    mniExportForm->SetCaption("&Export form...");
    mniExportForm->SetOnClick([this](TObject*) { ExportForm(); });
    mniImportForm = Item("mniLoadFormText");
    mniImportForm->SetCaption("&Import form...");
    mniImportForm->SetOnClick([this](TObject*) { ImportForm(); });
    CreateHideCommands();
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
    mniHide->SetEnabled(Designing);
    UpdateHiddenList();
}

void TCustomerForm::KeepLayoutIn(const std::string& FileName) {
    FLayoutFile = FileName;
    FDesigner->SetLayoutOptions({fd::loMergeControls, fd::loCreateGone, fd::loHiddenControls});
    FDesigner->SetLayoutVersion(CustomerLayoutVersion);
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
    FDesigner->SetOnLoadControl([](TObject*, TControl* Control, TIniFile* Ini) {
        if (const char* Prop = TextProperty(Control);
            Prop != nullptr && Control->Owner() != nullptr)
            SetStrProp(Control, Prop,
                       Ini->ReadString(Control->Name(), Prop, GetStrProp(Control, Prop)));
    });
    FDesigner->SetOnLayoutMerged([this](TObject*, TStrings* New, TStrings* Gone,
                                        const std::string& FileVersion,
                                        const std::string& FormVersion) {
        LogLine("layout version " + (FileVersion.empty() ? std::string("1") : FileVersion) +
                " new " + std::to_string(New->Count()) + " gone " + std::to_string(Gone->Count()));
        if (FileVersion != FormVersion) return; // new in this version: kept
        // What the user cut or deleted stays away; the locked and protected controls always stay.
        for (int I = New->Count() - 1; I >= 0; --I) {
            auto* Control = dynamic_cast<TControl*>(FindComponent(New->Strings(I)));
            if (Control != nullptr && !FDesigner->IsLocked(Control) &&
                !FDesigner->IsProtected(Control))
                delete Control;
        }
    });
    try {
        FDesigner->LoadFromFile(FLayoutFile);
        LogLine("layout restored");
        SetStatusText("The layout of your last session is back (File > Reset layout undoes it).");
    } catch (const std::exception& E) {
        SetStatusText(std::string("The saved layout could not be restored: ") + E.what());
    }
    FDesigner->SetOnLoadControl({});
    FDesigner->SetOnLayoutMerged({});
    UpdateEditCommands();
}

// In the Design menu between the options and the layout commands: the
// tour reaches those by their places from the menu's two ends.
void TCustomerForm::CreateHideCommands() {
    const auto Add = [this](TMenuItem* Parent, int Index, const char* Name, const char* Caption) {
        auto* Item = new TMenuItem(this);
        Item->SetName(Name);
        Item->SetCaption(Caption);
        Parent->Insert(Index, Item);
        return Item;
    };
    TMenuItem* Design = mniAlignmentPalette->Parent();
    const int At = mniAlignmentPalette->MenuIndex();
    mniHide = Add(Design, At, "mniHide", "H&ide");
    mniHide->SetOnClick([this](TObject*) { HideSelection(); });
    mniHiddenControls = Add(Design, At + 1, "mniHiddenControls", "Hidden &controls");
    Add(Design, At + 2, "", "-");
    // The designer's own context menu, over the selection.
    pmnDesigner = new TPopupMenu(this);
    pmnDesigner->SetName("pmnDesigner");
    Add(pmnDesigner->Items(), 0, "mniPopupHide", "&Hide")->SetOnClick([this](TObject*) {
        HideSelection();
    });
    FDesigner->SetPopupMenu(pmnDesigner);
    FDesigner->SetOnHideControl([this](TObject*, TControl* C) { LogLine("hide " + C->Name()); });
    FDesigner->SetOnRestoreControl(
        [this](TObject*, TControl* C) { LogLine("restore " + C->Name()); });
}

void TCustomerForm::HideSelection() {
    const int Before = FDesigner->HiddenControlCount();
    FDesigner->HideSelection();
    const int Hidden = FDesigner->HiddenControlCount() - Before;
    SetStatusText(Hidden > 0 ? "Hid " + std::to_string(Hidden) +
                                   " control(s): Design > Hidden controls brings them back."
                             : "Nothing to hide (locked controls stay).");
    UpdateEditCommands();
}

// One item per hidden control; choosing it brings the control back.
void TCustomerForm::UpdateHiddenList() {
    if (mniHiddenControls == nullptr) return;
    mniHiddenControls->Clear();
    for (int I = 0; I < FDesigner->HiddenControlCount(); ++I) {
        TControl* Control = FDesigner->HiddenControls(I);
        auto* Item = new TMenuItem(this);
        Item->SetCaption(Control->Name());
        // The list is made again on the next change; this item only goes out of sight,
        // since it is the one running.
        Item->SetOnClick([this, Name = Control->Name()](TObject* Sender) {
            FDesigner->RestoreControl(dynamic_cast<TControl*>(FindComponent(Name)));
            static_cast<TMenuItem*>(Sender)->SetVisible(false);
            mniHiddenControls->SetEnabled(FDesigner->HiddenControlCount() > 0);
            SetStatusText(Name + " is back.");
        });
        mniHiddenControls->Add(Item);
    }
    mniHiddenControls->SetEnabled(mniHiddenControls->Count() > 0);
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

/*
 * Runs the open and save dialogs as a modal form that browses the file system. Execute picks a
 * starting folder, shows the form and copies its result back only after OK. Inside the form,
 * OpenFolder sets the current folder and Fill lists it through the selected filter, while Choose
 * either moves to another folder or settles on a path. The dialog component decides through
 * Acceptable whether that path will do, which is where opening and saving differ.
 */
#include "vcl/Dialogs.h"

#include <algorithm>
#include <filesystem>
#include <fnmatch.h>
#include <system_error>

#include "rtl/SysUtils.h"
#include "vcl/Button.h"
#include "vcl/Edit.h"
#include "vcl/Forms.h"
#include "vcl/Label.h"
#include "vcl/ListBox.h"
#include "win/Messages.h"

namespace vcl {

namespace fs = std::filesystem;

// The dialog's form: one run of Execute.
class TFileDialogForm : public TForm {
public:
    TFileDialogForm(TOpenDialog& Dialog, const fs::path& Folder);

    // Set by Choose just before it ends the form with mrOk; Execute reads both results only in
    // that case.
    fs::path Chosen;
    int ChosenType = 1;

private:
    void Fill();
    void OpenFolder(const fs::path& Folder);
    void ListClick();
    void Choose();
    // The folder an item of the list names, or empty for a file item.
    fs::path FolderOfItem(int Index) const;

    // A reference, so the dialog component must outlive the form; Execute deletes the form before
    // it returns.
    TOpenDialog& FOwnerDialog;
    // Pairs of description and patterns, in the same order as the items of FTypesList, so an item
    // index is also an index here.
    std::vector<std::pair<std::string, std::string>> FTypes;
    fs::path FFolder;
    TLabel* FFolderLabel;
    TListBox* FFiles;
    TEdit* FName;
    TListBox* FTypesList;
};

namespace {

// The form is passed as the owner as well as set as the parent, so callers needn't delete what
// they get.
template <class T>
T* Put(TForm* Form, int Left, int Top, int Width, int Height, const std::string& Name) {
    auto* Control = new T(Form);
    Control->SetName(Name);
    Control->SetBounds(Left, Top, Width, Height);
    Control->SetParent(Form);
    return Control;
}

// The brackets are what tells folders from files in the list; FolderOfItem takes them off again.
std::string FolderItem(const std::string& Name) {
    return "[" + Name + "]";
}

} // namespace

TFileDialogForm::TFileDialogForm(TOpenDialog& Dialog, const fs::path& Folder)
    : TForm(nullptr), FOwnerDialog(Dialog), FTypes(TOpenDialog::ParseFilter(Dialog.Filter())) {
    SetName("FileDialog");
    SetCaption(Dialog.Title().empty() ? Dialog.DefaultTitle() : Dialog.Title());
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetClientWidth(420);
    SetClientHeight(300);
    FFolderLabel = Put<TLabel>(this, 8, 8, 404, 13, "lblFolder");
    FFiles = Put<TListBox>(this, 8, 26, 404, 170, "lsbFiles");
    Put<TLabel>(this, 8, 206, 70, 13, "lblName")->SetCaption("File &name:");
    FName = Put<TEdit>(this, 84, 202, 238, 21, "edtName");
    Put<TLabel>(this, 8, 234, 70, 13, "lblType")->SetCaption("Files of &type:");
    FTypesList = Put<TListBox>(this, 84, 230, 238, 62, "lsbTypes");
    auto* Ok = Put<TButton>(this, 332, 200, 80, 25, "btnOk");
    Ok->SetCaption("OK");
    Ok->SetDefault(true);
    Ok->SetOnClick([this](TObject*) { Choose(); });
    auto* Cancel = Put<TButton>(this, 332, 232, 80, 25, "btnCancel");
    Cancel->SetCaption("Cancel");
    Cancel->SetCancel(true);
    Cancel->SetModalResult(mrCancel);

    for (const auto& Type : FTypes)
        FTypesList->Items()->Add(Type.first);
    // FilterIndex counts from 1 and the list from 0. With three types, 0 becomes 1 and selects
    // item 0, while 9 becomes 3 and selects item 2. The inner max keeps the upper bound at 1 or
    // more when there are no types, as clamp requires.
    const int Index = std::clamp(Dialog.FilterIndex(), 1, std::max(1, int(FTypes.size())));
    FTypesList->SetItemIndex(FTypes.empty() ? -1 : Index - 1);
    FTypesList->SetOnClick([this](TObject*) { Fill(); });
    FFiles->SetOnClick([this](TObject*) { ListClick(); });
    FFiles->SetOnDblClick([this](TObject*) {
        if (FFiles->ItemIndex() >= 0) Choose();
    });
    FFiles->SetOnKeyDown([this](TObject*, std::uint16_t& Key, TShiftState) {
        if (Key != win::VK_BACK) return;
        // Zeroing the key marks it as handled. At the root parent_path gives the root again, so
        // the folder stays the same.
        Key = 0;
        OpenFolder(FFolder.parent_path());
    });
    FName->SetText(Dialog.FileName().empty() ? std::string()
                                             : fs::path(Dialog.FileName()).filename().string());
    // Comes after the type is selected and the controls exist, since Fill reads the selected type
    // and writes to the file list.
    OpenFolder(Folder);
    SetActiveControl(FName);
}

void TFileDialogForm::OpenFolder(const fs::path& Folder) {
    std::error_code Error;
    // Resolves dots and links even if the last parts of the path don't exist; if that fails, the
    // folder is used as given.
    const fs::path Canonical = fs::weakly_canonical(Folder, Error);
    FFolder = Error ? Folder : Canonical;
    FFolderLabel->SetCaption(FFolder.string());
    Fill();
}

// A folder that can't be read raises no error: the loop ends and the list holds what was found so
// far.
void TFileDialogForm::Fill() {
    const int Type = FTypesList->ItemIndex();
    const std::string Patterns = Type >= 0 ? FTypes[std::size_t(Type)].second : "*";
    std::vector<std::string> Folders, Files;
    std::error_code Error;
    for (fs::directory_iterator It(FFolder, Error), End; !Error && It != End; It.increment(Error)) {
        const std::string Name = It->path().filename().string();
        // A separate error code, so an entry whose kind can't be determined doesn't end the whole
        // listing.
        std::error_code Ignored;
        if (It->is_directory(Ignored))
            Folders.push_back(Name);
        else if (TOpenDialog::MatchesPatterns(Name, Patterns))
            Files.push_back(Name);
    }
    auto ByName = [](const std::string& A, const std::string& B) { return CompareText(A, B) < 0; };
    std::sort(Folders.begin(), Folders.end(), ByName);
    std::sort(Files.begin(), Files.end(), ByName);
    TStrings* Items = FFiles->Items();
    Items->BeginUpdate();
    Items->Clear();
    // The root is its own parent, so it gets no item for going up.
    if (FFolder.has_parent_path() && FFolder.parent_path() != FFolder) Items->Add(FolderItem(".."));
    for (const std::string& Name : Folders)
        Items->Add(FolderItem(Name));
    for (const std::string& Name : Files)
        Items->Add(Name);
    Items->EndUpdate();
}

// In folder /data, the item [src] gives /data/src and [..] gives the root.
fs::path TFileDialogForm::FolderOfItem(int Index) const {
    if (Index < 0 || Index >= FFiles->Items()->Count()) return {};
    const std::string& Item = FFiles->Items()->Strings(Index);
    if (Item.size() < 2 || Item.front() != '[' || Item.back() != ']') return {};
    const std::string Name = Item.substr(1, Item.size() - 2);
    return Name == ".." ? FFolder.parent_path() : FFolder / Name;
}

void TFileDialogForm::ListClick() {
    const int Index = FFiles->ItemIndex();
    // Clicking a folder leaves the typed name alone.
    if (Index >= 0 && FolderOfItem(Index).empty()) FName->SetText(FFiles->Items()->Strings(Index));
}

// Runs for the OK button and for a double click in the file list. With the list active, a file
// item first goes into the name box, so both ways continue from the same text.
void TFileDialogForm::Choose() {
    // A folder item chosen in the list opens it.
    if (ActiveControl() == FFiles) {
        const fs::path Folder = FolderOfItem(FFiles->ItemIndex());
        if (!Folder.empty()) {
            OpenFolder(Folder);
            return;
        }
        ListClick();
    }
    const std::string Typed = Trim(FName->Text());
    if (Typed.empty()) return;
    // A relative name is taken from the folder shown, not from the process's current directory.
    fs::path Path = fs::path(Typed).is_absolute() ? fs::path(Typed) : FFolder / Typed;
    std::error_code Error;
    if (fs::is_directory(Path, Error)) {
        FName->SetText("");
        OpenFolder(Path);
        return;
    }
    // With the default extension txt, notes becomes notes.txt, while notes.old stays as it is.
    if (!Path.has_extension() && !FOwnerDialog.DefaultExt().empty())
        Path += "." + FOwnerDialog.DefaultExt();
    if (!FOwnerDialog.Acceptable(Path.string())) {
        // The form stays open with the name selected, ready to be typed over.
        FName->SelectAll();
        return;
    }
    Chosen = Path;
    ChosenType = FTypesList->ItemIndex() + 1;
    SetModalResult(mrOk);
}

TOpenDialog::TOpenDialog(TComponent* AOwner) : TComponent(AOwner) {}

// Splits at the bars and pairs the parts: Text|*.txt|All|* gives two types. A description left
// without patterns gets *, and an empty last part, as after a closing bar, is dropped.
std::vector<std::pair<std::string, std::string>>
TOpenDialog::ParseFilter(const std::string& Filter) {
    std::vector<std::string> Parts;
    std::size_t Start = 0;
    while (Start <= Filter.size() && !Filter.empty()) {
        const std::size_t Bar = Filter.find('|', Start);
        Parts.push_back(
            Filter.substr(Start, Bar == std::string::npos ? std::string::npos : Bar - Start));
        if (Bar == std::string::npos) break;
        Start = Bar + 1;
    }
    std::vector<std::pair<std::string, std::string>> Types;
    for (std::size_t I = 0; I + 1 < Parts.size(); I += 2)
        Types.emplace_back(Parts[I], Parts[I + 1]);
    if (Parts.size() % 2 == 1 && !Parts.back().empty()) Types.emplace_back(Parts.back(), "*");
    return Types;
}

// Tries the patterns between semicolons until one fits, ignoring case by lowering both sides.
// FNM_PERIOD requires a leading dot to be matched explicitly, so *.txt doesn't match a file named
// .txt. An empty pattern matches nothing.
bool TOpenDialog::MatchesPatterns(const std::string& Name, const std::string& Patterns) {
    std::size_t Start = 0;
    while (Start <= Patterns.size()) {
        const std::size_t Semi = Patterns.find(';', Start);
        const std::string Pattern = Trim(
            Patterns.substr(Start, Semi == std::string::npos ? std::string::npos : Semi - Start));
        // "*.*" means every file, as it always has, with an extension or not.
        if (Pattern == "*.*" || Pattern == "*") return true;
        if (!Pattern.empty() &&
            ::fnmatch(LowerCase(Pattern).c_str(), LowerCase(Name).c_str(), FNM_PERIOD) == 0)
            return true;
        if (Semi == std::string::npos) break;
        Start = Semi + 1;
    }
    return false;
}

// Opening needs an existing regular file; a failed query counts as no.
bool TOpenDialog::Acceptable(const std::string& Path) const {
    std::error_code Error;
    return fs::is_regular_file(Path, Error);
}

// Saving needs a name in an existing folder. The file itself may or may not exist, but must not be
// a directory.
bool TSaveDialog::Acceptable(const std::string& Path) const {
    std::error_code Error;
    const fs::path Folder = fs::path(Path).parent_path();
    return !fs::path(Path).filename().empty() && fs::is_directory(Folder, Error) &&
           !fs::is_directory(Path, Error);
}

bool TOpenDialog::Execute() {
    fs::path Folder = FInitialDir;
    std::error_code Error;
    // The folder of the last file name is used only when no initial folder is set; if the result
    // isn't a directory, the current directory takes its place.
    if (Folder.empty() && !FFileName.empty()) Folder = fs::path(FFileName).parent_path();
    if (Folder.empty() || !fs::is_directory(Folder, Error)) Folder = fs::current_path(Error);
    auto* Form = new TFileDialogForm(*this, Folder);
    FDialog = Form;
    bool Chosen = false;
    try {
        Chosen = Form->ShowModal() == mrOk;
    } catch (...) {
        // FDialog is cleared before the form is deleted, so it never points at a freed form, here
        // or on the normal way out.
        FDialog = nullptr;
        delete Form;
        throw;
    }
    // After a cancel the previous file name and filter index stay unchanged.
    if (Chosen) {
        FFileName = Form->Chosen.string();
        FFilterIndex = Form->ChosenType;
    }
    FDialog = nullptr;
    delete Form;
    return Chosen;
}

} // namespace vcl

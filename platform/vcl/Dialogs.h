#pragma once
// TOpenDialog and TSaveDialog: choosing a file through a modal form of the
// class library. The form lists the folder's subfolders ("[name]", with "[..]"
// for the folder above) and the files that match the chosen type, has an edit
// for the name, a list of the types of Filter, OK and Cancel.
//
// Mouse: a click on a file puts its name into the edit; a double click opens a
// folder or chooses a file. Keys: Enter chooses (or opens the folder that the
// list's item or the typed name is), Escape cancels, Backspace in the list
// goes up a folder, Up and Down move in the list.
//
// Filter: "Text form (*.dfm)|*.dfm|All files (*.*)|*", descriptions and
// patterns in turn, patterns separated by ';'. FilterIndex counts from 1 and
// says which type is shown first; after Execute, the one the user chose.

#include <string>
#include <vector>

#include "classes/Component.h"

namespace vcl {

class TForm;

class TOpenDialog : public TComponent {
    FD_CLASS(TOpenDialog, TComponent)
public:
    explicit TOpenDialog(TComponent* AOwner);

    const std::string& FileName() const { return FFileName; }
    void SetFileName(const std::string& Value) { FFileName = Value; }
    // The folder shown first; empty: FileName's folder, else the current one.
    const std::string& InitialDir() const { return FInitialDir; }
    void SetInitialDir(const std::string& Value) { FInitialDir = Value; }
    const std::string& Filter() const { return FFilter; }
    void SetFilter(const std::string& Value) { FFilter = Value; }
    int FilterIndex() const { return FFilterIndex; }
    void SetFilterIndex(int Value) { FFilterIndex = Value; }
    // Added (without its dot) to a chosen name that has no extension.
    const std::string& DefaultExt() const { return FDefaultExt; }
    void SetDefaultExt(const std::string& Value) { FDefaultExt = Value; }
    const std::string& Title() const { return FTitle; }
    void SetTitle(const std::string& Value) { FTitle = Value; }

    // Runs the dialog; true when the user chose a file (FileName is its full path).
    virtual bool Execute();
    // The dialog's form while Execute runs, else null.
    TForm* Dialog() const { return FDialog; }

    // The types of Filter as (description, patterns) pairs.
    static std::vector<std::pair<std::string, std::string>> ParseFilter(const std::string& Filter);
    // Whether a file name matches one of Patterns ("*.dfm;*.txt").
    static bool MatchesPatterns(const std::string& Name, const std::string& Patterns);

protected:
    // Whether Path may be chosen; the open dialog wants a file that exists.
    virtual bool Acceptable(const std::string& Path) const;
    virtual std::string DefaultTitle() const { return "Open"; }

private:
    friend class TFileDialogForm;
    std::string FFileName;
    std::string FInitialDir;
    std::string FFilter;
    int FFilterIndex = 1;
    std::string FDefaultExt;
    std::string FTitle;
    TForm* FDialog = nullptr;
};

// The same for a file to write: any name in a folder that exists.
class TSaveDialog : public TOpenDialog {
    FD_CLASS(TSaveDialog, TOpenDialog)
public:
    using TOpenDialog::TOpenDialog;

protected:
    bool Acceptable(const std::string& Path) const override;
    std::string DefaultTitle() const override { return "Save As"; }
};

} // namespace vcl

#pragma once
// fdide, a small IDE host for packages of the design-time interface: a main
// window with the File menu and the component palette (a tab per registered
// page, a button per class with its picture and a hint), and the form under
// design in a window of its own. The designed form's controls are selected,
// moved and sized by a TFormDesigner of the host's, active on that form; a
// chosen palette button and a click on the form place a component there
// (non-visual ones as small icons with their name, designed like controls).
// The right button offers the component editor's verbs; any change marks the
// form's caption with "*"; File > Save and Open write and read the designed
// form as a text form file, File > New starts an empty one.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ide/DesignIntf.h"
#include "vcl/Forms.h"

namespace vcl {
class TMainMenu;
class TMenuItem;
class TPanel;
class TPopupMenu;
class TSpeedButton;
} // namespace vcl

namespace fd {
class TFormDesigner;
}

namespace fdide {

// Registers the standard controls on the page "Standard" and loads the
// designer's package (fd::Register).
void RegisterPackages();

class TIdeMainForm : public vcl::TForm {
    FD_CLASS(TIdeMainForm, vcl::TForm)
public:
    explicit TIdeMainForm(vcl::TComponent* AOwner);
    ~TIdeMainForm() override;

    // The form file that File > Open and File > Save use.
    const std::string& FileName() const { return FFileName; }
    void SetFileName(std::string Value) { FFileName = std::move(Value); }

    void NewForm();
    void OpenForm();
    void SaveForm();

    vcl::TForm* DesignedForm() const { return FDesigned; }
    fd::TFormDesigner* HostDesigner() const { return FHostDesigner; }
    bool Modified() const { return FModified; }
    // The palette's tab of a page and button of a class (null when none).
    vcl::TSpeedButton* PageTab(const std::string& Page) const;
    vcl::TSpeedButton* PaletteButton(const std::string& ClassName) const;
    vcl::TPopupMenu* ComponentMenu() const { return FComponentMenu; }
    // The icon that stands for a non-visual component of the designed form.
    vcl::TControl* IconOf(const vcl::TComponent* Component) const;
    // The component the right button last chose (a control, or an icon's component).
    vcl::TComponent* MenuComponent() const { return FMenuComponent; }
    // Told every change of the designed form's caption ("caption Form1 *"),
    // each context menu ("menu NAME VERBCOUNT"),
    // each save ("saved") and each open ("opened", then "locked NAME NAMES..."
    // for every designer component of the form), for tests driving the host.
    void SetOnLog(std::function<void(const std::string&)> Value) { FOnLog = std::move(Value); }

protected:
    void Notification(vcl::TComponent* AComponent, vcl::TOperation Operation) override;

private:
    class TIdeDesigner;
    friend class TIdeDesigner;

    void BuildMenu();
    void BuildPalette();
    void ShowPage(vcl::TSpeedButton* Tab);
    void PaletteClick(vcl::TObject* Sender);
    void FormMouseDown(vcl::TObject* Sender, vcl::TMouseButton Button, vcl::TShiftState Shift,
                       int X, int Y);
    void PlaceComponent(vcl::TClass Class, int X, int Y);
    void MenuPopup(vcl::TObject* Sender);
    void AttachDesignedForm(vcl::TForm* Form);
    void DetachDesignedForm();
    void AddIcon(vcl::TComponent* Component);
    void SetModified(bool Value);
    void UpdateCaption();
    std::string FormName() const;

    std::string FFileName = "Form1.dfm";
    vcl::TMainMenu* FMenu = nullptr;
    std::vector<vcl::TSpeedButton*> FTabs;
    std::vector<vcl::TPanel*> FPages;
    std::vector<std::pair<vcl::TSpeedButton*, vcl::TClass>> FButtons;
    vcl::TPopupMenu* FComponentMenu = nullptr;
    vcl::TForm* FDesigned = nullptr;
    fd::TFormDesigner* FHostDesigner = nullptr;
    vcl::TClass FPlacing = nullptr;
    vcl::TComponent* FMenuComponent = nullptr;
    bool FModified = false;
    std::unique_ptr<TIdeDesigner> FIdeDesigner;
    std::function<void(const std::string&)> FOnLog;
    void Log(const std::string& Line) const {
        if (FOnLog) FOnLog(Line);
    }
};

} // namespace fdide

#pragma once
// The demo's application form: a customer record (labels and edits, a group
// box of radio buttons, a list box, check boxes, a logo shape, a speed-button
// toolbar, a panel holding a row of buttons, a status line) with a form
// designer on it. The "Design mode" check box and the Design menu switch the
// designer on and off; while it is on, the form is a design surface and the
// status line shows the designer's events as they happen.
//
// The designer's lists show every kind of effect: the title and the logo are
// locked (selectable, not movable), the "Design mode" check box and the status
// line are protected (never selected, they keep working while designing), and
// the toolbar panel is transparent (the designer looks through it to the form,
// so its speed buttons can be rearranged but the bar stays put). The menu bar
// is part of the form's frame, so it keeps working without being protected.

#include <map>
#include <string>
#include <utility>

#include "designer/FDMain.h"
#include "designer/FDUndo.h"
#include "vcl/Buttons.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/Menus.h"
#include "vcl/StdCtrls.h"

namespace fdemo {

class TEventLog;

class TCustomerForm : public vcl::TForm {
    FD_CLASS(TCustomerForm, vcl::TForm)
public:
    static constexpr int FormClientWidth = 640;
    // The client area under the menu bar (the bar is part of the frame).
    static constexpr int FormClientHeight = 389;

    explicit TCustomerForm(vcl::TComponent* AOwner);
    ~TCustomerForm() override;

    // Where the designer's events go besides the status line (null: nowhere).
    void SetLog(TEventLog* Log) { FLog = Log; }
    // Logs the form's bounds now and after every move and size from now on.
    void LogBounds();

    fd::TFormDesigner* Designer() const { return FDesigner; }
    bool DesignMode() const { return FDesigner->Active(); }
    // Switches the designer and keeps the check box and the menu in step.
    void SetDesignMode(bool Value);
    void SetSnapToGrid(bool Value);
    void SetDisplayGrid(bool Value);
    void SetGridStep(int Value);
    void SetMoveSizeHint(bool Value);

    std::string StatusText() const { return pnlStatus->Caption(); }
    void SetStatusText(const std::string& Text);

    // --- The form's controls, named as their role says ---
    vcl::TPanel* pnlToolbar;
    vcl::TSpeedButton *sbtNew, *sbtOpen, *sbtSave, *sbtPrint, *sbtFind;
    vcl::TCheckBox* chkDesignMode;
    vcl::TShape* shpLogo;
    vcl::TLabel *lblTitle, *lblSubtitle;
    vcl::TLabel *lblName, *lblCompany, *lblEmail, *lblPhone, *lblCity;
    vcl::TEdit *edtName, *edtCompany, *edtEmail, *edtPhone, *edtCity;
    vcl::TCheckBox* chkNewsletter;
    vcl::TGroupBox* grbContact;
    vcl::TRadioButton *rbtEmail, *rbtPhone, *rbtLetter;
    vcl::TLabel* lblGroups;
    vcl::TListBox* lsbGroups;
    vcl::TPanel* pnlButtons;
    vcl::TButton *btnSave, *btnRevert, *btnClose;
    vcl::TPanel* pnlStatus;

    // --- The main menu ---
    vcl::TMainMenu* mnuMain;
    vcl::TMenuItem *mniDesignMode, *mniSnapToGrid, *mniShowGrid, *mniMoveSizeHint, *mniSelectAll;
    vcl::TMenuItem *mniGridStep4, *mniGridStep8, *mniGridStep16;
    // The layout commands (CustomerLayout.cpp).
    vcl::TMenuItem *mniAlignmentPalette, *mniAlign, *mniSize;
    // The design aids (CustomerAids.cpp).
    vcl::TMenuItem *mniSmartGuides, *mniGridPoints, *mniReparent, *mniDistributeH, *mniDistributeV,
        *mniBringToFront, *mniSendToBack, *mniBringForward, *mniSendBackward, *mniTabOrder;
    // Shows the alignment palette (beside the form the first time) or hides it.
    void ToggleAlignmentPalette();

    // CustomerPersistence.cpp: the layout kept in a file (saved on leaving design mode and
    // by File > Save layout, restored by KeepLayoutIn) and the Edit commands on the
    // designer's selection. Without a file (the tour) no layout is kept.
    void KeepLayoutIn(const std::string& FileName);
    void SaveLayout();
    void ResetLayout();
    void CutSelection();
    void CopySelection();
    void PasteClipboard();
    void DeleteSelection();
    // File > Export form and Import form: the whole form as a form file, through the
    // class library's save and open dialogs.
    void ExportForm();
    void ImportForm();

protected:
    void WndProc(vcl::TMessage& Message) override;
    // Forgets a control of the form that goes (cut, deleted, or left out of a layout).
    void Notification(vcl::TComponent* AComponent, vcl::TOperation Operation) override;

private:
    void CreateEditCommands();
    void UpdateEditCommands();
    void RestoreLayout();
    void LogPasted(int ComponentsBefore);
    // After an import: the fields find the controls read, which get the form's handlers.
    void BindImportedControls();
    // Edit > Undo and Redo: the step taken back or made again, named in the item.
    void UndoOrRedo(bool Undoing);
    fd::TFDUndoHistory* FHistory = nullptr;
    vcl::TMenuItem *mniUndo = nullptr, *mniRedo = nullptr;
    std::string FLayoutFile;
    vcl::TMenuItem *mniCut = nullptr, *mniCopy = nullptr, *mniPaste = nullptr, *mniDelete = nullptr,
                   *mniSaveLayout = nullptr, *mniResetLayout = nullptr, *mniExportForm = nullptr,
                   *mniImportForm = nullptr;
    // Hiding controls: Design > Hide and Hidden controls, and the designer's context menu.
    void CreateHideCommands();
    void UpdateHiddenList();
    void HideSelection();
    vcl::TMenuItem *mniHide = nullptr, *mniHiddenControls = nullptr;
    vcl::TPopupMenu* pmnDesigner = nullptr;

private:
    // CustomerForm.cpp: the controls and their run-time behaviour.
    void CreateToolbar();
    void CreateRecord();
    void CreateButtons();
    void FillSampleRecord();
    void ButtonClick(vcl::TObject* Sender);
    void FollowClientSize();
    // CustomerMenu.cpp: the menu and its keys.
    void CreateMenu();
    void ApplicationMessage(win::MSG& Msg, bool& Handled);
    void UpdateMenu();
    // CustomerLayout.cpp: the alignment palette and the align and size dialogs.
    void CreateLayoutItems(vcl::TMenuItem* Design);
    void UpdateLayoutItems();
    void PlacePalette();
    // CustomerAids.cpp: the design aids beyond the classic designer.
    void CreateDesignAidItems(vcl::TMenuItem* Design);
    void UpdateDesignAidItems();
    bool FPalettePlaced = false;
    // CustomerDesigner.cpp: the designer, its lists and its events.
    void CreateDesigner();
    void DesignerSelect(vcl::TControl* Control);
    void DesignerMoveSize(vcl::TControl* Control);
    void RememberSize(const vcl::TControl* Control);
    void LogLine(const std::string& Text);

    fd::TFormDesigner* FDesigner = nullptr;
    TEventLog* FLog = nullptr;
    bool FSwitching = false;
    bool FLogBounds = false;
    int FLaidOutWidth = 0, FLaidOutHeight = 0; // the client size the layout is for
    // The size each control had when the designer last reported it, by
    // name, to tell a resize from a move.
    std::map<std::string, std::pair<int, int>> FKnownSizes;
    // Our handler in Application.OnMessage (the menu's keys), taken out again
    // when the form goes.
    vcl::TMessageEvent FMenuKeys;
};

} // namespace fdemo

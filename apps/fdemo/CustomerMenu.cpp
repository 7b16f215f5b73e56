// The customer form's main menu. File and Edit get their commands here and
// their actions where the persistence, clipboard and undo commands are made
// (CustomerPersistence.cpp); until then they are greyed. Design switches
// design mode and the grid options. The keys shown in
// the menu work anywhere on the form: the application's message event looks
// them up before the focused control sees them (only enabled items answer, so
// Ctrl+A and Ctrl+C still reach an edit while those commands are greyed).

#include "CustomerForm.h"

#include "MenuItems.h"
#include "vcl/Application.h"
#include "win/Messages.h"

namespace fdemo {

using namespace vcl;

namespace {

void AddLine(TCustomForm* Form, TMenuItem* Parent) {
    AddMenuItem(Form, Parent, "", "-");
}

// A command whose action is given elsewhere; greyed until then.
void AddLater(TCustomForm* Form, TMenuItem* Parent, const std::string& Name,
              const std::string& Caption, TShortCut Keys = scNone) {
    AddMenuItem(Form, Parent, Name, Caption, Keys)->SetEnabled(false);
}

} // namespace

void TCustomerForm::CreateMenu() {
    mnuMain = new TMainMenu(this);
    mnuMain->SetName("mnuMain");
    TMenuItem* Root = mnuMain->Items();

    TMenuItem* File = AddMenuItem(this, Root, "mniFile", "&File");
    AddLater(this, File, "mniSaveLayout", "&Save layout...");
    AddLine(this, File);
    AddLater(this, File, "mniSaveFormText", "Save form as &text...");
    AddLater(this, File, "mniLoadFormText", "Load form from t&ext...");
    AddLine(this, File);
    AddMenuItem(this, File, "mniExit", "E&xit")->SetOnClick([this](TObject*) { Close(); });

    TMenuItem* Edit = AddMenuItem(this, Root, "mniEdit", "&Edit");
    AddLater(this, Edit, "mniCut", "Cu&t", ShortCut('X', {ssCtrl}));
    AddLater(this, Edit, "mniCopy", "&Copy", ShortCut('C', {ssCtrl}));
    AddLater(this, Edit, "mniPaste", "&Paste", ShortCut('V', {ssCtrl}));
    AddLine(this, Edit);
    mniSelectAll = AddMenuItem(this, Edit, "mniSelectAll", "Select &all", ShortCut('A', {ssCtrl}));
    mniSelectAll->SetOnClick([this](TObject*) { FDesigner->SelectAll(); });

    TMenuItem* Design = AddMenuItem(this, Root, "mniDesign", "&Design");
    mniDesignMode =
        AddMenuItem(this, Design, "mniDesignMode", "&Design mode", ShortCut(win::VK_F12, {}));
    mniDesignMode->SetOnClick([this](TObject*) { SetDesignMode(!DesignMode()); });
    AddLine(this, Design);
    mniSnapToGrid =
        AddMenuItem(this, Design, "mniSnapToGrid", "&Snap to grid", ShortCut('G', {ssCtrl}));
    mniSnapToGrid->SetOnClick([this](TObject*) { SetSnapToGrid(!FDesigner->SnapToGrid()); });
    mniShowGrid =
        AddMenuItem(this, Design, "mniShowGrid", "Show g&rid", ShortCut('G', {ssCtrl, ssShift}));
    mniShowGrid->SetOnClick([this](TObject*) { SetDisplayGrid(!FDesigner->DisplayGrid()); });
    TMenuItem* Step = AddMenuItem(this, Design, "mniGridStep", "Grid st&ep");
    mniGridStep4 = AddMenuItem(this, Step, "mniGridStep4", "&4 pixels");
    mniGridStep8 = AddMenuItem(this, Step, "mniGridStep8", "&8 pixels");
    mniGridStep16 = AddMenuItem(this, Step, "mniGridStep16", "1&6 pixels");
    for (const auto& Choice :
         {std::pair{mniGridStep4, 4}, std::pair{mniGridStep8, 8}, std::pair{mniGridStep16, 16}}) {
        const int Pixels = Choice.second;
        Choice.first->SetRadioItem(true);
        Choice.first->SetGroupIndex(1);
        Choice.first->SetOnClick([this, Pixels](TObject*) { SetGridStep(Pixels); });
    }
    mniMoveSizeHint =
        AddMenuItem(this, Design, "mniMoveSizeHint", "Move/size &hint", ShortCut('H', {ssCtrl}));
    mniMoveSizeHint->SetOnClick(
        [this](TObject*) { SetMoveSizeHint(!FDesigner->ShowMoveSizeHint()); });
    AddLine(this, Design);
    CreateLayoutItems(Design);
    AddLater(this, Design, "mniControlLists", "Control &lists...");

    // The bar is part of the frame: the designer leaves it working by itself.
    SetMenu(mnuMain);

    FMenuKeys = [this](win::MSG& Msg, bool& Handled) { ApplicationMessage(Msg, Handled); };
    Application->SetOnMessage(FMenuKeys);
}

void TCustomerForm::ApplicationMessage(win::MSG& Msg, bool& Handled) {
    if (Handled || (Msg.message != win::WM_KEYDOWN && Msg.message != win::WM_SYSKEYDOWN)) return;
    const auto Key = std::uint16_t(Msg.wParam & 0xFF);
    if (Key == win::VK_SHIFT || Key == win::VK_CONTROL || Key == win::VK_MENU) return;
    // Only keys aimed at this form: a dialog of its own keeps its keys.
    if (!HandleAllocated() || (Msg.hwnd != Handle() && !win::IsChild(Handle(), Msg.hwnd))) return;
    const TShiftState Shift = KeyboardStateToShiftState();
    // The second key of Redo, beside Ctrl+Y.
    if (Key == 'Z' && Shift.Contains(ssCtrl) && Shift.Contains(ssShift) && FDesigner->Active()) {
        UndoOrRedo(false);
        Handled = true;
        return;
    }
    if (mnuMain->IsShortCut(ShortCut(Key, Shift))) Handled = true;
}

void TCustomerForm::UpdateMenu() {
    UpdateEditCommands();
    mniDesignMode->SetChecked(FDesigner->Active());
    mniSelectAll->SetEnabled(FDesigner->Active());
    mniSnapToGrid->SetChecked(FDesigner->SnapToGrid());
    mniShowGrid->SetChecked(FDesigner->DisplayGrid());
    mniMoveSizeHint->SetChecked(FDesigner->ShowMoveSizeHint());
    const int Step = FDesigner->GridStep();
    mniGridStep4->SetChecked(Step == 4);
    mniGridStep8->SetChecked(Step == 8);
    mniGridStep16->SetChecked(Step == 16);
    UpdateLayoutItems();
}

} // namespace fdemo

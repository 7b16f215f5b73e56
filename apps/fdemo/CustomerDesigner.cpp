// The form designer on the customer form: its lists, its options, and its
// events, which the status line shows and the event log records.

#include "CustomerForm.h"

#include "EventLog.h"
#include "classes/StringList.h"

namespace fdemo {

using namespace vcl;

namespace {

// Sets up the form designer and reports what it does. CreateDesigner attaches handlers that pass
// the events to the log through LogLine and, for many of them, to the status line. The select, add
// and move events share FKnownSizes, from which DesignerMoveSize tells a resize from a move. The
// option setters change the designer, log, set the status text and then refresh the menu.
// CreateDesigner must run first, since the other methods use FDesigner without a test.
std::string OnOff(bool Value) {
    return Value ? "on" : "off";
}

// For edtName as first laid out this gives "(96, 101), 224 x 21".
std::string Place(const TControl* Control) {
    // Appended piece by piece: g++ 12 warns (-Wrestrict, wrongly) about a chain of + here.
    std::string Text = "(";
    Text += std::to_string(Control->Left());
    Text += ", ";
    Text += std::to_string(Control->Top());
    Text += "), ";
    Text += std::to_string(Control->Width());
    Text += " x ";
    Text += std::to_string(Control->Height());
    return Text;
}

} // namespace

void TCustomerForm::CreateDesigner() {
    // The form is passed as owner, so it frees the designer with its other components; nothing
    // here deletes it.
    FDesigner = new fd::TFormDesigner(this);
    FDesigner->SetName("FormDesigner");
    // The lists hold component names, not pointers: a control renamed where it is created must be
    // renamed here too, or it loses its special treatment.
    for (const char* Name : {"lblTitle", "shpLogo"})
        FDesigner->LockedControls()->Add(Name);
    for (const char* Name : {"chkDesignMode", "pnlStatus"})
        FDesigner->ProtectedControls()->Add(Name);
    FDesigner->TransparentControls()->Add("pnlToolbar");
    // Set on the designer directly, as the form's own setters would also log, change the status
    // text and refresh the menu; the constructor calls UpdateMenu itself once all is built.
    FDesigner->SetGridStep(8);
    FDesigner->SetSnapToGrid(true);
    FDesigner->SetDisplayGrid(true);
    FDesigner->SetShowMoveSizeHint(true);

    FDesigner->SetOnActivate([this](TObject*) {
        LogLine("activate");
        SetStatusText("Design mode: click, Shift-click or drag a frame to select; drag to move; "
                      "Ctrl+arrows nudge.");
    });
    FDesigner->SetOnDeactivate([this](TObject*) {
        LogLine("deactivate");
        SetStatusText("Design mode off: the form works again, with its new layout.");
    });
    FDesigner->SetOnSelectControl([this](TObject*, TControl* Control) { DesignerSelect(Control); });
    // Remembering the size at once gives the new control's first move or resize something to
    // compare with.
    FDesigner->SetOnAddControl([this](TObject*, TControl* Control) {
        LogLine("add " + NameOf(Control));
        RememberSize(Control);
    });
    FDesigner->SetOnDeleteControl(
        [this](TObject*, TControl* Control) { LogLine("delete " + NameOf(Control)); });
    FDesigner->SetOnMoveSizeControl(
        [this](TObject*, TControl* Control) { DesignerMoveSize(Control); });
}

// Keyed by name, so a later report for the same name replaces the earlier size. Null is accepted
// because the select event passes it when nothing is selected.
void TCustomerForm::RememberSize(const TControl* Control) {
    if (Control != nullptr) FKnownSizes[Control->Name()] = {Control->Width(), Control->Height()};
}

void TCustomerForm::DesignerSelect(TControl* Control) {
    LogLine("select " + NameOf(Control));
    RememberSize(Control);
    if (Control == nullptr) {
        SetStatusText("Nothing selected.");
        return;
    }
    // The count includes Control itself: with three selected the text ends in "and 2 more".
    const int Count = FDesigner->ControlCount();
    std::string Text = "Selected " + Control->Name();
    if (FDesigner->IsLocked(Control)) Text += " (locked)";
    Text += " at " + Place(Control);
    if (Count > 1) Text += ", and " + std::to_string(Count - 1) + " more";
    SetStatusText(Text + ".");
}

void TCustomerForm::DesignerMoveSize(TControl* Control) {
    if (Control == nullptr) return;
    LogLine("movesize " + Control->Name() + " " + BoundsText(Control));
    // A handle or Shift+arrow changes the size; a drag or Ctrl+arrow only the place.
    const auto Known = FKnownSizes.find(Control->Name());
    // Dragging edtName from (96, 101) to (104, 101) keeps 224 x 21 and reads "Moved"; widening it
    // to 232 reads "Sized". A control whose size is not known yet counts as moved.
    const bool Sized = Known != FKnownSizes.end() &&
                       Known->second != std::pair{Control->Width(), Control->Height()};
    // Must follow the comparison above, which would otherwise compare the new size with itself and
    // report every change as a move.
    RememberSize(Control);
    SetStatusText((Sized ? "Sized " : "Moved ") + Control->Name() + " to " + Place(Control) + ".");
}

void TCustomerForm::SetDesignMode(bool Value) {
    // Ticking the check box below can fire its OnClick, which calls this method again; the flag
    // ends that inner call at once.
    if (FSwitching) return;
    FSwitching = true;
    // Taken before SetActive changes the answer, so the layout is saved on a real switch from on
    // to off, not when the mode was off already.
    const bool Leaving = FDesigner->Active() && !Value;
    try {
        FDesigner->SetActive(Value);
        // Shows the state the designer actually reached, which need not be the one asked for.
        if (chkDesignMode != nullptr) chkDesignMode->SetChecked(FDesigner->Active());
        if (Leaving) SaveLayout();
    } catch (...) {
        // Without this reset a single failure would block every later switch at the test on top.
        FSwitching = false;
        UpdateMenu();
        throw;
    }
    FSwitching = false;
    UpdateMenu();
}

void TCustomerForm::SetSnapToGrid(bool Value) {
    FDesigner->SetSnapToGrid(Value);
    LogLine("option snap " + OnOff(Value));
    SetStatusText("Snap to grid " + OnOff(Value) + ".");
    UpdateMenu();
}

void TCustomerForm::SetDisplayGrid(bool Value) {
    FDesigner->SetDisplayGrid(Value);
    LogLine("option grid " + OnOff(Value));
    // The std::string is needed because + cannot join two character literals.
    SetStatusText("Grid " + std::string(Value ? "shown" : "hidden") + ".");
    UpdateMenu();
}

void TCustomerForm::SetGridStep(int Value) {
    FDesigner->SetGridStep(Value);
    // Reads the step back from the designer, so the log and the status line show the value in
    // effect rather than the one passed in.
    LogLine("option gridstep " + std::to_string(FDesigner->GridStep()));
    SetStatusText("Grid step " + std::to_string(FDesigner->GridStep()) + " pixels.");
    UpdateMenu();
}

void TCustomerForm::SetMoveSizeHint(bool Value) {
    FDesigner->SetShowMoveSizeHint(Value);
    LogLine("option hint " + OnOff(Value));
    SetStatusText("Move/size hint " + OnOff(Value) + ".");
    UpdateMenu();
}

} // namespace fdemo

// The tour's steps. Each step gives the input a person would give, then tells
// what came of it by looking at the designer and the controls (never by
// calling the designer's selection or move operations itself), and leaves a
// picture behind.

#include "Tour.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "CustomerForm.h"
#include "EventLog.h"
#include "TourSession.h"
#include "classes/IniFiles.h"
#include "dialogs/FDAlPal.h"
#include "dialogs/FDAlign.h"
#include "dialogs/FDSize.h"
#include "rtl/Exceptions.h"
#include "vcl/Application.h"
#include "vcl/RadioGroup.h"
#include "vcl/SpeedButton.h"
#include "win/Input.h"
#include "win/Messages.h"
#include "win/Window.h"
#include "win/WindowPos.h"

namespace fdemo {

using namespace vcl;

namespace {

std::string PointText(win::POINT P) {
    // Appended piece by piece: g++ 12 warns (-Wrestrict, wrongly) about "(" + std::to_string(...).
    std::string Text = "(";
    Text += std::to_string(P.x);
    Text += ", ";
    Text += std::to_string(P.y);
    return Text + ")";
}
std::string SizeText(const TControl* C) {
    return std::to_string(C->Width()) + " x " + std::to_string(C->Height());
}
win::POINT Position(const TControl* C) {
    return {C->Left(), C->Top()};
}

// A control's place among its parent's controls: the later paints over the earlier.
int StackIndex(const TControl* C) {
    const TWinControl* Parent = C->Parent();
    for (int I = 0; I < Parent->ControlCount(); ++I)
        if (Parent->Controls(I) == C) return I;
    return -1;
}

struct TStepOutcome {
    std::string Text;
    // A step the platform must manage already did not do its part.
    bool Failed = false;
    // A step that has not had its effect yet (it needs the designer's mouse or keyboard handling).
    bool NoEffect = false;
};

class TTour {
public:
    TTour(TTourSession& Session, TCustomerForm* Form, const std::filesystem::path& Dir,
          std::FILE* Out)
        : FSession(Session), FBackend(Session.Backend()), FForm(Form), FDesigner(Form->Designer()),
          FDir(Dir), FOut(Out) {}

    void Run();
    bool Failed() const { return FFailed; }
    int Pictures() const { return FNumber; }
    bool SomeWithoutEffect() const { return FSomeWithoutEffect; }

private:
    void Step(const std::string& Name, const std::function<TStepOutcome()>& Action);
    std::string PicturePath(const std::string& Name) const;

    // Input in a control's client coordinates.
    win::POINT ScreenAt(const TControl* C, win::POINT P) const { return C->ClientToScreen(P); }
    win::POINT CenterOf(const TControl* C) const {
        return ScreenAt(C, {C->ClientWidth() / 2, C->ClientHeight() / 2});
    }
    void Click(win::POINT P) { FBackend.Click(P); }
    void ShiftClick(win::POINT P);

    std::string SelectionText() const;

    TStepOutcome DesignModeOn();
    TStepOutcome SelectByClick();
    TStepOutcome AddByShiftClick();
    TStepOutcome SelectByRubberBand();
    TStepOutcome DragWithSnapping();
    TStepOutcome DragLocked();
    TStepOutcome ResizeByHandle();
    TStepOutcome NudgeWithKeys();
    TStepOutcome ShowDesignMenu();
    TStepOutcome SelectAllByKey();
    TStepOutcome DesignModeOffAndUse();
    // The alignment palette and the align and size dialogs.
    TStepOutcome ShowAlignmentPalette();
    TStepOutcome AlignRightEdges();
    TStepOutcome SizeToLargest();
    TStepOutcome SpaceEqually();
    TStepOutcome CenterInWindow();
    TStepOutcome UndoAlign();
    // The design aids: a drag held on a smart guide, the tab-order badges.
    TStepOutcome DragOnSmartGuide();
    TStepOutcome NumberTabOrder();
    TStepOutcome ReparentByDrag();
    TStepOutcome DistributeToolbar();
    // Layouts that survive: an older layout merged, a control hidden and brought back.
    TStepOutcome LoadOlderLayout();
    TStepOutcome HideByContextMenu();
    TStepOutcome RestoreHidden();
    // More design aids: the stacking order of overlapping controls, grid points.
    TStepOutcome BringOverlappedToFront();
    TStepOutcome DragToGridPoints();
    // A picture of the form, with the palette when it shows.
    void Picture(const std::string& Path);
    // Opens the Design menu and chooses an item with Keys; the dialog that
    // opens gets InDialog's actions, one per wait of its loop.
    void ChooseFromDesignMenu(std::initializer_list<win::UINT> Keys,
                              std::initializer_list<std::function<void()>> InDialog);

    TTourSession& FSession;
    win::headless::THeadlessBackend& FBackend;
    TCustomerForm* FForm;
    fd::TFormDesigner* FDesigner;
    std::filesystem::path FDir;
    std::FILE* FOut;
    std::vector<std::string> FSummary;
    int FNumber = 0;
    bool FFailed = false;
    bool FSomeWithoutEffect = false;
    // The step took its own picture (of a menu that is open only inside it).
    bool FPictureTaken = false;
};

void TTour::Run() {
    Step("start", [] { return TStepOutcome{"the customer form as its user sees it"}; });
    Step("design-mode", [this] { return DesignModeOn(); });
    Step("click", [this] { return SelectByClick(); });
    Step("shift-click", [this] { return AddByShiftClick(); });
    Step("rubber-band", [this] { return SelectByRubberBand(); });
    Step("drag-snap", [this] { return DragWithSnapping(); });
    Step("locked", [this] { return DragLocked(); });
    Step("resize", [this] { return ResizeByHandle(); });
    Step("nudge", [this] { return NudgeWithKeys(); });
    Step("design-menu", [this] { return ShowDesignMenu(); });
    Step("select-all", [this] { return SelectAllByKey(); });
    Step("palette", [this] { return ShowAlignmentPalette(); });
    Step("align-right", [this] { return AlignRightEdges(); });
    Step("size-largest", [this] { return SizeToLargest(); });
    Step("space", [this] { return SpaceEqually(); });
    Step("center-window", [this] { return CenterInWindow(); });
    Step("undo-align", [this] { return UndoAlign(); });
    Step("run-mode", [this] { return DesignModeOffAndUse(); });
    Step("smart-guides", [this] { return DragOnSmartGuide(); });
    Step("tab-order", [this] { return NumberTabOrder(); });
    Step("reparent", [this] { return ReparentByDrag(); });
    Step("distribute", [this] { return DistributeToolbar(); });
    Step("older-layout", [this] { return LoadOlderLayout(); });
    Step("hide", [this] { return HideByContextMenu(); });
    Step("restore", [this] { return RestoreHidden(); });
    Step("z-order", [this] { return BringOverlappedToFront(); });
    Step("grid-points", [this] { return DragToGridPoints(); });

    std::ofstream Summary(FDir / "tour.txt");
    for (const std::string& Line : FSummary)
        Summary << Line << '\n';
    if (FSomeWithoutEffect)
        Summary
            << "Steps marked \"no effect yet\" need the designer's mouse and keyboard handling.\n";
}

std::string TTour::PicturePath(const std::string& Name) const {
    char Number[8];
    std::snprintf(Number, sizeof Number, "%02d-", FNumber);
    return (FDir / (Number + Name + ".png")).string();
}

void TTour::Step(const std::string& Name, const std::function<TStepOutcome()>& Action) {
    ++FNumber;
    FPictureTaken = false;
    // A pause between steps: no two clicks make a double click.
    FBackend.AdvanceTime(1000);
    FSession.Pump();
    TStepOutcome Outcome;
    try {
        Outcome = Action();
    } catch (const vcl::Exception& E) {
        Outcome.Text = "raised: " + E.Message();
        Outcome.Failed = true;
    }
    FSession.Pump();
    if (!Application->LastExceptionMessage().empty()) {
        Outcome.Text += "; an event handler raised: " + Application->LastExceptionMessage();
        Outcome.Failed = true;
    }
    const std::string Path = PicturePath(Name);
    if (!FPictureTaken) Picture(Path);
    std::string Line = std::filesystem::path(Path).filename().string() + "  " + Outcome.Text;
    if (Outcome.Failed) Line += "  [FAILED]";
    if (Outcome.NoEffect) Line += "  [no effect yet]";
    FFailed = FFailed || Outcome.Failed;
    FSomeWithoutEffect = FSomeWithoutEffect || Outcome.NoEffect;
    FSummary.push_back(Line);
    std::fprintf(FOut, "  %s\n", Line.c_str());
    std::fflush(FOut);
}

void TTour::ShiftClick(win::POINT P) {
    FBackend.MouseMove(P);
    FBackend.HoldKeys({win::VK_SHIFT});
    FBackend.MouseDown();
    FBackend.MouseUp();
    FBackend.ReleaseKeys();
}

std::string TTour::SelectionText() const {
    const int Count = FDesigner->ControlCount();
    if (Count == 0) return "nothing selected";
    std::string Names;
    for (int I = 0; I < Count && I < 6; ++I)
        Names += (I > 0 ? ", " : "") + FDesigner->Controls(I)->Name();
    if (Count > 6) Names += ", ...";
    return std::to_string(Count) + (Count == 1 ? " control selected (" : " controls selected (") +
           Names + ")";
}

TStepOutcome TTour::DesignModeOn() {
    Click(CenterOf(FForm->chkDesignMode));
    if (!FDesigner->Active())
        return {"a click on \"Design mode\" left the designer inactive", true};
    return {"a click on \"Design mode\": the form is a design surface, the grid shows"};
}

TStepOutcome TTour::SelectByClick() {
    Click(CenterOf(FForm->edtName));
    if (FDesigner->GetControl() == FForm->edtName)
        return {"a click on edtName selects it: " + SelectionText()};
    return {"a click on edtName: it was not selected (" + SelectionText() + ")", false, true};
}

TStepOutcome TTour::AddByShiftClick() {
    ShiftClick(CenterOf(FForm->edtCompany));
    const bool Added = FDesigner->ControlIndex(FForm->edtCompany) >= 0;
    if (Added && FDesigner->ControlCount() >= 2)
        return {"Shift-click on edtCompany adds it: " + SelectionText()};
    return {"Shift-click on edtCompany: it was not added (" + SelectionText() + ")", false, true};
}

TStepOutcome TTour::SelectByRubberBand() {
    // From empty form area above and left of the field labels to below the last one.
    const win::POINT From = ScreenAt(FForm, {8, FForm->lblName->Top() - 10});
    const win::POINT To = ScreenAt(FForm, {FForm->edtName->Left() - 6, FForm->lblCity->Top() + 20});
    // The band is anchored where the first move after the press arrives, so the
    // hand moves one pixel first, as a person's does, then sweeps to the corner.
    FBackend.MouseMove(From);
    FBackend.MouseDown();
    const win::POINT Anchor{From.x + 1, From.y + 1};
    FBackend.MouseMove(Anchor);
    const int Steps = 6;
    for (int I = 1; I <= Steps; ++I)
        FBackend.MouseMove(Anchor.x + (To.x - Anchor.x) * I / Steps,
                           Anchor.y + (To.y - Anchor.y) * I / Steps);
    FBackend.MouseUp();
    const bool Labels = FDesigner->ControlIndex(FForm->lblName) >= 0 &&
                        FDesigner->ControlIndex(FForm->lblCity) >= 0;
    if (Labels) return {"a frame dragged around the field labels selects them: " + SelectionText()};
    return {"a frame dragged around the field labels: they were not selected (" + SelectionText() +
                ")",
            false, true};
}

TStepOutcome TTour::DragWithSnapping() {
    // The Save button goes to the left end of the button row.
    TButton* Button = FForm->btnSave;
    const win::POINT Before = Position(Button);
    const win::POINT From = CenterOf(Button);
    FBackend.Drag(From, {From.x - 330, From.y + 2}, 8);
    const std::string What = "a drag of btnSave by (-330, 2), snapping to the " +
                             std::to_string(FDesigner->GridStep()) + "-pixel grid " +
                             (FDesigner->SnapToGrid() ? "on" : "off");
    if (Position(Button) == Before) return {What + ": the button did not move", false, true};
    return {What + ": moved from " + PointText(Before) + " to " + PointText(Position(Button))};
}

TStepOutcome TTour::DragLocked() {
    TShape* Logo = FForm->shpLogo;
    const win::POINT Before = Position(Logo);
    const win::POINT From = CenterOf(Logo);
    FBackend.Drag(From, {From.x + 40, From.y + 16}, 6);
    if (!(Position(Logo) == Before))
        return {"shpLogo is locked, yet a drag moved it to " + PointText(Position(Logo)), true};
    if (FDesigner->GetControl() != Logo)
        return {"a drag of the locked shpLogo: it stayed, but it was not selected either", false,
                true};
    return {"a drag of shpLogo: it is locked, so it is selected (grey handles) and stays put"};
}

TStepOutcome TTour::ResizeByHandle() {
    // The list box grows until it shows every group.
    TListBox* List = FForm->lsbGroups;
    Click(CenterOf(List));
    const std::string Before = SizeText(List);
    // The bottom-right grab handle when it shows; otherwise where it would be.
    win::POINT From = List->Parent()->ClientToScreen(
        {List->Left() + List->Width(), List->Top() + List->Height()});
    bool Handle = false;
    if (fd::TGrabHandles* Handles = FDesigner->GrabHandles())
        if (fd::TGrabHandle* Grab = Handles->Handles(fd::gpRightBottom);
            Grab != nullptr && Handles->Visible()) {
            From = CenterOf(Grab);
            Handle = true;
        }
    FBackend.Drag(From, {From.x, From.y + 26}, 6);
    const std::string Status = FForm->StatusText();
    if (SizeText(List) != Before && Status.rfind(" Sized lsbGroups ", 0) != 0)
        return {"lsbGroups was sized, but the status line says \"" + Status + "\"", true};
    if (SizeText(List) != Before)
        return {"a drag of lsbGroups' bottom-right grab handle sizes it from " + Before + " to " +
                SizeText(List)};
    return {std::string(Handle ? "a drag of lsbGroups' bottom-right grab handle"
                               : "a click on lsbGroups showed no grab handles; a drag of its "
                                 "bottom-right corner") +
                ": the size stayed " + Before,
            false, true};
}

TStepOutcome TTour::NudgeWithKeys() {
    TControl* Target = FDesigner->GetControl();
    const win::POINT Before = Target != nullptr ? Position(Target) : win::POINT{};
    FBackend.HoldKeys({win::VK_CONTROL});
    for (int I = 0; I < 4; ++I)
        FBackend.KeyPress(win::VK_DOWN);
    FBackend.ReleaseKeys();
    const std::string What = "Ctrl+Down four times";
    if (Target == nullptr) return {What + ": nothing was selected, nothing moved", false, true};
    if (Position(Target) == Before)
        return {What + ": " + Target->Name() + " did not move", false, true};
    return {What + ": " + Target->Name() + " moved from " + PointText(Before) + " to " +
            PointText(Position(Target))};
}

TStepOutcome TTour::ShowDesignMenu() {
    const win::RECT Caption = FForm->mnuMain->MenuBar()->ItemScreenRect(2);
    const win::POINT At{(Caption.left + Caption.right) / 2, (Caption.top + Caption.bottom) / 2};
    const std::string Path = PicturePath("design-menu");
    // The menu runs its own loop; while it waits the menu is photographed,
    // then Grid step > 16 pixels is chosen with the arrow keys and Enter. Two
    // Escapes stand by in case the menu wants more input than that.
    FBackend.WhenIdle([this, Path] {
        FSession.Snapshot(FForm->Handle(), Path);
        FPictureTaken = true;
        for (win::UINT Key : {win::VK_DOWN, win::VK_DOWN, win::VK_DOWN, win::VK_DOWN, win::VK_RIGHT,
                              win::VK_DOWN, win::VK_DOWN, win::VK_RETURN})
            FBackend.KeyPress(Key);
    });
    // A stand-by left over waits for the next loop of a later step, so it
    // presses Escape only while the choice has not been made.
    for (int I = 0; I < 2; ++I)
        FBackend.WhenIdle([this] {
            if (FDesigner->GridStep() != 16) FBackend.KeyPress(win::VK_ESCAPE);
        });
    FBackend.MouseMove(At);
    FBackend.MouseDown();
    FBackend.MouseUp();
    if (!FPictureTaken) return {"a click on the Design menu did not open it", false, true};
    if (FDesigner->GridStep() != 16)
        return {"the Design menu opened, but Grid step > 16 pixels left the step at " +
                    std::to_string(FDesigner->GridStep()),
                true};
    return {"the Design menu, with its keys; Grid step > 16 pixels, chosen from it, makes the grid "
            "coarser"};
}

TStepOutcome TTour::SelectAllByKey() {
    FBackend.HoldKeys({win::VK_CONTROL});
    FBackend.KeyPress('A');
    FBackend.ReleaseKeys();
    if (FDesigner->ControlCount() < 2) return {"Ctrl+A: " + SelectionText(), true};
    return {"Ctrl+A selects every control that is not protected or transparent: " +
            std::to_string(FDesigner->ControlCount()) + " controls"};
}

TStepOutcome TTour::DesignModeOffAndUse() {
    Click(CenterOf(FForm->chkDesignMode));
    if (FDesigner->Active()) return {"a click on \"Design mode\" left the designer active", true};
    Click(CenterOf(FForm->btnSave));
    const std::string Status = FForm->StatusText();
    if (Status.find("Saved") == std::string::npos)
        return {"design mode off, but a click on Save did nothing (status: \"" + Status + "\")",
                true};
    return {"design mode off: the form works again with its layout; Save clicked:" + Status};
}

// --- The layout commands: the alignment palette and the align and size dialogs ---

void TTour::Picture(const std::string& Path) {
    fd::TfrmAlignmentPalette* Palette = FDesigner->PaletteForm();
    if (Palette->Visible())
        FSession.Snapshot({FForm->Handle(), Palette->Handle()}, Path);
    else
        FSession.Snapshot(FForm->Handle(), Path);
}

void TTour::ChooseFromDesignMenu(std::initializer_list<win::UINT> Keys,
                                 std::initializer_list<std::function<void()>> InDialog) {
    const win::RECT Caption = FForm->mnuMain->MenuBar()->ItemScreenRect(2);
    // The press opens the menu and its loop; the release and the keys come
    // while it waits, so the dialog that follows sees no button held down.
    const std::vector<win::UINT> Presses(Keys);
    FBackend.WhenIdle([this] { FBackend.MouseUp(); });
    FBackend.WhenIdle([this, Presses] {
        for (win::UINT Key : Presses)
            FBackend.KeyPress(Key);
    });
    for (const auto& Action : InDialog)
        FBackend.WhenIdle(Action);
    FBackend.MouseMove((Caption.left + Caption.right) / 2, (Caption.top + Caption.bottom) / 2);
    FBackend.MouseDown();
}

TStepOutcome TTour::ShowAlignmentPalette() {
    FBackend.KeyPress(win::VK_F8);
    fd::TfrmAlignmentPalette* Palette = FDesigner->PaletteForm();
    if (!Palette->Visible()) return {"F8 did not show the alignment palette", true};
    FSession.Pump();
    FSession.Snapshot(Palette->Handle(), (FDir / "palette.png").string(), 0);
    // The hint of a button shows while the mouse rests on it.
    FBackend.MouseMove(CenterOf(Palette->sbtHorSpace));
    FBackend.AdvanceTime(600);
    FSession.Pump();
    std::string Hint = Application->HintControl() == Palette->sbtHorSpace
                           ? ", \"" + Palette->sbtHorSpace->Hint() + "\" shows as its hint"
                           : "";
    return {"F8 shows the alignment palette beside the form, on top of it" + Hint};
}

TStepOutcome TTour::AlignRightEdges() {
    SelectByRubberBand(); // the field labels, of different widths
    Picture(PicturePath("align-right-before"));
    FBackend.AdvanceTime(1000);
    Click(CenterOf(FDesigner->PaletteForm()->sbtRight));
    std::string Edges;
    bool Same = true;
    for (TControl* Label :
         {FForm->lblName, FForm->lblCompany, FForm->lblEmail, FForm->lblPhone, FForm->lblCity}) {
        Same = Same && Label->Left() + Label->Width() ==
                           FForm->lblCompany->Left() + FForm->lblCompany->Width();
        Edges += (Edges.empty() ? "" : ", ") + std::to_string(Label->Left() + Label->Width());
    }
    if (!Same) return {"\"Align right edges\" on the palette: the right edges are " + Edges, true};
    return {"\"Align right edges\" on the palette lines the field labels up at " +
            std::to_string(FForm->lblCompany->Left() + FForm->lblCompany->Width())};
}

TStepOutcome TTour::SizeToLargest() {
    const std::string Path = (FDir / "size-dialog.png").string();
    auto Dialog = [] { return dynamic_cast<fd::TfrmSize*>(Application->FindComponent("frmSize")); };
    ChooseFromDesignMenu({win::VK_END, win::VK_RETURN}, // Size...
                         {[this, Dialog] {
                              if (Dialog() != nullptr)
                                  FBackend.Click(CenterOf(Dialog()->rbtWToLargest));
                          },
                          [this, Dialog, Path] {
                              if (Dialog() == nullptr) return;
                              FSession.Snapshot(Dialog()->Handle(), Path, 0);
                              FBackend.Click(CenterOf(Dialog()->btnOk));
                          }});
    const int Width = FForm->lblCompany->Width();
    for (TControl* Label : {FForm->lblName, FForm->lblEmail, FForm->lblPhone, FForm->lblCity})
        if (Label->Width() != Width)
            return {"Design > Size..., \"Grow to largest\": " + Label->Name() + " is " +
                        std::to_string(Label->Width()) + " wide, not " + std::to_string(Width),
                    true};
    return {"Design > Size..., \"Grow to largest\" widths: every field label is " +
            std::to_string(Width) + " pixels wide"};
}

TStepOutcome TTour::SpaceEqually() {
    Click(CenterOf(FForm->btnClose));
    ShiftClick(CenterOf(FForm->btnRevert));
    ShiftClick(CenterOf(FForm->btnSave));
    Picture(PicturePath("space-before"));
    const std::string Before = PointText(Position(FForm->btnRevert));
    FBackend.AdvanceTime(1000);
    Click(CenterOf(FDesigner->PaletteForm()->sbtHorSpace));
    const int Middle = (FForm->btnSave->Left() + FForm->btnClose->Left()) / 2;
    if (FDesigner->ControlCount() != 3 || FForm->btnRevert->Left() != Middle)
        return {"\"Space equally, horizontally\" left btnRevert at " +
                    PointText(Position(FForm->btnRevert)) + " (" + SelectionText() + ")",
                true};
    return {"\"Space equally, horizontally\" on the palette moves btnRevert from " + Before +
            " to " + PointText(Position(FForm->btnRevert)) + ", midway between its neighbours"};
}

TStepOutcome TTour::CenterInWindow() {
    Click(CenterOf(FForm->lblSubtitle));
    const std::string Path = (FDir / "align-dialog.png").string();
    auto Dialog = [] {
        return dynamic_cast<fd::TfrmAlign*>(Application->FindComponent("frmAlign"));
    };
    ChooseFromDesignMenu({win::VK_END, win::VK_UP, win::VK_RETURN}, // Align...
                         {[this, Dialog] {
                              if (Dialog() != nullptr)
                                  FBackend.Click(CenterOf(
                                      Dialog()->rgrHorizontal->Buttons(int(fd::amWindowCenter))));
                          },
                          [this, Dialog, Path] {
                              if (Dialog() == nullptr) return;
                              FSession.Snapshot(Dialog()->Handle(), Path, 0);
                              FBackend.Click(CenterOf(Dialog()->btnOk));
                          }});
    const TControl* Label = FForm->lblSubtitle;
    const int Centred = (FForm->ClientWidth() - Label->Width()) / 2;
    if (Label->Left() != Centred)
        return {"Design > Align..., \"Center in window\": lblSubtitle is at " +
                    PointText(Position(Label)) + ", not at " + std::to_string(Centred),
                true};
    return {"Design > Align..., \"Center in window\" centres lblSubtitle across the form (left " +
            std::to_string(Centred) + ")"};
}

// Edit > Undo names the centring (the open menu is the step's picture); Ctrl+Z
// takes it back.
TStepOutcome TTour::UndoAlign() {
    const fd::TFDUndoHistory* History = FDesigner->UndoHistory();
    const std::string Name = History != nullptr ? History->UndoName() : "";
    const win::POINT Centred = Position(FForm->lblSubtitle);
    const win::RECT Caption = FForm->mnuMain->MenuBar()->ItemScreenRect(1);
    const std::string Path = PicturePath("undo-align");
    FBackend.WhenIdle([this, Path] {
        FSession.Snapshot(FForm->Handle(), Path);
        FPictureTaken = true;
        FBackend.KeyPress(win::VK_ESCAPE); // the menu, then the bar
        FBackend.KeyPress(win::VK_ESCAPE);
    });
    FBackend.MouseMove({(Caption.left + Caption.right) / 2, (Caption.top + Caption.bottom) / 2});
    FBackend.MouseDown();
    FBackend.MouseUp();
    FSession.Pump();
    FBackend.HoldKeys({win::VK_CONTROL});
    FBackend.KeyPress('Z');
    FBackend.ReleaseKeys();
    FSession.Pump();
    const win::POINT Now = Position(FForm->lblSubtitle);
    if (Now.x == Centred.x && Now.y == Centred.y)
        return {"Ctrl+Z left lblSubtitle centred at " + PointText(Now), true};
    return {"Edit > Undo " + Name + "; Ctrl+Z puts lblSubtitle back at " + PointText(Now)};
}

// Design mode again with smart guides (Ctrl+U): btnClose, first dragged to
// the left, is dragged back until its gap to btnRevert is a pixel short of
// the gap between btnSave and btnRevert, where the equal gap holds it;
// photographed with the gaps marked before the button is let go.
TStepOutcome TTour::DragOnSmartGuide() {
    FBackend.KeyPress(win::VK_F12);
    FSession.Pump();
    FBackend.HoldKeys({win::VK_CONTROL});
    FBackend.KeyPress('U');
    FBackend.ReleaseKeys();
    FSession.Pump();
    if (!FDesigner->Active() || !FDesigner->SmartGuides())
        return {"F12 and Ctrl+U did not switch design mode and smart guides on", true};
    TButton* Save = FForm->btnSave;
    TButton* Revert = FForm->btnRevert;
    TButton* Moved = FForm->btnClose;
    const int Gap = Revert->Left() - (Save->Left() + Save->Width());
    const int Target = Revert->Left() + Revert->Width() + Gap;
    const win::POINT Start = CenterOf(Moved);
    FBackend.Drag(Start, {Start.x - 50, Start.y}, 4);
    FSession.Pump();
    const win::POINT From = CenterOf(Moved);
    const win::POINT To{From.x + Target - 1 - Moved->Left(), From.y};
    FBackend.MouseMove(From);
    FBackend.MouseDown();
    FBackend.MouseMove({(From.x + To.x) / 2, (From.y + To.y) / 2});
    FBackend.MouseMove(To);
    FSession.Pump();
    FSession.Snapshot(FForm->Handle(), PicturePath("smart-guides"));
    FPictureTaken = true;
    FBackend.MouseUp();
    FSession.Pump();
    const std::string What = "smart guides on (Ctrl+U): btnClose dragged back to a pixel short of "
                             "the gap of " +
                             std::to_string(Gap) + " between btnSave and btnRevert";
    if (Moved->Left() != Target)
        return {What + " ended at " + std::to_string(Moved->Left()) + ", not at " +
                    std::to_string(Target),
                true};
    return {What + " is held at an equal gap (left " + std::to_string(Target) +
            "); both gaps are marked while dragging"};
}

// The tab-order mode (Ctrl+T): the buttons clicked from right to left get
// 0, 1, 2 in their panel; Escape ends the mode, F12 design mode.
TStepOutcome TTour::NumberTabOrder() {
    FBackend.HoldKeys({win::VK_CONTROL});
    FBackend.KeyPress('T');
    FBackend.ReleaseKeys();
    FSession.Pump();
    if (!FDesigner->TabOrderMode()) return {"Ctrl+T did not start the tab-order mode", true};
    for (TButton* Button : {FForm->btnClose, FForm->btnRevert, FForm->btnSave}) {
        FBackend.AdvanceTime(1000);
        Click(CenterOf(Button));
        FSession.Pump();
    }
    FSession.Snapshot(FForm->Handle(), PicturePath("tab-order"));
    FPictureTaken = true;
    const std::string Orders = "btnClose " + std::to_string(FForm->btnClose->TabOrder()) +
                               ", btnRevert " + std::to_string(FForm->btnRevert->TabOrder()) +
                               ", btnSave " + std::to_string(FForm->btnSave->TabOrder());
    FBackend.KeyPress(win::VK_ESCAPE);
    FBackend.KeyPress(win::VK_F12);
    FSession.Pump();
    const bool Numbered = FForm->btnClose->TabOrder() == 0 && FForm->btnRevert->TabOrder() == 1 &&
                          FForm->btnSave->TabOrder() == 2;
    return {"the tab-order mode (Ctrl+T): every control shows its number; clicks on the buttons "
            "from right to left give " +
                Orders,
            !Numbered};
}

// Reparenting by drag (Ctrl+R, design mode on again): lblCity dragged into
// the Preferred contact group box, photographed while the box is outlined,
// lands in it at the place it was dropped.
TStepOutcome TTour::ReparentByDrag() {
    FBackend.KeyPress(win::VK_F12);
    FSession.Pump();
    FBackend.HoldKeys({win::VK_CONTROL});
    FBackend.KeyPress('R');
    FBackend.ReleaseKeys();
    FSession.Pump();
    if (!FDesigner->Active() || !FDesigner->ReparentByDrag())
        return {"F12 and Ctrl+R did not switch design mode and reparenting on", true};
    TControl* Label = FForm->lblCity;
    TWinControl* Box = FForm->grbContact;
    const win::POINT From = ScreenAt(Label, {2, 2});
    const win::POINT To = ScreenAt(Box, {170, 40});
    FBackend.MouseMove(From);
    FBackend.MouseDown();
    FBackend.MouseMove({(From.x + To.x) / 2, (From.y + To.y) / 2});
    FBackend.MouseMove(To);
    FSession.Pump();
    FSession.Snapshot(FForm->Handle(), PicturePath("reparent"));
    FPictureTaken = true;
    FBackend.MouseUp();
    FSession.Pump();
    const std::string What = "reparenting by drag on (Ctrl+R): lblCity dragged into grbContact";
    if (Label->Parent() != Box) return {What + " stayed on " + Label->Parent()->Name(), true};
    return {What + " is now its child, at " + PointText(Position(Label)) + " in it"};
}

// The toolbar's buttons Shift-clicked in turn, then Design > Distribute
// horizontally (Shift+Ctrl+H): the gap after Save is shared out, the outer
// two stay.
TStepOutcome TTour::DistributeToolbar() {
    TSpeedButton* Buttons[] = {FForm->sbtNew, FForm->sbtOpen, FForm->sbtSave, FForm->sbtPrint,
                               FForm->sbtFind};
    Click(CenterOf(Buttons[0]));
    for (int I = 1; I < 5; ++I) {
        FBackend.AdvanceTime(1000);
        ShiftClick(CenterOf(Buttons[I]));
    }
    FSession.Pump();
    if (FDesigner->ControlCount() != 5)
        return {"Shift-clicks selected " + std::to_string(FDesigner->ControlCount()) +
                    " toolbar buttons, not 5",
                true};
    FBackend.HoldKeys({win::VK_CONTROL, win::VK_SHIFT});
    FBackend.KeyPress('H');
    FBackend.ReleaseKeys();
    FSession.Pump();
    std::string Lefts;
    std::vector<int> Gaps;
    for (int I = 0; I < 5; ++I) {
        Lefts += (I > 0 ? ", " : "") + std::to_string(Buttons[I]->Left());
        if (I > 0) Gaps.push_back(Buttons[I]->Left() - Buttons[I - 1]->Left() - 56);
    }
    const bool Even =
        std::max_element(Gaps.begin(), Gaps.end()) - std::min_element(Gaps.begin(), Gaps.end()) <=
        0;
    return {"the five toolbar buttons selected, Distribute horizontally (Shift+Ctrl+H): lefts " +
                Lefts,
            !Even || Buttons[0]->Left() != 4 || Buttons[4]->Left() != 236};
}

// --- Layouts that survive ---

TStepOutcome TTour::LoadOlderLayout() {
    // What the previous version of the demo saved: no layout version, no newsletter box
    // yet, and Close where Save is now.
    const std::string File = (FDir / "layout-previous-version.ini").string();
    FDesigner->SaveToFile(File);
    {
        vcl::TIniFile Ini(File);
        Ini.EraseSection("chkNewsletter");
        const int SaveLeft = Ini.ReadInteger("btnSave", "Left", 0);
        Ini.WriteInteger("btnSave", "Left", Ini.ReadInteger("btnClose", "Left", 0));
        Ini.WriteInteger("btnClose", "Left", SaveLeft);
        Ini.UpdateFile();
    }
    TControl* Newsletter = FForm->chkNewsletter;
    const win::POINT Designed = Position(Newsletter);
    const int CloseLeft = FForm->btnClose->Left();
    FForm->KeepLayoutIn(File);
    if (FForm->FindComponent("chkNewsletter") != Newsletter || Position(Newsletter) != Designed)
        return {"a layout of the previous version lost or moved chkNewsletter, which it did "
                "not know",
                true};
    if (FForm->btnSave->Left() != CloseLeft)
        return {"a layout of the previous version did not put btnSave where it had it", true};
    return {"a layout of the previous version (no chkNewsletter yet, Close and Save the other "
            "way round) merges: the buttons swap, chkNewsletter stays at " +
            PointText(Designed)};
}

TStepOutcome TTour::HideByContextMenu() {
    // The steps before may have left design mode on or off.
    if (!FDesigner->Active()) Click(CenterOf(FForm->chkDesignMode));
    if (!FDesigner->Active()) return {"a click on \"Design mode\" left the designer off", true};
    TControl* Target = FForm->edtPhone;
    Click(CenterOf(Target));
    // The context menu runs its own loop: its accelerator chooses Hide.
    FBackend.WhenIdle([this] { FBackend.KeyPress('H'); });
    FBackend.Click(CenterOf(Target), win::mbRight);
    FSession.Pump();
    if (Target->Visible())
        return {"Hide in the designer's context menu left edtPhone on the form", true};
    return {"right click on edtPhone, Hide: it leaves the form (" +
            std::to_string(FDesigner->HiddenControlCount()) + " hidden)"};
}

TStepOutcome TTour::RestoreHidden() {
    TControl* Target = FForm->edtPhone;
    const win::RECT Caption = FForm->mnuMain->MenuBar()->ItemScreenRect(2);
    // Design > Hidden controls > edtPhone, by the underlined letter and the first item.
    FBackend.WhenIdle([this] { FBackend.MouseUp(); });
    FBackend.WhenIdle([this] {
        for (win::UINT Key : {win::UINT('C'), win::UINT(win::VK_RETURN)})
            FBackend.KeyPress(Key);
    });
    for (int I = 0; I < 2; ++I)
        FBackend.WhenIdle([this, Target] {
            if (!Target->Visible()) FBackend.KeyPress(win::VK_ESCAPE);
        });
    FBackend.MouseMove((Caption.left + Caption.right) / 2, (Caption.top + Caption.bottom) / 2);
    FBackend.MouseDown();
    FSession.Pump();
    if (!Target->Visible()) return {"Design > Hidden controls did not bring edtPhone back", true};
    return {"Design > Hidden controls > edtPhone brings it back where it was"};
}

// --- The stacking order and grid points ---

// No two controls of the form overlap: edtPhone is dragged onto the row of
// edtEmail, a grid step to the right (short of the group box), and covers it
// as the later one; edtEmail, clicked where it still shows, comes to the
// front with Shift+Ctrl+F. Smart guides go off
// first, so the drag moves by whole grid steps only.
TStepOutcome TTour::BringOverlappedToFront() {
    if (FDesigner->SmartGuides()) {
        FBackend.HoldKeys({win::VK_CONTROL});
        FBackend.KeyPress('U');
        FBackend.ReleaseKeys();
        FSession.Pump();
    }
    if (!FDesigner->Active() || FDesigner->SmartGuides() || !FDesigner->SnapToGrid())
        return {"design mode with the grid and without smart guides was not to be had", true};
    TControl* Lower = FForm->edtEmail;
    TControl* Upper = FForm->edtPhone;
    const win::POINT From = CenterOf(Upper);
    FBackend.Drag(
        From, {From.x + 16 + Lower->Left() - Upper->Left(), From.y + Lower->Top() - Upper->Top()},
        6);
    FSession.Pump();
    const bool Overlap = Upper->Left() > Lower->Left() &&
                         Upper->Left() < Lower->Left() + Lower->Width() &&
                         Upper->Top() == Lower->Top();
    if (!Overlap)
        return {"a drag of edtPhone onto edtEmail's row left it at " + PointText(Position(Upper)),
                false, true};
    // Inside both, a pixel of edtPhone's left border while it is in front.
    const win::POINT Probe = ScreenAt(Upper, {1, 4});
    const win::COLORREF Covering = FBackend.ScreenPixel(Probe.x, Probe.y);
    const int LowerBefore = StackIndex(Lower);
    const int UpperIndex = StackIndex(Upper);
    Picture(PicturePath("z-order-before"));
    FBackend.AdvanceTime(1000);
    Click(ScreenAt(Lower, {12, Lower->Height() / 2}));
    FSession.Pump();
    if (FDesigner->GetControl() != Lower || FDesigner->ControlCount() != 1)
        return {"a click on the part of edtEmail that shows selected " + SelectionText(), true};
    FBackend.HoldKeys({win::VK_CONTROL, win::VK_SHIFT});
    FBackend.KeyPress('F');
    FBackend.ReleaseKeys();
    FSession.Pump();
    const int LowerAfter = StackIndex(Lower);
    const bool Repainted = FBackend.ScreenPixel(Probe.x, Probe.y) != Covering;
    const std::string What = "edtPhone dragged onto edtEmail (to " + PointText(Position(Upper)) +
                             ") covers it; edtEmail clicked, Bring to front (Shift+Ctrl+F)";
    if (LowerAfter <= StackIndex(Upper) || !Repainted)
        return {What + ": edtEmail went from place " + std::to_string(LowerBefore) + " to " +
                    std::to_string(LowerAfter) + " among the form's controls, edtPhone is at " +
                    std::to_string(StackIndex(Upper)) +
                    (Repainted ? "" : ", and the overlap was not repainted"),
                true};
    return {What + " moves it from place " + std::to_string(LowerBefore) + " (under edtPhone at " +
            std::to_string(UpperIndex) + ") to " + std::to_string(LowerAfter) +
            " among the form's controls: it now covers edtPhone"};
}

// Snap to grid points (Shift+Ctrl+P): chkNewsletter, whose top is between
// grid lines, is dragged by an odd amount; its left and top land on the
// nearest grid lines rather than moving by whole steps from where they were.
TStepOutcome TTour::DragToGridPoints() {
    FBackend.HoldKeys({win::VK_CONTROL, win::VK_SHIFT});
    FBackend.KeyPress('P');
    FBackend.ReleaseKeys();
    FSession.Pump();
    if (!FDesigner->SnapToGridPoints() || !FDesigner->SnapToGrid())
        return {"Shift+Ctrl+P did not switch snapping to grid points on", true};
    const int Grid = FDesigner->GridStep();
    TControl* Moved = FForm->chkNewsletter;
    const win::POINT Before = Position(Moved);
    const win::POINT From = CenterOf(Moved);
    FBackend.Drag(From, {From.x + 21, From.y + 13}, 6);
    FSession.Pump();
    const win::POINT After = Position(Moved);
    const std::string What = "snap to grid points on (Shift+Ctrl+P): chkNewsletter at " +
                             PointText(Before) + " dragged by (21, 13)";
    if (After == Before) return {What + ": it did not move", false, true};
    const bool OnPoints = After.x % Grid == 0 && After.y % Grid == 0;
    return {What + " lands at " + PointText(After) + (OnPoints ? ", on" : ", off") + " the " +
                std::to_string(Grid) + "-pixel grid",
            !OnPoints};
}

} // namespace

int RunTour(const std::string& Dir, TEventLog& Log, std::FILE* Out) {
    std::error_code Error;
    std::filesystem::create_directories(Dir, Error);
    if (!std::filesystem::is_directory(Dir))
        throw EFCreateError("Cannot create the tour's folder " + Dir);
    const std::filesystem::path Folder = std::filesystem::absolute(Dir);

    TTourSession Session;
    auto* Form = Application->CreateForm<TCustomerForm>();
    Form->SetLog(&Log);
    Form->Show();
    Session.Pump();
    Log.Ready(Form);

    std::fprintf(Out, "fdemo: the tour, on the headless backend:\n");
    TTour Tour(Session, Form, Folder, Out);
    Tour.Run();
    std::fprintf(Out, "fdemo: the tour's %d pictures and its summary (tour.txt) are in %s\n",
                 Tour.Pictures(), Folder.string().c_str());
    if (Tour.SomeWithoutEffect())
        std::fprintf(Out, "fdemo: steps marked \"no effect yet\" need the designer's mouse and "
                          "keyboard handling\n");
    if (Tour.Failed()) std::fprintf(Out, "fdemo: some steps FAILED\n");
    return Tour.Failed() ? 1 : 0;
}

} // namespace fdemo

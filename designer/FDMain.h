#pragma once
// Unit FDMain: the run-time form designer component.
//
// A TFormDesigner placed on a form (its owner, the parent form) turns the
// running form into a design surface while Active is true: every message of
// the GUI thread passes MessageProc (through Application.OnMessage or one
// WH_GETMESSAGE hook that all active designers share), the current control
// carries eight grab handles, and the form's background shows the design
// grid. The application says by control names which controls are locked,
// protected or transparent, and hears of every selection change.
//
// Lifetime: the designer owns its palette window, hint window, grab images,
// grid tile, saved brush, lists and, while active, the grab handles. A
// designer freed while active deactivates first. Selected controls are held
// with free notifications, so a freed control always leaves the selection.

#include <array>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "classes/Reader.h"
#include "designer/FDControlList.h"
#include "designer/FDGrabHandles.h"
#include "designer/FDTypes.h"
#include "rtl/Exceptions.h"
#include "rtl/List.h"
#include "vcl/Colors.h"
#include "vcl/ControlTypes.h"
#include "vcl/PopupMenu.h"
#include "win/Messages.h"

namespace vcl {
class TBitmap;
class TBrush;
class TCanvas;
class TCustomForm;
class THintWindow;
class TStream;
class TStringList;
class TStrings;
} // namespace vcl

namespace fd {

class TfrmAlignmentPalette;
namespace detail {
class TGuideDrag;
class TReparentDrag;
} // namespace detail
class TFDUndoHistory;

// The designer's own errors (the class library's errors pass unchanged).
class EFormDesigner : public vcl::Exception {
public:
    using vcl::Exception::Exception;
};

// The private message that asks an active designer to redraw its multi-select marks.
inline constexpr win::UINT DM_REDRAWMARKS = win::WM_USER + 1000;

class TCustomFormDesigner : public vcl::TComponent {
    FD_CLASS(TCustomFormDesigner, vcl::TComponent)
public:
    explicit TCustomFormDesigner(vcl::TComponent* AOwner);
    ~TCustomFormDesigner() override;

    // --- Virtual operations, in their order ---
    // Called once per retrieved message while active: the gate, then the
    // mouse, the keys and the repaints of the design surface.
    virtual void MessageProc(win::MSG& Msg);
    // Refreshes the grid, the grab handles and the multi-select marks.
    virtual void Update();
    // Paints one grab image; descendants may give the handles another look.
    virtual void DrawGrab(vcl::TCanvas* Canvas, const win::RECT& Rect, TGrabType GrabType);

    // --- Activation and interception ---
    bool Active() const { return FActive; }
    // Raises EFormDesigner without an owner or with an owner that is not a form.
    void SetActive(bool Value);
    TMessageProcessor MessageProcessor() const { return FMessageProcessor; }
    // Raises EFormDesigner while active.
    void SetMessageProcessor(TMessageProcessor Value);
    // The application's message event while MessageProcessor is mpEvent.
    void ApplicationMessage(win::MSG& Msg, bool& Handled);
    void Lock() { ++FLockCount; }
    void Unlock() {
        if (FLockCount > 0) --FLockCount;
    }
    bool GetLocked() const { return FLockCount > 0; }
    bool Locked() const { return GetLocked(); }
    // The owner when it is a form, otherwise null.
    vcl::TCustomForm* GetParentForm() const;
    vcl::TCustomForm* ParentForm() const { return GetParentForm(); }

    // --- Control lists (one TControlList per TListType) ---
    bool IsLocked(const vcl::TControl* Control) const { return IsListed(ltLocked, Control); }
    bool IsProtected(const vcl::TControl* Control) const { return IsListed(ltProtected, Control); }
    bool IsTransparent(const vcl::TControl* Control) const {
        return IsListed(ltTransparent, Control);
    }
    bool IsListed(TListType List, const vcl::TControl* Control) const;
    static bool InTheList(const vcl::TStrings* List, const vcl::TControl* Control);
    // The change handler of the locked and the protected list.
    void ListChange(vcl::TObject* Sender);
    // A list as the lists editor edits it: its names in place, its options
    // through the setters below.
    const TControlList& ControlList(TListType List) const { return FLists[std::size_t(List)]; }
    // Each setter re-examines the current control when the value changed
    // (names always): it leaves the selection when it is now listed.
    void SetListNames(TListType List, vcl::TStrings* Value);
    void SetListInverse(TListType List, bool Value);
    void SetListChildren(TListType List, TChildrenMode Value);

    vcl::TStrings* LockedControls() const { return ListNames(ltLocked); }
    void SetLockedControls(vcl::TStrings* Value) { SetListNames(ltLocked, Value); }
    bool LockedInverse() const { return ControlList(ltLocked).Inverse; }
    void SetLockedInverse(bool Value) { SetListInverse(ltLocked, Value); }
    TChildrenMode LockChildren() const { return ControlList(ltLocked).Children; }
    void SetLockChildren(TChildrenMode Value) { SetListChildren(ltLocked, Value); }
    vcl::TStrings* ProtectedControls() const { return ListNames(ltProtected); }
    void SetProtectedControls(vcl::TStrings* Value) { SetListNames(ltProtected, Value); }
    bool ProtectedInverse() const { return ControlList(ltProtected).Inverse; }
    void SetProtectedInverse(bool Value) { SetListInverse(ltProtected, Value); }
    TChildrenMode ProtectChildren() const { return ControlList(ltProtected).Children; }
    void SetProtectChildren(TChildrenMode Value) { SetListChildren(ltProtected, Value); }
    TProtectMode ProtectMode() const { return FProtectMode; }
    void SetProtectMode(TProtectMode Value);
    vcl::TStrings* TransparentControls() const { return ListNames(ltTransparent); }
    void SetTransparentControls(vcl::TStrings* Value) { SetListNames(ltTransparent, Value); }
    bool TransparentInverse() const { return ControlList(ltTransparent).Inverse; }
    void SetTransparentInverse(bool Value) { SetListInverse(ltTransparent, Value); }
    TChildrenMode TransparentChildren() const { return ControlList(ltTransparent).Children; }
    void SetTransparentChildren(TChildrenMode Value) { SetListChildren(ltTransparent, Value); }
    // Runs the control lists editor with List shown first; true when the user
    // pressed OK and the three lists were written back.
    bool EditControlLists(TListType List);

    // --- Selection (never raises) ---
    vcl::TControl* GetControl() const;
    vcl::TControl* Control() const { return GetControl(); }
    void SetControl(vcl::TControl* Value);
    // Null outside 0 .. ControlCount - 1.
    vcl::TControl* GetControlByIndex(int Index) const;
    vcl::TControl* Controls(int Index) const { return GetControlByIndex(Index); }
    int GetControlCount() const { return FControls.Count(); }
    int ControlCount() const { return GetControlCount(); }
    void AddControl(vcl::TControl* Control);
    void DeleteControl(vcl::TControl* Control);
    void SelectAll();
    // Empties the selection without OnSelectControl.
    void ClearControls();
    int ControlIndex(const vcl::TControl* Control) const;
    // Drops locked members and members of another parent than the current
    // control's; true when the last one dropped was locked.
    bool CheckParent();

    // --- Grab handles and grid ---
    void UpdateGrabs();
    void UpdateGrid();
    TGrabHandles* GrabHandles() const { return FGrabHandles; }
    vcl::TBitmap* NormalGrabBitmap() const { return FNormalGrabBitmap.get(); }
    vcl::TBitmap* LockedGrabBitmap() const { return FLockedGrabBitmap.get(); }
    vcl::TBitmap* GridBitmap() const { return FGridBitmap.get(); }

    // --- Feedback (the smallest parts of the mouse interaction) ---
    void DrawMultiSelect(vcl::TControl* TheControl);
    void ShowHint(const std::string& Text, THintMode Mode);
    void HideHint();
    // Cancels a drag or rubber band in progress; nothing while inactive or idle.
    void LeaveMouseAction();
    void SetArrowCursor();
    TMouseAction MouseAction() const { return FMouseAction; }
    // Toggles the XOR frames of a drag (the primary control's at FDragRect,
    // the others following it).
    void DrawDragRects();
    // Toggles the XOR rubber band over the form and its child windows.
    void DrawSelectRect();
    // The top-left corner of the selection: the smallest Left and Top.
    win::POINT GetControlsOrigin() const;

    // --- Hit testing ---
    // The windowed control of the form whose window is Wnd, or null.
    vcl::TWinControl* FindWinControl(win::HWND Wnd) const;
    // The first direct child of Parent (the form when null) whose bounds contain Pos.
    vcl::TControl* ControlAtPos(vcl::TWinControl* Parent, const win::POINT& Pos) const;

    // --- Keyboard ---
    // The next control of the form in creation order that the walk may select.
    vcl::TControl* FindNextControl(bool GoForward) const;

    // --- Layout operations and their dialogs (nothing while inactive) ---
    // Lines up, spaces or centres the unlocked selection of one parent, per axis.
    void AlignControls(TAlignMode HorMode, TAlignMode VerMode);
    // Gives the selection a common width and/or height (the values only for smValue).
    void SizeControls(TSizeMode WidthMode, int WidthValue, TSizeMode HeightMode, int HeightValue);
    // Moves one control's top-left corner to the nearest grid point.
    void AlignToGrid(vcl::TControl* TheControl);
    // Modal dialogs choosing the modes; their errors reach the caller.
    void AlignDialog();
    void SizeDialog();

    // --- Alignment palette ---
    TfrmAlignmentPalette* PaletteForm() const { return FPaletteForm; }
    void ShowAlignmentPalette();
    void HideAlignmentPalette();
    vcl::THintWindow* HintWindow() const { return FHintWindow; }

    // --- Persistence and clipboard (FDLayoutFile.cpp, FDFormStreams.cpp, FDClipboard.cpp) ---
    // Saves replace the file only once it is whole; loads check their input before the
    // form loses anything. Without a parent form they do nothing.
    void SaveToFile(const std::string& FileName);
    void LoadFromFile(const std::string& FileName);
    void SaveToDFM(const std::string& FileName, TDFMFormat Format) const;
    void LoadFromDFM(const std::string& FileName, TDFMFormat Format);
    void SaveToStream(vcl::TStream& Stream, TDFMFormat Format) const;
    void LoadFromStream(vcl::TStream& Stream, TDFMFormat Format);
    std::string GetFormData() const;
    void SetFormData(const std::string& Value);
    std::string FormData() const { return GetFormData(); }
    void ClearForm();
    void CopyToClipboard();
    void CutToClipboard();
    void PasteFromClipboard();

    // --- Layouts that survive (FDLayoutMerge.cpp): all of it off by default ---
    // A hidden control is one the form owns and a layout file would save,
    // invisible, neither locked nor protected; hiding takes it out of the selection.
    TLayoutOptions LayoutOptions() const { return FLayoutOptions; }
    void SetLayoutOptions(TLayoutOptions Value) { FLayoutOptions = Value; }
    // Saved with the layout when not empty, and passed to OnLayoutMerged.
    const std::string& LayoutVersion() const { return FLayoutVersion; }
    void SetLayoutVersion(const std::string& Value) { FLayoutVersion = Value; }
    void HideControl(vcl::TControl* TheControl);
    void RestoreControl(vcl::TControl* TheControl);
    // The end user's Hide: every selected control that may be hidden.
    void HideSelection();
    bool IsHidden(const vcl::TControl* TheControl) const;
    int HiddenControlCount() const;
    // In the form's order; null outside 0 .. HiddenControlCount - 1.
    vcl::TControl* HiddenControls(int Index) const;
    const TLayoutMergedEvent& OnLayoutMerged() const { return FOnLayoutMerged; }
    void SetOnLayoutMerged(TLayoutMergedEvent Value) { FOnLayoutMerged = std::move(Value); }
    const TControlNotifyEvent& OnHideControl() const { return FOnHideControl; }
    void SetOnHideControl(TControlNotifyEvent Value) { FOnHideControl = std::move(Value); }
    const TControlNotifyEvent& OnRestoreControl() const { return FOnRestoreControl; }
    void SetOnRestoreControl(TControlNotifyEvent Value) { FOnRestoreControl = std::move(Value); }

    // --- Undo (FDUndo.h): the history the actions are recorded in; null records nothing ---
    TFDUndoHistory* UndoHistory() const { return FUndoHistory; }
    void SetUndoHistory(TFDUndoHistory* Value);

    // --- Properties ---
    bool ClearBeforeLoad() const { return FClearBeforeLoad; }
    void SetClearBeforeLoad(bool Value) { FClearBeforeLoad = Value; }
    vcl::TPopupMenu* PopupMenu() const { return FPopupMenu; }
    void SetPopupMenu(vcl::TPopupMenu* Value);
    int GridStep() const { return FGridStep; }
    // Clamped to 2..128.
    void SetGridStep(int Value);
    bool SnapToGrid() const { return FSnapToGrid; }
    void SetSnapToGrid(bool Value) { FSnapToGrid = Value; }
    bool DisplayGrid() const { return FDisplayGrid; }
    void SetDisplayGrid(bool Value);
    vcl::TColor DesignerColor() const { return FDesignerColor; }
    void SetDesignerColor(vcl::TColor Value);
    vcl::TColor GridColor() const { return FGridColor; }
    void SetGridColor(vcl::TColor Value);
    bool ShowMoveSizeHint() const { return FShowMoveSizeHint; }
    void SetMoveSizeHint(bool Value);
    void SetShowMoveSizeHint(bool Value) { SetMoveSizeHint(Value); }
    int GrabSize() const { return FGrabSize; }
    // Clamped to 3..32.
    void SetGrabSize(int Value);
    TAlignmentPaletteOptions AlignmentPalette() const { return FAlignmentPalette; }
    void SetAlignmentPalette(TAlignmentPaletteOptions Value);
    vcl::TColor NormalGrabBorder() const { return FNormalGrabBorder; }
    void SetNormalGrabBorder(vcl::TColor Value);
    vcl::TColor NormalGrabFill() const { return FNormalGrabFill; }
    void SetNormalGrabFill(vcl::TColor Value);
    vcl::TColor LockedGrabBorder() const { return FLockedGrabBorder; }
    void SetLockedGrabBorder(vcl::TColor Value);
    vcl::TColor LockedGrabFill() const { return FLockedGrabFill; }
    void SetLockedGrabFill(vcl::TColor Value);

    // --- Events ---
    const TControlNotifyEvent& OnMoveSizeControl() const { return FOnMoveSizeControl; }
    void SetOnMoveSizeControl(TControlNotifyEvent Value) { FOnMoveSizeControl = std::move(Value); }
    const TLoadSaveEvent& OnLoadControl() const { return FOnLoadControl; }
    void SetOnLoadControl(TLoadSaveEvent Value) { FOnLoadControl = std::move(Value); }
    const TLoadSaveEvent& OnSaveControl() const { return FOnSaveControl; }
    void SetOnSaveControl(TLoadSaveEvent Value) { FOnSaveControl = std::move(Value); }
    const TControlNotifyEvent& OnSelectControl() const { return FOnSelectControl; }
    void SetOnSelectControl(TControlNotifyEvent Value) { FOnSelectControl = std::move(Value); }
    const TControlNotifyEvent& OnControlDblClick() const { return FOnControlDblClick; }
    void SetOnControlDblClick(TControlNotifyEvent Value) { FOnControlDblClick = std::move(Value); }
    const TControlNotifyEvent& OnAddControl() const { return FOnAddControl; }
    void SetOnAddControl(TControlNotifyEvent Value) { FOnAddControl = std::move(Value); }
    const TControlNotifyEvent& OnDeleteControl() const { return FOnDeleteControl; }
    void SetOnDeleteControl(TControlNotifyEvent Value) { FOnDeleteControl = std::move(Value); }
    const vcl::TNotifyEvent& OnActivate() const { return FOnActivate; }
    void SetOnActivate(vcl::TNotifyEvent Value) { FOnActivate = std::move(Value); }
    const vcl::TNotifyEvent& OnDeactivate() const { return FOnDeactivate; }
    void SetOnDeactivate(vcl::TNotifyEvent Value) { FOnDeactivate = std::move(Value); }
    const vcl::TKeyEvent& OnKeyDown() const { return FOnKeyDown; }
    void SetOnKeyDown(vcl::TKeyEvent Value) { FOnKeyDown = std::move(Value); }
    const vcl::TKeyEvent& OnKeyUp() const { return FOnKeyUp; }
    void SetOnKeyUp(vcl::TKeyEvent Value) { FOnKeyUp = std::move(Value); }
    const TDesignerMessageEvent& OnMessage() const { return FOnMessage; }
    void SetOnMessage(TDesignerMessageEvent Value) { FOnMessage = std::move(Value); }
    const TMoveLimitEvent& OnMoveLimit() const { return FOnMoveLimit; }
    void SetOnMoveLimit(TMoveLimitEvent Value) { FOnMoveLimit = std::move(Value); }
    const TSizeLimitEvent& OnSizeLimit() const { return FOnSizeLimit; }
    void SetOnSizeLimit(TSizeLimitEvent Value) { FOnSizeLimit = std::move(Value); }
    const vcl::TReaderError& OnReadError() const { return FOnReadError; }
    void SetOnReadError(vcl::TReaderError Value) { FOnReadError = std::move(Value); }

protected:
    void Notification(vcl::TComponent* AComponent, vcl::TOperation Operation) override;

    // The gate of MessageProc: the form is active, or embedded in a parent
    // whose window is not the application's (there are no ActiveX forms here).
    bool IsFormLive() const;

    // Hit testing: the designable control under a message's window and point.
    vcl::TControl* FindTargetControl(win::HWND Wnd, win::LPARAM LParam) const;
    win::HWND GetRootWindow(win::HWND Wnd) const;
    // A window of the designed form: the form's own or one inside it.
    bool IsOwnWindow(win::HWND Wnd) const;
    vcl::TControl* FindFormChildAt(win::LPARAM LParam) const;
    bool IsFormComponent(const vcl::TControl* Control) const;

private:
    friend class TGrabHandle;
    friend class TGrabHandles;
    friend class TFDUndoHistory;

    // The modifier class of a key-down (Shift and Ctrl, Alt plays no part).
    enum class TKeyShift : std::uint8_t { ksNone, ksCtrl, ksShiftCtrl, ksShift };

    // What a press of the left button comes to once the selection is updated.
    enum class TPressDecision : std::uint8_t {
        pdIgnore,  // left to its window (a protected control had the click)
        pdSwallow, // the press changed the selection and ends there
        pdSelect,  // the press selected (or cleared); nothing to drag
        pdDrag,    // the press may drag the selection or a grab handle
    };

    // MessageProc's rows.
    void FirstPass(win::MSG& Msg);
    void HandleDoubleClick(win::MSG& Msg);
    void HandleRightButtonDown(win::MSG& Msg);
    void HandleRightButtonUp(win::MSG& Msg);
    void CheckCaptureLost(win::UINT Message);
    // The copies of the left button and the mouse moves.
    void ButtonDownCopy(win::MSG& Msg);
    void BeginPress(const win::MSG& Msg, vcl::TControl* Target);
    TPressDecision DecidePress(const win::MSG& Msg, vcl::TControl* Target,
                               const vcl::TControlGuard& Guard);
    bool CanDrag(vcl::TControl* Target, const vcl::TControlGuard& Guard) const;
    void BeginDrag(win::MSG& Msg);
    void MouseMoveCopy(win::MSG& Msg);
    void ButtonUpCopy(win::MSG& Msg);
    void StartDrag();
    void DragMove();
    void Drop(win::MSG& Msg);
    void HoverCursor(const win::MSG& Msg);
    void StartRubberBand(win::MSG& Msg);
    void RubberBandMove();
    void ReleaseRubberBand(win::MSG& Msg);
    void SelectInBand();
    // The keys.
    void KeyDown(win::MSG& Msg);
    void KeyUp(win::MSG& Msg);
    TKeyShift KeyShift() const;
    void MoveSizeByKey(win::UINT Key);
    void ApplyKeyLimits(vcl::TControl* C, win::RECT& R);
    static void GrowRect(win::RECT& R, int Dx, int Dy);
    bool AncestorsVisible(const vcl::TControl* C) const;
    vcl::TWinControl* FindSelectableParent(const vcl::TControl* C) const;
    void DeliverWithoutDialogKeys(win::MSG& Msg);
    bool IsWalkable(const vcl::TControl* C) const;
    void WalkTo(vcl::TControl* Next);

    void Activate(std::exception_ptr& Pending);
    void Deactivate(std::exception_ptr& Pending);
    void InstallInterception();
    void RemoveInterception();
    vcl::TStrings* ListNames(TListType List) const;
    void ReexamineCurrent(TListType List);
    void ReleaseControl(vcl::TControl* Control);

    // Fields in the order of the component's description.
    TfrmAlignmentPalette* FPaletteForm = nullptr;
    bool FClearBeforeLoad = false;
    int FGrabSize = 5;
    vcl::TColor FNormalGrabBorder = vcl::clBlack;
    vcl::TColor FNormalGrabFill = vcl::clBlack;
    vcl::TColor FLockedGrabBorder = vcl::clBlack;
    vcl::TColor FLockedGrabFill = vcl::clGray;
    std::unique_ptr<vcl::TBitmap> FNormalGrabBitmap;
    std::unique_ptr<vcl::TBitmap> FLockedGrabBitmap;
    vcl::THintWindow* FHintWindow = nullptr;
    std::unique_ptr<vcl::TCanvas> FDrawCanvas;
    std::int32_t FLastDownParam = 0;
    std::unique_ptr<vcl::TBitmap> FGridBitmap;
    std::unique_ptr<vcl::TBrush> FSavedBrush;
    bool FActive = false;
    TMessageProcessor FMessageProcessor = mpEvent;
    int FLockCount = 0;
    vcl::TListOf<vcl::TControl> FControls;
    vcl::TWinControl* FSelectContainer = nullptr;
    vcl::TControl* FPopupControl = nullptr;
    TGrabHandles* FGrabHandles = nullptr;
    int FGridStep = 8;
    bool FSnapToGrid = false;
    bool FDisplayGrid = false;
    vcl::TColor FDesignerColor = vcl::clNone;
    vcl::TColor FGridColor = vcl::clNone;
    vcl::TPopupMenu* FPopupMenu = nullptr;
    // The locked, protected and transparent lists, indexed by TListType.
    std::array<TControlList, 3> FLists;
    TProtectMode FProtectMode = pmUnselect;
    bool FShowMoveSizeHint = true;
    TAlignmentPaletteOptions FAlignmentPalette;
    TMouseAction FMouseAction = maNone;
    win::POINT FDragStart;
    win::RECT FDragRect;
    win::RECT FSelectRect;
    int FSelectCount = 0;
    TGrabPosition FGrabPosition = gpNone;
    vcl::TMessageEvent FOldOnMessage;

    TControlNotifyEvent FOnMoveSizeControl;
    TLoadSaveEvent FOnLoadControl;
    TLoadSaveEvent FOnSaveControl;
    TControlNotifyEvent FOnSelectControl;
    TControlNotifyEvent FOnControlDblClick;
    TControlNotifyEvent FOnAddControl;
    TControlNotifyEvent FOnDeleteControl;
    vcl::TNotifyEvent FOnActivate;
    vcl::TNotifyEvent FOnDeactivate;
    vcl::TKeyEvent FOnKeyDown;
    vcl::TKeyEvent FOnKeyUp;
    TDesignerMessageEvent FOnMessage;
    TMoveLimitEvent FOnMoveLimit;
    TSizeLimitEvent FOnSizeLimit;
    vcl::TReaderError FOnReadError;

    // Layouts that survive.
    TLayoutOptions FLayoutOptions;
    std::string FLayoutVersion;
    TLayoutMergedEvent FOnLayoutMerged;
    TControlNotifyEvent FOnHideControl;
    TControlNotifyEvent FOnRestoreControl;
    void MergeLayout(vcl::TIniFile& Ini);
    void SaveHiddenState(vcl::TIniFile& Ini, const vcl::TControl* TheControl) const;
    void SaveLayoutVersion(vcl::TIniFile& Ini) const;
    void LoadHiddenState(const vcl::TIniFile& Ini, vcl::TControl* TheControl);

    // Bookkeeping of this implementation.
    // The modifier class of the key-down being handled.
    TKeyShift FKeyShift = TKeyShift::ksNone;
    // Button-up copies handled so far: a press whose release was handled
    // while the press was decided starts no drag.
    unsigned FButtonUps = 0;
    // The handler this designer put into Application.OnMessage; it stays
    // callable after the designer left (it then only passes messages on).
    struct TMessageLink {
        TCustomFormDesigner* Designer = nullptr;
        vcl::TMessageEvent Next;
    };
    std::shared_ptr<TMessageLink> FMessageLink;
    vcl::TMessageEvent FInstalledOnMessage;
    // While active the designer also sees what is sent to the form's window
    // (the loss of the capture, the form's deactivation), which passes no
    // message loop: a mouse action ends the moment they come.
    struct TFormWatch;
    struct TFormWatchProc;
    std::shared_ptr<TFormWatch> FFormWatch;
    void WatchForm();
    void UnwatchForm();
    void FormWindowMessage(const vcl::TMessage& Message);
    // The form's brush carries the grid tile (from the brush swap of
    // activation to its restoration in deactivation).
    bool FGridInstalled = false;
    // What the grid tile was last painted from: a change repaints the form.
    struct TTileLook {
        int Size = 0;
        vcl::TColor Background = vcl::clNone;
        vcl::TColor Dot = vcl::clNone;
        bool Dots = false;
        int Step = 0;
        friend bool operator==(const TTileLook&, const TTileLook&) = default;
    };
    TTileLook FTileLook;
    TFDUndoHistory* FUndoHistory = nullptr;
    // Deactivates the designer when it is freed, before its parts go.
    std::unique_ptr<vcl::TComponent> FDestroyWatch;
    // Every paint of the form asks for the multi-select marks again (a posted
    // DM_REDRAWMARKS). A loop that moves the selection paints the form after
    // each control and draws that control's marks itself: a TMarksHold over
    // it keeps the requests back and makes one at its end.
    void RequestMarks();
    class TMarksHold;
    int FMarksHeld = 0;
    bool FMarksWanted = false;

public:
    // --- Design aids beyond the classic designer (off by default) ---
    // Smart guides: a control dragged, resized or moved by keys snaps to the
    // edges and centre lines of its siblings and of its parent's client area,
    // and to gaps equal to those between siblings; the guides met are shown.
    bool SmartGuides() const { return FSmartGuides; }
    void SetSmartGuides(bool Value) { FSmartGuides = Value; }
    // The distance in pixels at which a guide takes hold; clamped to 1..32.
    int GuideThreshold() const { return FGuideThreshold; }
    void SetGuideThreshold(int Value);
    // Equal gaps between neighbouring controls of the (pruned) selection along
    // each chosen axis; the outermost two stay. Events as AlignControls.
    void DistributeControls(bool Horizontally, bool Vertically);
    // The stacking order of the (pruned) selection among its siblings: to the
    // front or back as a block, or one step past the nearest unselected
    // sibling; the selected controls keep their order among themselves.
    void BringToFront();
    void SendToBack();
    void BringForward();
    void SendBackward();
    // The tab-order mode (only while active): every windowed control shows its
    // TabOrder in a badge, and clicking controls in turn numbers them 0, 1,
    // 2, ... within their parent; Escape or deactivation ends it.
    bool TabOrderMode() const { return FTabOrderMode; }
    void SetTabOrderMode(bool Value);
    void DrawTabOrderBadges();
    // With SnapToGrid: the dragged edges land on grid points instead of
    // moving by whole steps from where they started.
    bool SnapToGridPoints() const { return FSnapToGridPoints; }
    void SetSnapToGridPoints(bool Value) { FSnapToGridPoints = Value; }
    // Reparenting by drag: a selection dropped with the cursor over a
    // container that takes part in the design (not protected, not selected)
    // moves into it, keeping its place on the screen; the container is
    // highlighted during the drag.
    bool ReparentByDrag() const { return FReparentByDrag; }
    void SetReparentByDrag(bool Value) { FReparentByDrag = Value; }

private:
    bool FSmartGuides = false;
    int FGuideThreshold = 4;
    // The guides of the drag under way while SmartGuides is set.
    std::shared_ptr<detail::TGuideDrag> FGuideDrag;
    bool FSnapToGridPoints = false;
    bool FReparentByDrag = false;
    // The drop target of the drag under way while ReparentByDrag is set.
    std::shared_ptr<detail::TReparentDrag> FReparentDrag;
    bool FTabOrderMode = false;
    // The next number of each parent clicked in the tab-order mode.
    std::vector<std::pair<const vcl::TWinControl*, int>> FTabOrderNext;
    void TabOrderClick(win::MSG& Msg);
};

// Publishes the 40 properties and events of the designer, then the design aids' options and
// those of layouts that survive; applications use this class.
class TFormDesigner : public TCustomFormDesigner {
    FD_CLASS(TFormDesigner, TCustomFormDesigner)
public:
    explicit TFormDesigner(vcl::TComponent* AOwner) : TCustomFormDesigner(AOwner) {}

    static void DeclarePublished(vcl::TClassBuilder<TFormDesigner>& c);
};

// --- Unit-level state ---
// The active designers, in order of activation (null after the unit's finalization).
extern vcl::TListOf<TCustomFormDesigner>* DesignerList;
// The thread's shared WH_GETMESSAGE hook; null while none is installed.
extern win::HHOOK DesignerHook;

// Any designer active.
bool Designing();
// The hook procedure: every designer in DesignerList sees the message, in order.
win::LRESULT DesignerHookProc(int Code, win::WPARAM WParam, win::LPARAM LParam);

// The unit's initialization and finalization, run at program start and exit.
// Finalization removes a hook still installed and frees DesignerList;
// initialization makes the list again (both are safe to repeat).
void InitializeDesignerUnit();
void FinalizeDesignerUnit();

} // namespace fd

// TWinControl: the child list, showing, bounds and the filer hooks.

#include "vcl/WinControl.h"

#include <algorithm>

#include "rtl/FindNearEnd.h"
#include "vcl/Brush.h"
#include "vcl/ControlCanvas.h"
#include "vcl/ControlGlobals.h"
#include "vcl/Forms.h"
#include "win/Focus.h"
#include "win/Paint.h"
#include "win/WindowPos.h"

namespace vcl {

// Keeps a control's child list, visibility and bounds in step with its window, which may not exist
// yet. FControls holds graphic children below index FGraphicCount and windowed ones from there on,
// and the code casts by that position, so insert, remove and reorder must keep the split.
// Visibility runs down from the parent through UpdateShowing, which makes windows as needed.
// Bounds go through BoundsChanged to the window, and WMSize realigns the children; while a child
// control loads, moving and showing its window wait for Loaded or LoadingAbandoned.
TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) {}

TWinControl::~TWinControl() {
    Destroying(); // also when destroyed in place: no window is made from here on
    // A subclassing procedure may belong to an object that is going too.
    SetWindowProc(nullptr);
    // Leaves the parent while still whole (the parent tells windowed children by
    // their place in its list, and takes their windows).
    if (FParent != nullptr) FParent->RemoveControl(this);
    // Children go last to first; each leaves the list itself, and a child's
    // destructor may free others, so the list is read again each time.
    while (!FControls.empty())
        delete FControls.back();
    DestroyHandle();
}

// --- Children --------------------------------------------------------------------------------

TControl* TWinControl::Controls(int Index) const {
    if (Index < 0 || Index >= ControlCount())
        throw EListError("List index out of bounds (" + std::to_string(Index) + ")");
    return FControls[std::size_t(Index)];
}

// Adds the control on top of its own group: with 2 graphic and 3 windowed children, a new graphic
// one goes to index 2, a new windowed one to index 5. A window it brought along is re-parented and
// placed in z-order before UpdateShowing decides whether it is seen.
void TWinControl::InsertControl(TControl* Control) {
    Control->FParent = this;
    if (auto* Win = dynamic_cast<TWinControl*>(Control)) {
        FControls.push_back(Win);
        FTabList.push_back(Win);
        if (Win->HandleAllocated()) {
            win::SetParent(Win->FHandle, Handle());
            Win->UpdateZOrder();
        }
        Win->UpdateShowing();
    } else {
        FControls.insert(FControls.begin() + FGraphicCount, Control);
        ++FGraphicCount;
        Control->Invalidate();
    }
    if (Control->FAlign != alNone) AlignControl(Control);
}

// A control that is not in the list is left alone. The kind is told by position, so FGraphicCount
// must still count the control when that test is made.
void TWinControl::RemoveControl(TControl* Control, bool KeepHandle) {
    auto It = FindNearEnd(FControls, Control);
    if (It == FControls.end()) return;
    // Windowed children sit after the graphic ones.
    if (It - FControls.begin() >= FGraphicCount) {
        auto* Win = static_cast<TWinControl*>(Control);
        if (TCustomForm* Form = vcl::GetParentForm(this)) Form->DefocusControl(Win, true);
        if (!KeepHandle) {
            Win->DestroyHandle();
            // UpdateShowing returns early when FShowing already matches, so it must be false for
            // the next showing parent to pass the change on to the children and CM_SHOWINGCHANGED.
            Win->FShowing = false;
        }
        if (auto Tab = FindNearEnd(FTabList, Win); Tab != FTabList.end()) FTabList.erase(Tab);
    } else {
        Control->InvalidateControl(Control->FVisible, false);
        if (HandleAllocated()) TControlCanvas::FreeDeviceContextsOf(FHandle);
        --FGraphicCount;
    }
    FControls.erase(FindNearEnd(FControls, Control)); // the handlers above may have moved it
    Control->FParent = nullptr;
    if (Control->FAlign == alNone || ComponentState().Contains(csDestroying)) return;
    if (!Control->ComponentState().Contains(csDestroying)) {
        Realign();
        return;
    }
    // The control's destructor is running: what the siblings' handlers raise
    // while they move goes to the application, not out of the destructor.
    try {
        Realign();
    } catch (...) {
        Detail::ReportException(this);
    }
}

void TWinControl::MoveControl(TControl* Control, bool ToFront) {
    auto It = std::find(FControls.begin(), FControls.end(), Control);
    if (It == FControls.end()) return;
    const bool Windowed = dynamic_cast<TWinControl*>(Control) != nullptr;
    FControls.erase(It);
    auto First = FControls.begin() + (Windowed ? FGraphicCount : 0);
    // The control is already out of the list, so the graphic group is one shorter: with
    // FGraphicCount 3, the two left are at 0 and 1 and the front place is index 2.
    auto Last = FControls.begin() + (Windowed ? FControls.size() : FGraphicCount - 1);
    FControls.insert(ToFront ? Last : First, Control);
    if (Windowed) {
        auto* Win = static_cast<TWinControl*>(Control);
        if (Win->HandleAllocated())
            win::SetWindowPos(Win->FHandle, ToFront ? win::HWND_TOP : win::HWND_BOTTOM, 0, 0, 0, 0,
                              win::SWP_NOMOVE | win::SWP_NOSIZE | win::SWP_NOACTIVATE);
    } else {
        Control->Invalidate();
    }
}

bool TWinControl::ContainsControl(const TControl* Control) const {
    while (Control != nullptr && Control != this)
        Control = Control->FParent;
    return Control != nullptr;
}

TControl* TWinControl::ControlAtPos(win::POINT Pos, bool AllowDisabled, bool AllowWindowed) const {
    // Runs from the end of the list, the top of the z-order. Right and bottom edges are outside: a
    // child with Left 10 and Width 20 takes x from 10 to 29. CM_HITTEST gets the point relative to
    // the child (x 15 becomes 5), and a zero answer lets the search go on below.
    for (int I = ControlCount() - 1; I >= 0; --I) {
        TControl* Control = FControls[std::size_t(I)];
        if (!AllowWindowed && I >= FGraphicCount) continue;
        if (!Control->FVisible || !(Control->FEnabled || AllowDisabled)) continue;
        const win::RECT R = Control->BoundsRect();
        if (Pos.x < R.left || Pos.x >= R.right || Pos.y < R.top || Pos.y >= R.bottom) continue;
        if (Control->Perform(CM_HITTEST, 0, win::MAKELPARAM(Pos.x - R.left, Pos.y - R.top)) != 0)
            return Control;
    }
    return nullptr;
}

void TWinControl::Broadcast(TMessage& Message) {
    for (std::size_t I = 0; I < FControls.size(); ++I) {
        FControls[I]->CallWindowProc(Message);
        if (Message.Result != 0) return;
    }
}

void TWinControl::GetChildren(const TGetChildProc& Proc, TComponent* Root) {
    // A copy: the callback may change the list (the writer does not, a caller might).
    const std::vector<TControl*> Children(FControls.begin(), FControls.end());
    for (TControl* Control : Children)
        if (Control->Owner() == Root) Proc(Control);
}

void TWinControl::SetChildOrder(TComponent* Child, int Order) {
    auto* Control = dynamic_cast<TControl*>(Child);
    if (Control == nullptr || Control->FParent != this) return;
    auto It = std::find(FControls.begin(), FControls.end(), Control);
    const bool Windowed = dynamic_cast<TWinControl*>(Control) != nullptr;
    const int Base = Windowed ? FGraphicCount : 0;
    const int Count = Windowed ? ControlCount() - FGraphicCount : FGraphicCount;
    FControls.erase(It);
    // Order counts within the control's own group. With 2 graphic and 3 windowed children, a
    // windowed child given Order 7 is clamped to 2 and lands at index 2 + 2 = 4, the top. Count
    // includes the control itself, so the upper limit is not negative.
    Order = std::clamp(Order, 0, Count - 1);
    FControls.insert(FControls.begin() + Base + Order, Control);
    if (Windowed) static_cast<TWinControl*>(Control)->UpdateZOrder();
}

// --- Showing
// ---------------------------------------------------------------------------------------

void TWinControl::ApplyVisible() {
    UpdateShowing();
}

void TWinControl::UpdateShowing() {
    const bool Should = FVisible && (FParent != nullptr ? FParent->FShowing : true);
    if (Should) HandleNeeded();
    if (HandleAllocated()) {
        const bool WindowVisible =
            (win::GetWindowLongPtr(FHandle, win::GWL_STYLE) & win::WS_VISIBLE) != 0;
        const bool Wanted = FVisible && Should;
        // Showing is withheld while a child loads, hiding is not. FShowing is still set below, and
        // the later call from ShowLoadedWindow finds the window style differing and shows the
        // window then.
        if (WindowVisible != Wanted && !(Wanted && ShowWithheld())) {
            // Showing sends messages whose handlers may free this control, so no member is touched
            // afterwards unless the guard says it is alive.
            TControlGuard Guard(this);
            ShowWindowNow(Wanted);
            if (!Guard.Alive()) return;
        }
    }
    if (Should == FShowing) return;
    // Set before the loop, since each child works out its own state from FParent->FShowing.
    FShowing = Should;
    for (std::size_t I = std::size_t(FGraphicCount); I < FControls.size(); ++I)
        static_cast<TWinControl*>(FControls[I])->UpdateShowing();
    Perform(CM_SHOWINGCHANGED, 0, 0);
}

bool TWinControl::ShowWithheld() const {
    return FParent != nullptr && ComponentState().Contains(csLoading);
}

void TWinControl::ShowLoadedWindow() {
    if (FParent != nullptr && HandleAllocated()) UpdateShowing();
}

void TWinControl::ShowWindowNow(bool Show) {
    win::SetWindowPos(FHandle, nullptr, 0, 0, 0, 0,
                      win::SWP_NOMOVE | win::SWP_NOSIZE | win::SWP_NOZORDER | win::SWP_NOACTIVATE |
                          (Show ? win::SWP_SHOWWINDOW : win::SWP_HIDEWINDOW));
}

// --- Bounds
// ----------------------------------------------------------------------------------------

win::RECT TWinControl::ClientRect() const {
    win::RECT R;
    if (HandleAllocated()) {
        win::GetClientRect(FHandle, R);
        return R;
    }
    // Without a window, the frame its style would give.
    TCreateParams Params;
    const_cast<TWinControl*>(this)->CreateParams(Params);
    win::RECT Frame{0, 0, 0, 0};
    win::AdjustWindowRectEx(Frame, Params.Style, false, Params.ExStyle);
    // The rectangle started empty, so Frame now holds just the borders: from -2 to 2 across, a
    // width of 100 leaves 96. A control smaller than its frame gets 0, not a negative size.
    return {0, 0, std::max(0, FWidth - (Frame.right - Frame.left)),
            std::max(0, FHeight - (Frame.bottom - Frame.top))};
}

win::POINT TWinControl::ClientOrigin() const {
    if (HandleAllocated()) {
        win::POINT P{0, 0};
        win::ClientToScreen(FHandle, P);
        return P;
    }
    if (FParent == nullptr) {
        // A top-level control without a window yet: its frame's client offset.
        TCreateParams Params;
        const_cast<TWinControl*>(this)->CreateParams(Params);
        if ((Params.Style & win::WS_CHILD) != 0 && !FParentWindow)
            throw EInvalidOperation("Control '" + Name() + "' has no parent window");
        win::RECT Frame{0, 0, 0, 0};
        win::AdjustWindowRectEx(Frame, Params.Style, false, Params.ExStyle);
        // The frame extends left and up from the client area, so its offsets are subtracted: FLeft
        // 100 with Frame.left -8 gives 108.
        return {FLeft - Frame.left, FTop - Frame.top};
    }
    return TControl::ClientOrigin();
}

// A window that changes size reports it through WMSize, which realigns the children; without a
// window no such message comes, so Realign is called here. While loading, both are put off until
// Loaded.
void TWinControl::BoundsChanged(const win::RECT&) {
    if (HandleAllocated() && ComponentState().Contains(csLoading))
        FWindowPosPending = true;
    else if (HandleAllocated())
        MoveWindowToBounds();
    else if (!ComponentState().Contains(csLoading))
        Realign();
}

void TWinControl::WMMove(TMessage& Message) {
    DefaultHandler(Message);
}

void TWinControl::WMSize(TMessage& Message) {
    DefaultHandler(Message);
    Realign();
}

void TWinControl::CMEnabledChanged(TMessage& Message) {
    if (!FEnabled && FParent != nullptr) {
        if (TCustomForm* Form = vcl::GetParentForm(this)) Form->DefocusControl(this, false);
    }
    if (HandleAllocated()) win::EnableWindow(FHandle, FEnabled);
    TControl::CMEnabledChanged(Message);
}

void TWinControl::TextChanged() {
    if (HandleAllocated()) win::SetWindowText(FHandle, FText);
}

void TWinControl::MoveWindowToBounds() {
    FWindowPosPending = false;
    win::SetWindowPos(FHandle, nullptr, FLeft, FTop, FWidth, FHeight,
                      win::SWP_NOZORDER | win::SWP_NOACTIVATE);
}

void TWinControl::LoadingAbandoned() noexcept {
    TControl::LoadingAbandoned();
    if (!HandleAllocated()) return;
    // The function is noexcept, so an exception leaving it would end the program, and the move and
    // the show can run handlers that raise.
    try {
        if (FWindowPosPending) MoveWindowToBounds();
        ShowLoadedWindow();
    } catch (...) {
        Detail::ReportException(this);
    }
}

void TWinControl::Loaded() {
    TControl::Loaded();
    // The move comes before the show, so the window appears at its final place. ShowLoadedWindow
    // cannot show it while csLoading is set, hence the base class call first.
    if (FWindowPosPending && HandleAllocated()) MoveWindowToBounds();
    ShowLoadedWindow();
    FixupTabList();
    FAnchorWidth = -1;
    Realign();
}

} // namespace vcl

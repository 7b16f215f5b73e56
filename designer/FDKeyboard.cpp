// The designer's keyboard: Tab and Shift+Tab walk the selection through the
// form's controls in creation order, the arrows walk (no modifier), move by
// one pixel (Ctrl) or one grid step (Shift+Ctrl) or size by one pixel
// (Shift), Escape cancels a mouse action or climbs to the container. Other
// keys are offered to OnKeyDown and OnKeyUp, which may replace them.

#include <algorithm>

#include "designer/FDShared.h"
#include "designer/FDSmartGuides.h"
#include "designer/FDUndo.h"
#include "vcl/Forms.h"
#include "win/Input.h"
#include "win/Queue.h"

namespace fd {

using namespace vcl;
using detail::KeyIsDown;

namespace {
bool IsArrow(win::WPARAM Key) {
    return Key == win::VK_LEFT || Key == win::VK_UP || Key == win::VK_RIGHT || Key == win::VK_DOWN;
}

// With pmLockKeyboard a focused protected control has every key to itself.
bool KeysLockedByProtected(const TCustomFormDesigner& Designer) {
    const TCustomForm* Form = Designer.ParentForm();
    return Designer.ProtectMode() == pmLockKeyboard && Form->ActiveControl() != nullptr &&
           Designer.IsProtected(Form->ActiveControl());
}

// Offers a key message to a key event; the window receives the key the handler left.
void ExchangeKey(TObject* Sender, const TKeyEvent& Event, win::MSG& Msg) {
    if (!Event) return;
    std::uint16_t Key = static_cast<std::uint16_t>(Msg.wParam & 0xFFFF);
    Event(Sender, Key, KeyDataToShiftState(Msg.lParam));
    Msg.wParam = Key;
}
} // namespace

TCustomFormDesigner::TKeyShift TCustomFormDesigner::KeyShift() const {
    const bool Shift = KeyIsDown(win::VK_SHIFT);
    const bool Ctrl = KeyIsDown(win::VK_CONTROL);
    if (Shift) return Ctrl ? TKeyShift::ksShiftCtrl : TKeyShift::ksShift;
    return Ctrl ? TKeyShift::ksCtrl : TKeyShift::ksNone;
}

void TCustomFormDesigner::KeyDown(win::MSG& Msg) {
    if (KeysLockedByProtected(*this)) return;
    FKeyShift = KeyShift();
    const win::WPARAM Key = Msg.wParam;
    if (Key == win::VK_TAB) {
        const bool ShiftUp = FKeyShift == TKeyShift::ksNone || FKeyShift == TKeyShift::ksCtrl;
        WalkTo(FindNextControl(ShiftUp));
        if (ControlCount() > 0) Msg.message = win::WM_NULL;
    } else if (Key == win::VK_ESCAPE) {
        if (FTabOrderMode)
            SetTabOrderMode(false);
        else if (FMouseAction != maNone)
            LeaveMouseAction();
        else
            SetControl(FindSelectableParent(GetControl()));
        DeliverWithoutDialogKeys(Msg);
    } else if (IsArrow(Key)) {
        MoveSizeByKey(static_cast<win::UINT>(Key));
        if (ControlCount() > 0) Msg.message = win::WM_NULL;
    } else {
        ExchangeKey(this, FOnKeyDown, Msg);
        if (Msg.wParam == win::VK_RETURN) DeliverWithoutDialogKeys(Msg);
    }
}

// The walk's next control; with none, the current control stays when the
// walk could select it (it is the only one), otherwise the selection goes.
void TCustomFormDesigner::WalkTo(TControl* Next) {
    if (Next == nullptr && IsWalkable(GetControl())) return;
    SetControl(Next);
}

void TCustomFormDesigner::KeyUp(win::MSG& Msg) {
    // The key-ups of a protected control's keys are its own as well.
    if (KeysLockedByProtected(*this)) return;
    if (Msg.wParam == win::VK_TAB || IsArrow(Msg.wParam)) {
        Msg.message = win::WM_NULL;
        return;
    }
    ExchangeKey(this, FOnKeyUp, Msg);
}

// Enter and Escape reach the focused window straight, not through the
// application's dialog-key handling: while the form is designed they must
// not press its default or cancel button.
void TCustomFormDesigner::DeliverWithoutDialogKeys(win::MSG& Msg) {
    TCustomForm* Form = GetParentForm();
    if (!Msg.hwnd || GetRootWindow(Msg.hwnd) != Form->Handle()) return;
    const win::MSG Key = Msg;
    Msg.message = win::WM_NULL;
    win::SendMessage(Key.hwnd, Key.message, Key.wParam, Key.lParam);
    // The character still follows (a memo's new line), as for any dispatched key.
    win::TranslateMessage(Key);
}

void TCustomFormDesigner::GrowRect(win::RECT& R, int Dx, int Dy) {
    R.right += Dx;
    R.bottom += Dy;
}

void TCustomFormDesigner::MoveSizeByKey(win::UINT Key) {
    // Presses of one key with the same modifiers may grow one step.
    const auto MergeKey = std::uint32_t(Key) | (std::uint32_t(FKeyShift) + 1) << 16;
    const TUndoScope UndoStep(*this, FKeyShift == TKeyShift::ksShift ? "Size" : "Move", MergeKey);
    if (FKeyShift == TKeyShift::ksCtrl) {
        // A one-pixel move keeps the selection to unlocked siblings of the primary control.
        int I = 0;
        while (I < ControlCount()) {
            TControl* C = Controls(I);
            if (C->Parent() != GetControl()->Parent() || IsLocked(C))
                DeleteControl(C);
            else
                ++I;
        }
    }
    const int Step = FKeyShift == TKeyShift::ksShiftCtrl ? FGridStep : 1;
    int Dx = Key == win::VK_LEFT ? -Step : Key == win::VK_RIGHT ? Step : 0;
    int Dy = Key == win::VK_UP ? -Step : Key == win::VK_DOWN ? Step : 0;
    const bool Resize = FKeyShift == TKeyShift::ksShift;
    if (FSmartGuides && FKeyShift != TKeyShift::ksNone && !Resize)
        detail::SnapKeyMove(*this, Dx, Dy);
    // Each move paints the form, and each paint would redraw every member's
    // marks: the hold makes that one redraw, after the last move.
    const TMarksHold Hold(*this);
    const int Count = ControlCount();
    for (int I = 0; I < Count; ++I) {
        TControl* C = Controls(I);
        if (C == nullptr) continue;
        if (FKeyShift == TKeyShift::ksNone) {
            WalkTo(FindNextControl(Key == win::VK_RIGHT || Key == win::VK_DOWN));
            return;
        }
        // Locked controls stay where they are, in the selection.
        if (IsLocked(C)) continue;
        const win::RECT Old = C->BoundsRect();
        win::RECT R = Old;
        if (Resize) {
            GrowRect(R, Dx / Step, Dy / Step);
            if (FSmartGuides) detail::SnapKeySize(*this, C, Old, R);
            ApplyKeyLimits(C, R);
        } else {
            win::OffsetRect(R, Dx, Dy);
            ApplyKeyLimits(C, R);
            // The limit may hold a move back, never turn it round or sideways.
            const int MovedX = std::clamp(R.left - Old.left, std::min(Dx, 0), std::max(Dx, 0));
            const int MovedY = std::clamp(R.top - Old.top, std::min(Dy, 0), std::max(Dy, 0));
            R = Old;
            win::OffsetRect(R, MovedX, MovedY);
        }
        if (R == C->BoundsRect()) continue;
        C->SetBoundsRect(R);
        TControlGuard Guard(C);
        if (ControlCount() > 1) DrawMultiSelect(C);
        if (FGrabHandles != nullptr) FGrabHandles->Update(false);
        if (Guard.Alive()) FOnMoveSizeControl(this, C);
    }
}

void TCustomFormDesigner::ApplyKeyLimits(TControl* C, win::RECT& R) {
    if (C == nullptr || C->Parent() == nullptr) return;
    if (FKeyShift == TKeyShift::ksShift) {
        detail::LimitSize(*this, C, R);
        return;
    }
    win::RECT Limit = C->Parent()->ClientRect();
    FOnMoveLimit(this, C, Limit);
    if (R.left < Limit.left) win::OffsetRect(R, Limit.left - R.left, 0);
    if (R.top < Limit.top) win::OffsetRect(R, 0, Limit.top - R.top);
    const int Margin = FGrabSize / 2;
    if (R.right > Limit.right - Margin) win::OffsetRect(R, -(R.right - (Limit.right - Margin)), 0);
    if (R.bottom > Limit.bottom - Margin)
        win::OffsetRect(R, 0, -(R.bottom - (Limit.bottom - Margin)));
    // Wider or taller than the limit: the left and top edges win.
    if (R.left < Limit.left) win::OffsetRect(R, Limit.left - R.left, 0);
    if (R.top < Limit.top) win::OffsetRect(R, 0, Limit.top - R.top);
}

bool TCustomFormDesigner::AncestorsVisible(const TControl* C) const {
    if (C == nullptr) return false;
    const TCustomForm* Form = GetParentForm();
    for (const TWinControl* P = C->Parent(); P != nullptr && P != Form; P = P->Parent())
        if (!P->Visible()) return false;
    return true;
}

TWinControl* TCustomFormDesigner::FindSelectableParent(const TControl* C) const {
    if (C == nullptr) return nullptr;
    const TCustomForm* Form = GetParentForm();
    TWinControl* P = C->Parent();
    while (P != nullptr && P != Form && (IsLocked(P) || IsTransparent(P) || IsProtected(P)))
        P = P->Parent();
    return P == Form ? nullptr : P;
}

TControl* TCustomFormDesigner::FindNextControl(bool GoForward) const {
    TCustomForm* Form = GetParentForm();
    if (Form == nullptr || Form->ComponentCount() == 0) return nullptr;
    const int Count = Form->ComponentCount();
    TControl* Primary = GetControl();
    int Start = -1;
    for (int I = 0; Primary != nullptr && I < Count; ++I)
        if (Form->Components(I) == Primary) Start = I;
    // Also for a primary control that the form does not own.
    if (Start == -1) Start = GoForward ? Count - 1 : 0;
    int J = Start;
    do {
        if (GoForward) {
            if (++J == Count) J = 0;
        } else {
            if (J == 0) J = Count;
            --J;
        }
        auto* C = dynamic_cast<TControl*>(Form->Components(J));
        if (C != Primary && IsWalkable(C)) return C;
    } while (J != Start);
    return nullptr;
}

// A control the walk may select: on screen (it has a parent and its
// containers are visible), neither transparent nor protected, no grab handle.
bool TCustomFormDesigner::IsWalkable(const TControl* C) const {
    return C != nullptr && dynamic_cast<const TGrabHandle*>(C) == nullptr && C->Visible() &&
           C->Parent() != nullptr && AncestorsVisible(C) && !IsTransparent(C) && !IsProtected(C);
}

} // namespace fd

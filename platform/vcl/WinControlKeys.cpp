// TWinControl: keyboard events, dialog keys, focus and tab order.

#include <algorithm>
#include <utility>

#include "vcl/Forms.h"
#include "vcl/WinControl.h"
#include "win/Focus.h"
#include "win/Input.h"

namespace vcl {

// --- Key events --------------------------------------------------------------------------------

void TWinControl::KeyDown(std::uint16_t& Key, TShiftState Shift) {
    // Key is passed by reference down to the handler, which can put another code in it or set it
    // to 0 to swallow the key.
    OnKeyDown()(this, Key, Shift);
}

void TWinControl::KeyUp(std::uint16_t& Key, TShiftState Shift) {
    OnKeyUp()(this, Key, Shift);
}

void TWinControl::KeyPress(char& Key) {
    OnKeyPress()(this, Key);
}

// Returns true when the message is finished, because a handler set Key to 0 or destroyed this
// control; WMKeyDown then skips DefaultHandler. A form with KeyPreview sees the key before the
// control does, and both work on the same Key, so the control receives whatever the form left in
// it.
bool TWinControl::DoKeyDown(TMessage& Message) {
    TControlGuard Guard(this);
    std::uint16_t Key = Message.CharCode();
    const TShiftState Shift = KeyDataToShiftState(Message.LParam);
    TCustomForm* Form = vcl::GetParentForm(this);
    // The test against this keeps a form that handles its own key from running its event twice.
    if (Form != nullptr && Form != this && Form->KeyPreview()) {
        Form->KeyDown(Key, Shift);
        // The handler may have destroyed this control, so the guard is asked before any member is
        // read again.
        if (!Guard.Alive() || Key == 0) return true;
    }
    if (!FControlStyle.Contains(csNoStdEvents)) {
        KeyDown(Key, Shift);
        if (!Guard.Alive() || Key == 0) return true;
    }
    // A replaced key goes on to DefaultHandler through WParam: if a handler turns 65 into 66, the
    // default handling sees 66.
    Message.WParam = Key;
    return false;
}

// Follows the order and return rule of DoKeyDown, for WMKeyUp.
bool TWinControl::DoKeyUp(TMessage& Message) {
    TControlGuard Guard(this);
    std::uint16_t Key = Message.CharCode();
    const TShiftState Shift = KeyDataToShiftState(Message.LParam);
    TCustomForm* Form = vcl::GetParentForm(this);
    if (Form != nullptr && Form != this && Form->KeyPreview()) {
        Form->KeyUp(Key, Shift);
        if (!Guard.Alive() || Key == 0) return true;
    }
    if (!FControlStyle.Contains(csNoStdEvents)) {
        KeyUp(Key, Shift);
        if (!Guard.Alive() || Key == 0) return true;
    }
    Message.WParam = Key;
    return false;
}

bool TWinControl::DoKeyPress(TMessage& Message) {
    // The events take a char: characters beyond ASCII pass untouched.
    if (Message.WParam >= 0x80) return false;
    TControlGuard Guard(this);
    char Key = static_cast<char>(Message.WParam);
    TCustomForm* Form = vcl::GetParentForm(this);
    if (Form != nullptr && Form != this && Form->KeyPreview()) {
        Form->KeyPress(Key);
        if (!Guard.Alive() || Key == 0) return true;
    }
    if (!FControlStyle.Contains(csNoStdEvents)) {
        KeyPress(Key);
        if (!Guard.Alive() || Key == 0) return true;
    }
    // The cast keeps a value above 0x7F set by a handler from being sign-extended where char is
    // signed: 0xE9 goes out as 233 and not as a huge WParam.
    Message.WParam = static_cast<unsigned char>(Key);
    return false;
}

// --- Dialog keys ---------------------------------------------------------------------------------

// A key message reflected by the application before it is dispatched:
// navigation keys the control does not want go to its form as CM_DIALOGKEY.
// Result 1 means the key was used and is not dispatched.
void TWinControl::CNKeyDown(TMessage& Message) {
    Message.Result = 1;
    // The containers get the first claim on any key, with this control in LParam; CMChildKey hands
    // the message up from parent to parent.
    if (Perform(CM_CHILDKEY, Message.WParam, win::LPARAM(this)) != 0) return;
    // Mask is the dialog code bit by which a control says it wants this key itself. It stays 0 for
    // keys that do not navigate, and those skip the form and are dispatched.
    win::LRESULT Mask = 0;
    switch (Message.WParam) {
    case win::VK_TAB:
        Mask = DLGC_WANTTAB;
        break;
    case win::VK_LEFT:
    case win::VK_RIGHT:
    case win::VK_UP:
    case win::VK_DOWN:
        Mask = DLGC_WANTARROWS;
        break;
    case win::VK_RETURN:
    case win::VK_ESCAPE:
    case win::VK_CANCEL:
        Mask = DLGC_WANTALLKEYS;
        break;
    default:
        break;
    }
    // The form is asked only if the control refuses the key both ways: a zero answer to
    // CM_WANTSPECIALKEY and no Mask bit in its dialog code. For Tab in a control that answers
    // DLGC_WANTTAB, the last test fails, Result becomes 0 and the control gets the Tab as an
    // ordinary key message.
    if (Mask != 0 && Perform(CM_WANTSPECIALKEY, Message.WParam, Message.LParam) == 0 &&
        (Perform(win::WM_GETDLGCODE, 0, 0) & Mask) == 0) {
        if (TCustomForm* Form = vcl::GetParentForm(this))
            if (Form->Perform(CM_DIALOGKEY, Message.WParam, Message.LParam) != 0) return;
    }
    Message.Result = 0;
}

void TWinControl::CNKeyUp(TMessage& Message) {
    Message.Result = 0;
}

// A control that takes characters keeps them, except Alt+letter, which is
// never typed: that is a mnemonic (a button's or the menu bar's) wherever the
// focus is.
void TWinControl::CNChar(TMessage& Message) {
    // Result 1 stands only if the form answers CM_DIALOGCHAR with nonzero; otherwise it is cleared
    // below and the character is dispatched.
    Message.Result = 1;
    if (Message.Msg == CN_SYSCHAR || (Perform(win::WM_GETDLGCODE, 0, 0) & DLGC_WANTCHARS) == 0)
        if (TCustomForm* Form = vcl::GetParentForm(this))
            if (Form->Perform(CM_DIALOGCHAR, Message.WParam, Message.LParam) != 0) return;
    Message.Result = 0;
}

// The children may claim a dialog key (default and cancel buttons do).
void TWinControl::CMDialogKey(TMessage& Message) {
    Broadcast(Message);
}

void TWinControl::CMDialogChar(TMessage& Message) {
    Broadcast(Message);
}

// --- Focus
// -------------------------------------------------------------------------------------------

bool TWinControl::Focused() const {
    // The handle test comes first, so a control without a window is never reported as focused.
    return HandleAllocated() && win::GetFocus() == FHandle;
}

bool TWinControl::CanFocus() const {
    TCustomForm* Form = vcl::GetParentForm(this);
    if (Form == nullptr) return false;
    // One hidden or disabled container is enough to refuse: an enabled button on a disabled panel
    // cannot take the focus. For the form itself the loop does not run and the answer is true.
    for (const TControl* Control = this; Control != Form; Control = Control->FParent)
        if (!(Control->FVisible && Control->FEnabled)) return false;
    // The form itself does not count: a form sets its ActiveControl while it
    // is being made, before it shows (OnCreate, form files).
    return true;
}

void TWinControl::SetFocus() {
    // Inside a form the request goes through FocusControl, not straight to the window. Only a
    // control without a form, placed in a foreign parent window, sets the window focus directly.
    if (TCustomForm* Form = vcl::GetParentForm(this)) {
        Form->FocusControl(this);
    } else if (FParentWindow) {
        win::SetFocus(Handle());
    } else {
        throw EInvalidOperation("Control '" + Name() + "' has no parent window");
    }
}

void TWinControl::WMSetFocus(TMessage& Message) {
    DefaultHandler(Message);
    // The form learns of the new focus here, from the message, so it is also told when the focus
    // did not come through SetFocus.
    if (TCustomForm* Form = vcl::GetParentForm(this)) Form->SetFocusedControl(this);
}

void TWinControl::WMKillFocus(TMessage& Message) {
    DefaultHandler(Message);
}

void TWinControl::DoEnter() {
    OnEnter()(this);
}

void TWinControl::DoExit() {
    OnExit()(this);
}

void TWinControl::CMEnter(TMessage&) {
    DoEnter();
}

void TWinControl::CMExit(TMessage&) {
    DoExit();
}

// --- Tab order
// ---------------------------------------------------------------------------------------

int TWinControl::TabOrder() const {
    // The order is the position in the parent's FTabList, not a stored number; -1 means no parent
    // or not in that list.
    if (FParent == nullptr) return -1;
    const auto& List = FParent->FTabList;
    auto It = std::find(List.begin(), List.end(), this);
    return It == List.end() ? -1 : int(It - List.begin());
}

void TWinControl::SetTabOrder(int Value) {
    // While loading, later siblings can still push this control from its place, so the wanted
    // value is also kept for FixupTabList.
    if (ComponentState().Contains(csLoading)) FLoadingTabOrder = Value;
    PlaceInTabList(Value);
}

// Applies the orders kept during loading. With the list A, B, C and the values 2, 0, 1, B goes to
// 0 (B, A, C), C to 1 (B, C, A) and A to 2, where it already is.
void TWinControl::FixupTabList() {
    // The children are collected first because PlaceInTabList changes FTabList, which would
    // invalidate a loop running over it.
    std::vector<TWinControl*> Read;
    for (TWinControl* Child : FTabList)
        if (Child->FLoadingTabOrder >= 0) Read.push_back(Child);
    // In rising order each child keeps its place while the later ones go in.
    std::stable_sort(Read.begin(), Read.end(), [](const TWinControl* A, const TWinControl* B) {
        return A->FLoadingTabOrder < B->FLoadingTabOrder;
    });
    // The exchange resets the kept value to -1, so a second call does not move the child again.
    for (TWinControl* Child : Read)
        Child->PlaceInTabList(std::exchange(Child->FLoadingTabOrder, -1));
}

void TWinControl::PlaceInTabList(int Value) {
    if (FParent == nullptr) return;
    auto& List = FParent->FTabList;
    auto It = std::find(List.begin(), List.end(), this);
    if (It == List.end()) return;
    // Value is an index into the list without this control. Moving A to 2 in A, B, C, D leaves B,
    // C, D and then gives B, C, A, D, so A ends at 2.
    List.erase(It);
    // A negative or too large value means the last place.
    if (Value < 0 || Value > int(List.size())) Value = int(List.size());
    List.insert(List.begin() + Value, this);
}

void TWinControl::SetTabStop(bool Value) {
    if (FTabStop == Value) return;
    FTabStop = Value;
    // Without a window only the field changes; with one, the style bit must follow it.
    if (HandleAllocated()) {
        win::LONG_PTR Style = win::GetWindowLongPtr(FHandle, win::GWL_STYLE);
        Style = Value ? (Style | win::WS_TABSTOP) : (Style & ~win::LONG_PTR(win::WS_TABSTOP));
        win::SetWindowLongPtr(FHandle, win::GWL_STYLE, Style);
    }
    Perform(CM_TABSTOPCHANGED, 0, 0);
}

// Each control is followed at once by its own descendants, so a panel's children come before the
// panel's next sibling.
std::vector<TWinControl*> TWinControl::GetTabOrderList() const {
    std::vector<TWinControl*> List;
    for (TWinControl* Control : FTabList) {
        List.push_back(Control);
        const auto Inner = Control->GetTabOrderList();
        List.insert(List.end(), Inner.begin(), Inner.end());
    }
    return List;
}

// Searches the flattened list in a circle and returns null if no control qualifies. CheckParent
// limits the result to direct children.
TWinControl* TWinControl::FindNextControl(TWinControl* CurControl, bool GoForward,
                                          bool CheckTabStop, bool CheckParent) const {
    const std::vector<TWinControl*> List = GetTabOrderList();
    if (List.empty()) return nullptr;
    const int Count = int(List.size());
    auto It = std::find(List.begin(), List.end(), CurControl);
    // If CurControl is not in the list, the start is chosen so that the first step lands on the
    // first control going forward, or on the last going back.
    int Start = It != List.end() ? int(It - List.begin()) : (GoForward ? Count - 1 : 0);
    int I = Start;
    // Start is tested last, so CurControl itself is returned when it is the only one that
    // qualifies.
    do {
        // Adding Count before subtracting keeps the index from going negative: with 3 controls,
        // back from 0 gives (0 + 3 - 1) % 3 = 2.
        I = GoForward ? (I + 1) % Count : (I + Count - 1) % Count;
        TWinControl* Candidate = List[std::size_t(I)];
        if (Candidate->CanFocus() && (!CheckTabStop || Candidate->FTabStop) &&
            (!CheckParent || Candidate->FParent == this))
            return Candidate;
    } while (I != Start);
    return nullptr;
}

void TWinControl::SelectNext(TWinControl* CurControl, bool GoForward, bool CheckTabStop) {
    // When tab stops are ignored, the search stays among the direct children; otherwise it covers
    // all levels.
    if (TWinControl* Next = FindNextControl(CurControl, GoForward, CheckTabStop, !CheckTabStop))
        Next->SetFocus();
}

} // namespace vcl

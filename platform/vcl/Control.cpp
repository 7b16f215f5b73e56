/*
 * Implements the behaviour shared by controls: bounds, parent, state, fonts, painting requests and
 * message handling. A setter stores its value and then usually sends a CM_ message through
 * Perform, which passes through a replaceable window procedure, WndProc and Dispatch to a handler
 * that repaints or adopts the parent's value. A control here draws on its parent's window, so
 * invalidation goes through the parent's handle. Since handlers may free the control in the middle
 * of a call, guards on a global list tell the running method whether it still exists.
 */
#include "vcl/Control.h"

#include <algorithm>

#include "vcl/ControlCanvas.h"
#include "vcl/ControlGlobals.h"
#include "vcl/Forms.h"
#include "vcl/WinControl.h"
#include "win/Input.h"
#include "win/Paint.h"
#include "win/WindowPos.h"

namespace vcl {

namespace {

// Head of the linked list of live guards, newest first. The guards link themselves through FNext,
// so the list needs no allocation.
TControlGuard* GGuards = nullptr;

// Plain pointer, not a static object: a static destructor would free the
// font's handle after the window system's tables are gone.
TFont* GDefaultFont = nullptr;

} // namespace

// Created on first use and owned here. After FreeDefaultFont the next call makes a new font, so
// pointers obtained earlier must not be kept across that call.
TFont* Detail::DefaultFont() {
    if (GDefaultFont == nullptr) GDefaultFont = new TFont;
    return GDefaultFont;
}

void Detail::FreeDefaultFont() {
    delete GDefaultFont;
    GDefaultFont = nullptr;
}

// Being noexcept, this would end the program if an exception escaped, hence the catch for
// everything.
void Detail::ReportException(TObject* Sender) noexcept {
    try {
        if (ApplicationHandleException != nullptr) ApplicationHandleException(Sender);
    } catch (...) {
        // An OnException handler that raises again: nowhere left to report it.
    }
}

// --- Guards ---------------------------------------------------------------------------

TControlGuard::TControlGuard(TControl* Control) : FControl(Control), FNext(GGuards) {
    GGuards = this;
}

// Walks the links rather than the guards, so removing the head and removing a middle entry are the
// same assignment. With C -> B -> A, destroying B makes C point to A.
TControlGuard::~TControlGuard() {
    for (TControlGuard** Link = &GGuards; *Link != nullptr; Link = &(*Link)->FNext)
        if (*Link == this) {
            *Link = FNext;
            break;
        }
}

// --- Construction ------------------------------------------------------------------------

TControl::TControl(TComponent* AOwner) : TComponent(AOwner) {
    FControlStyle = {csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks};
}

TControl::~TControl() {
    Destroying(); // also when destroyed in place, not freed with delete
    // No break after a match: nested calls on one control can each hold a guard, and all of them
    // must learn that it is gone.
    for (TControlGuard* Guard = GGuards; Guard != nullptr; Guard = Guard->FNext)
        if (Guard->FControl == this) Guard->FControl = nullptr;
    // The global capture, mouse and canvas records are told to let go of this control before it
    // leaves its parent, so that none is left with a pointer to a dead object.
    if (Detail::GCaptureControl == this) SetCaptureControl(nullptr);
    Detail::ForgetMouseControl(this);
    TControlCanvas::ControlDestroyed(this);
    if (FParent != nullptr) FParent->RemoveControl(this);
}

// Controls without mouse handlers share one empty set, so reading an event allocates nothing. The
// real set comes from MutableMouseEvents on first assignment, after which a reference obtained
// here earlier may still be to the shared empty one.
const TControl::TMouseEvents& TControl::MouseEvents() const {
    static const TMouseEvents None;
    return FMouseEvents ? *FMouseEvents : None;
}

TControl::TMouseEvents& TControl::MutableMouseEvents() {
    if (!FMouseEvents) FMouseEvents = std::make_unique<TMouseEvents>();
    return *FMouseEvents;
}

const TControl::TKeyEvents& TControl::KeyEvents() const {
    static const TKeyEvents None;
    return FKeyEvents ? *FKeyEvents : None;
}

// The key events follow the same scheme as the mouse events: allocated when first changed, shared
// and empty until then.
TControl::TKeyEvents& TControl::MutableKeyEvents() {
    if (!FKeyEvents) FKeyEvents = std::make_unique<TKeyEvents>();
    return *FKeyEvents;
}

// --- Bounds ---------------------------------------------------------------------------------

void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    // Clamped before the comparison, so asking for width -5 on a control already 0 wide counts as
    // no change.
    AWidth = std::max(AWidth, 0);
    AHeight = std::max(AHeight, 0);
    if (ALeft == FLeft && ATop == FTop && AWidth == FWidth && AHeight == FHeight) return;
    // Taken before the fields are overwritten, because BoundsChanged must repaint the area the
    // control is leaving.
    const win::RECT Old = BoundsRect();
    FLeft = ALeft;
    FTop = ATop;
    FWidth = AWidth;
    FHeight = AHeight;
    TControlGuard Guard(this);
    BoundsChanged(Old);
    // If BoundsChanged led to the control being freed, its destructor has cleared the guard and no
    // member may be touched any more.
    if (Guard.Alive()) RequestAlign();
}

void TControl::BoundsChanged(const win::RECT& OldBounds) {
    // A graphic control lives on its parent's window: repaint where it was
    // (the background shows again) and where it is now.
    if (FParent == nullptr || !FParent->HandleAllocated() || !FVisible) return;
    win::InvalidateRect(FParent->FHandle, &OldBounds, true);
    InvalidateControl(true, false);
}

win::RECT TControl::ClientRect() const {
    return {0, 0, FWidth, FHeight};
}

// Keeps the difference between outer and client size. With width 100 and client width 96, asking
// for 50 gives 100 - 96 + 50 = 54.
void TControl::SetClientWidth(int Value) {
    SetWidth(FWidth - ClientWidth() + Value);
}

void TControl::SetClientHeight(int Value) {
    SetHeight(FHeight - ClientHeight() + Value);
}

// Adds the control's position to its parent's client origin: a parent origin of (200, 100) and a
// position of (10, 20) give (210, 120). The conversions below rely on this, so they also raise
// when there is no parent.
win::POINT TControl::ClientOrigin() const {
    if (FParent == nullptr)
        throw EInvalidOperation("Control '" + Name() + "' has no parent window");
    win::POINT P = FParent->ClientOrigin();
    P.x += FLeft;
    P.y += FTop;
    return P;
}

win::POINT TControl::ClientToScreen(win::POINT P) const {
    const win::POINT Origin = ClientOrigin();
    return {P.x + Origin.x, P.y + Origin.y};
}

win::POINT TControl::ScreenToClient(win::POINT P) const {
    const win::POINT Origin = ClientOrigin();
    return {P.x - Origin.x, P.y - Origin.y};
}

// --- Tree ----------------------------------------------------------------------------------------

void TControl::SetParent(TWinControl* Value) {
    if (Value == FParent) return;
    if (Value == this) throw EInvalidOperation("A control cannot have itself as its parent");
    // Rejects a parent that lies inside this control, which would make the tree a cycle and the
    // walks up through FParent endless. These checks come before any change, so a refused call
    // leaves the old parent in place.
    if (auto* Self = dynamic_cast<TWinControl*>(this);
        Self != nullptr && Value != nullptr && Self->ContainsControl(Value))
        throw EInvalidOperation("A control cannot have one of its children as its parent");
    auto* Win = dynamic_cast<TWinControl*>(this);
    // A window moves to its new parent's window; a top-level window becoming a
    // child, or a child leaving every parent, is made again when needed.
    const bool KeepHandle = Win != nullptr && Win->HandleAllocated() && FParent != nullptr &&
                            Value != nullptr && Value->HandleAllocated();
    if (Win != nullptr && FParent == nullptr && Value != nullptr) Win->DestroyHandle();
    // Leaves the old parent before entering the new one, so the control is not listed in two
    // parents at once.
    if (FParent != nullptr) FParent->RemoveControl(this, KeepHandle);
    if (Value != nullptr) {
        Value->InsertControl(this);
        // Attributes that follow the parent are fetched again from the new one. With a null parent
        // there is nothing to follow, and the last values stay.
        if (FParentColor) Perform(CM_PARENTCOLORCHANGED, 0, 0);
        if (FParentFont) Perform(CM_PARENTFONTCHANGED, 0, 0);
        if (FParentShowHint) Perform(CM_PARENTSHOWHINTCHANGED, 0, 0);
    }
}

void TControl::SetName(const std::string& NewName) {
    // Not while a form stream is read: the stream gives the caption.
    const auto* OwnerControl = dynamic_cast<const TControl*>(Owner());
    // Must be worked out before the rename, as it compares the text with the old name. A control
    // named "Button1" with the text "Button1" takes the new name as its text; one with the text
    // "Save" keeps it.
    const bool Follow =
        FControlStyle.Contains(csSetCaption) && FText == Name() &&
        !ComponentState().Contains(csLoading) &&
        !(OwnerControl != nullptr && OwnerControl->ComponentState().Contains(csLoading));
    TComponent::SetName(NewName);
    if (Follow) SetText(NewName);
}

void TControl::SetParentComponent(TComponent* Value) {
    // A component that is not a windowed control, or null, is ignored, so this cannot be used to
    // detach a control from its parent.
    if (auto* Win = dynamic_cast<TWinControl*>(Value)) SetParent(Win);
}

TComponent* TControl::GetParentComponent() const {
    return FParent;
}

void TControl::BringToFront() {
    if (FParent != nullptr) FParent->MoveControl(this, true);
}

void TControl::SendToBack() {
    if (FParent != nullptr) FParent->MoveControl(this, false);
}

TCustomForm* TControl::GetParentForm() const {
    return vcl::GetParentForm(this);
}

// --- State ---------------------------------------------------------------------------------------

void TControl::SetVisible(bool Value) {
    if (FVisible == Value) return;
    // Hiding is invalidated here, while showing is left to CMVisibleChanged, which acts only when
    // FVisible is true. InvalidateControl takes visibility as an argument and does not read the
    // field.
    if (!Value) InvalidateControl(true, false);
    FVisible = Value;
    // Both ApplyVisible and the message can end with the control freed, so the guard is asked
    // after each of them.
    TControlGuard Guard(this);
    ApplyVisible();
    if (!Guard.Alive()) return;
    Perform(CM_VISIBLECHANGED, Value ? 1 : 0, 0);
    if (Guard.Alive()) RequestAlign();
}

void TControl::SetEnabled(bool Value) {
    if (FEnabled == Value) return;
    FEnabled = Value;
    Perform(CM_ENABLEDCHANGED, 0, 0);
}

void TControl::SetText(const std::string& Value) {
    if (FText == Value) return;
    // Stored before the notifications, so code reacting to them reads the new text.
    FText = Value;
    TextChanged();
    Perform(CM_TEXTCHANGED, 0, 0);
}

void TControl::SetColor(TColor Value) {
    // Setting the colour the control already shows is still a change while it follows its parent:
    // it makes the colour the control's own.
    if (FColor == Value && !FParentColor) return;
    FColor = Value;
    FParentColor = false;
    Perform(CM_COLORCHANGED, 0, 0);
}

void TControl::SetParentColor(bool Value) {
    if (FParentColor == Value) return;
    FParentColor = Value;
    // Turning the flag on fetches the parent's colour at once; turning it off just keeps the
    // current one.
    if (Value && FParent != nullptr) Perform(CM_PARENTCOLORCHANGED, 0, 0);
}

// Creates the control's own font on first request, starting as a copy of the font it shows now.
// Code that only needs to read the font should use EffectiveFont, which creates no own font.
TFont* TControl::Font() const {
    if (!FFont) {
        // Looked up before FFont exists; afterwards EffectiveFont would find the new, still unset
        // font instead of the inherited one.
        TFont* Shown = EffectiveFont();
        FFont = std::make_unique<TFont>();
        FFont->Assign(Shown);
        auto* Self = const_cast<TControl*>(this);
        // Hooked up after Assign, so that making the copy does not count as a change and clear
        // FParentFont.
        FFont->SetOnChange([Self](TObject* Sender) { Self->FontChanged(Sender); });
    }
    return FFont.get();
}

// The nearest own font wins, starting with this control and going up through its parents; the
// shared default font is the last resort. The caller does not own the result.
TFont* TControl::EffectiveFont() const {
    for (const TControl* Control = this; Control != nullptr; Control = Control->FParent)
        if (Control->FFont) return Control->FFont.get();
    return Detail::DefaultFont();
}

void TControl::FontChanged(TObject*) {
    // A change to the own font ends following the parent, even when the change comes from
    // SyncParentFont, which sets the flag again afterwards.
    FParentFont = false;
    Perform(CM_FONTCHANGED, 0, 0);
}

void TControl::SetParentFont(bool Value) {
    if (FParentFont == Value) return;
    if (!Value) (void)Font(); // keeps what it shows now as its own font
    FParentFont = Value;
    if (Value && FParent != nullptr) Perform(CM_PARENTFONTCHANGED, 0, 0);
}

void TControl::SyncParentFont() {
    // Without an own font there is nothing to copy, since EffectiveFont already finds the
    // parent's.
    if (!FFont || FParent == nullptr) return;
    FFont->Assign(FParent->EffectiveFont());
    // Assign can reach FontChanged, which clears this flag, so it is restored last.
    FParentFont = true;
}

void TControl::SetCursor(TCursor Value) {
    if (FCursor == Value) return;
    FCursor = Value;
    Perform(CM_CURSORCHANGED, 0, 0);
}

void TControl::SetShowHint(bool Value) {
    // As with the colour, setting an equal value still detaches the control from its parent's
    // setting.
    if (FShowHint == Value && !FParentShowHint) return;
    FShowHint = Value;
    FParentShowHint = false;
    Perform(CM_SHOWHINTCHANGED, 0, 0);
}

void TControl::SetParentShowHint(bool Value) {
    if (FParentShowHint == Value) return;
    FParentShowHint = Value;
    if (Value && FParent != nullptr) Perform(CM_PARENTSHOWHINTCHANGED, 0, 0);
}

void TControl::SetPopupMenuComponent(TComponent* Value) {
    if (FPopupMenu == Value) return;
    // The old menu's registration is dropped before the new one is made; it is this registration
    // that lets Notification clear the pointer when the menu goes away.
    if (FPopupMenu != nullptr) FPopupMenu->RemoveFreeNotification(this);
    FPopupMenu = Value;
    if (Value != nullptr) Value->FreeNotification(this);
}

void TControl::Notification(TComponent* AComponent, TOperation Operation) {
    inherited::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FPopupMenu) FPopupMenu = nullptr;
}

void TControl::Loaded() {
    inherited::Loaded();
    RequestAlign();
}

// --- Alignment
// -------------------------------------------------------------------------------------

void TControl::SetAlign(TAlign Value) {
    if (FAlign == Value) return;
    const TAlign Old = FAlign;
    FAlign = Value;
    // A control that stops being aligned keeps its size, as it was laid out.
    if (Old != alNone && Value == alNone) return;
    RequestAlign();
}

void TControl::RequestAlign() {
    if (FParent != nullptr) FParent->AlignControl(this);
}

// --- Painting ------------------------------------------------------------------------------------

void TControl::InvalidateControl(bool IsVisible, bool IsOpaque) {
    if (!IsVisible || FParent == nullptr || !FParent->HandleAllocated()) return;
    const win::RECT R = BoundsRect();
    // The last argument asks for the background to be erased. Either the caller's flag or csOpaque
    // is enough to leave it out.
    win::InvalidateRect(FParent->FHandle, &R, !(IsOpaque || FControlStyle.Contains(csOpaque)));
}

void TControl::Invalidate() {
    InvalidateControl(FVisible, FControlStyle.Contains(csOpaque));
}

// There is no window of its own to update here, so the request goes up to the parent.
void TControl::Update() {
    if (FParent != nullptr) FParent->Update();
}

void TControl::Repaint() {
    if (!FVisible || FParent == nullptr || !FParent->HandleAllocated()) return;
    Invalidate();
    Update();
}

// --- Messages
// --------------------------------------------------------------------------------------

win::LRESULT TControl::Perform(win::UINT Msg, win::WPARAM WParam, win::LPARAM LParam) {
    // The result starts at 0, which is what the caller gets when no handler sets it. The call is
    // direct, so the message has been handled on return.
    TMessage Message{Msg, WParam, LParam, 0};
    CallWindowProc(Message);
    return Message.Result;
}

// Returns the installed procedure, or one that calls WndProc directly. A replacement can keep this
// and pass messages on to it without calling itself. The fallback captures this control and must
// not be called after it is gone.
TWndMethod TControl::WindowProc() {
    if (FWindowProc) return *FWindowProc;
    return [this](TMessage& Message) { WndProc(Message); };
}

void TControl::SetWindowProc(TWndMethod Value) {
    // An empty procedure removes the replacement, so messages go to WndProc again.
    if (Value)
        FWindowProc = std::make_unique<TWndMethod>(std::move(Value));
    else
        FWindowProc.reset();
}

void TControl::CallWindowProc(TMessage& Message) {
    if (FWindowProc) {
        // The procedure may replace itself (or free the control) while it runs.
        TWndMethod Proc = *FWindowProc;
        Proc(Message);
    } else {
        WndProc(Message);
    }
}

void TControl::DefaultHandler(TMessage& Message) {
    switch (Message.Msg) {
    case win::WM_GETTEXTLENGTH:
        // The length is that of the stored string in bytes, without a terminator.
        Message.Result = win::LRESULT(FText.size());
        break;
    default:
        break;
    }
}

// Picks the handler by message number. The button handlers get the button, whether it is a press,
// and whether it is a double click; a message not listed goes to DefaultHandler.
void TControl::Dispatch(TMessage& Message) {
    using namespace win;
    switch (Message.Msg) {
    case WM_LBUTTONDOWN:
        WMMouseButton(Message, mbLeft, true, false);
        break;
    case WM_LBUTTONUP:
        WMMouseButton(Message, mbLeft, false, false);
        break;
    case WM_LBUTTONDBLCLK:
        WMMouseButton(Message, mbLeft, true, true);
        break;
    case WM_RBUTTONDOWN:
        WMMouseButton(Message, mbRight, true, false);
        break;
    case WM_RBUTTONUP:
        WMRButtonUp(Message);
        break;
    case WM_RBUTTONDBLCLK:
        WMMouseButton(Message, mbRight, true, true);
        break;
    case WM_MBUTTONDOWN:
        WMMouseButton(Message, mbMiddle, true, false);
        break;
    case WM_MBUTTONUP:
        WMMouseButton(Message, mbMiddle, false, false);
        break;
    case WM_MBUTTONDBLCLK:
        WMMouseButton(Message, mbMiddle, true, true);
        break;
    case WM_MOUSEMOVE:
        WMMouseMove(Message);
        break;
    case WM_CANCELMODE:
        WMCancelMode(Message);
        break;
    case CM_ENABLEDCHANGED:
        CMEnabledChanged(Message);
        break;
    case CM_VISIBLECHANGED:
        CMVisibleChanged(Message);
        break;
    case CM_COLORCHANGED:
        CMColorChanged(Message);
        break;
    case CM_FONTCHANGED:
        CMFontChanged(Message);
        break;
    case CM_TEXTCHANGED:
        CMTextChanged(Message);
        break;
    case CM_PARENTFONTCHANGED:
        CMParentFontChanged(Message);
        break;
    case CM_PARENTCOLORCHANGED:
        CMParentColorChanged(Message);
        break;
    case CM_PARENTSHOWHINTCHANGED:
        CMParentShowHintChanged(Message);
        break;
    case CM_MOUSEENTER:
        CMMouseEnter(Message);
        break;
    case CM_MOUSELEAVE:
        CMMouseLeave(Message);
        break;
    case CM_HITTEST:
        CMHitTest(Message);
        break;
    default:
        DefaultHandler(Message);
        break;
    }
}

void TControl::WndProc(TMessage& Message) {
    // Controls without double clicks see a second press as a press.
    if (!FControlStyle.Contains(csDoubleClicks)) {
        switch (Message.Msg) {
        case win::WM_LBUTTONDBLCLK:
        case win::WM_RBUTTONDBLCLK:
        case win::WM_MBUTTONDBLCLK:
            // Down, up and double click follow each other in the same order for each button, so
            // the left button's distance of 2 fits all three: 0x0206 becomes 0x0204 for the right
            // one.
            Message.Msg -= win::WM_LBUTTONDBLCLK - win::WM_LBUTTONDOWN;
            break;
        default:
            break;
        }
    }
    Dispatch(Message);
}

void TControl::CMEnabledChanged(TMessage&) {
    Invalidate();
}

void TControl::CMVisibleChanged(TMessage&) {
    if (FVisible) InvalidateControl(true, false);
}

void TControl::CMColorChanged(TMessage&) {
    Invalidate();
}

void TControl::CMFontChanged(TMessage&) {
    Invalidate();
}

void TControl::CMTextChanged(TMessage&) {
    Invalidate();
}

void TControl::CMParentFontChanged(TMessage&) {
    if (FParentFont) {
        SyncParentFont();
        Invalidate();
    }
}

void TControl::CMParentColorChanged(TMessage&) {
    if (FParentColor && FParent != nullptr) {
        // SetColor treats the value as the control's own and clears FParentColor, so the next line
        // has to set it again, or the control would stop following after one change.
        SetColor(FParent->Color());
        FParentColor = true;
    }
}

void TControl::CMParentShowHintChanged(TMessage&) {
    if (FParentShowHint && FParent != nullptr) {
        SetShowHint(FParent->ShowHint());
        // SetShowHint has just cleared this flag, as it does for a value set by hand.
        FParentShowHint = true;
    }
}

// An LParam of 0 means the mouse entered this control itself. Ancestors get the message with a
// pointer to that control, so for a label on a panel on a form, the panel and form both see the
// label and only the label calls MouseEnter.
void TControl::CMMouseEnter(TMessage& Message) {
    if (FParent != nullptr)
        FParent->Perform(CM_MOUSEENTER, 0,
                         Message.LParam != 0 ? Message.LParam : win::LPARAM(this));
    if (Message.LParam == 0) MouseEnter();
}

void TControl::CMMouseLeave(TMessage& Message) {
    // The parents hear of it before the control's own event, and the original control's pointer is
    // passed on unchanged at each level.
    if (FParent != nullptr)
        FParent->Perform(CM_MOUSELEAVE, 0,
                         Message.LParam != 0 ? Message.LParam : win::LPARAM(this));
    if (Message.LParam == 0) MouseLeave();
}

void TControl::CMHitTest(TMessage& Message) {
    // Reports a hit without looking at the position; a control with transparent parts would answer
    // this message differently.
    Message.Result = win::HTCLIENT;
}

// --- Event dispatchers ---------------------------------------------------------------------------

void TControl::Click() {
    OnClick()(this);
}

void TControl::DblClick() {
    OnDblClick()(this);
}

void TControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    OnMouseDown()(this, Button, Shift, X, Y);
}

void TControl::MouseMove(TShiftState Shift, int X, int Y) {
    OnMouseMove()(this, Shift, X, Y);
}

void TControl::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    OnMouseUp()(this, Button, Shift, X, Y);
}

void TControl::MouseEnter() {
    OnMouseEnter()(this);
}

void TControl::MouseLeave() {
    OnMouseLeave()(this);
}

// --- Published -----------------------------------------------------------------------------------

void TControl::DeclarePublished(TClassBuilder<TControl>& c) {
    c.Prop("Left", &TControl::Left, &TControl::SetLeft);
    c.Prop("Top", &TControl::Top, &TControl::SetTop);
    c.Prop("Width", &TControl::Width, &TControl::SetWidth);
    c.Prop("Height", &TControl::Height, &TControl::SetHeight);
    // Cursor is given its own run-time type and a default of crDefault, unlike the position and
    // size, which are declared without a default.
    c.Prop("Cursor", &TControl::Cursor, &TControl::SetCursor)
        .Type(TypeInfoCursor())
        .Default(crDefault);
    c.Prop("Hint", &TControl::Hint, &TControl::SetHint);
}

} // namespace vcl

#pragma once
// TControl: the visual component. Bounds in the parent's client coordinates,
// visibility, enabling, text, colour and font (both inherited from the parent
// while ParentColor / ParentFont are set), cursor and hint, alignment in the
// parent, and the message handling every control shares: a window procedure
// (WindowProc, assignable, by default the virtual WndProc), mouse events with
// click and capture, and the component messages (CM_...).
//
// The class library declares most properties here as protected and lets each
// descendant publish its own; here they are public members, and a class
// publishes the ones it shows with the one-line helpers of vcl/ControlPublish.h.
//
// Memory: events live in a block made on the first assignment, the font is
// made only when a control asks for its own (Font()), so a control that keeps
// its parent's font and has no handlers costs no more than its fields.

#include <cstdint>
#include <memory>
#include <string>

#include "classes/Component.h"
#include "vcl/Colors.h"
#include "vcl/ControlMessages.h"
#include "vcl/ControlTypes.h"
#include "vcl/Cursors.h"
#include "vcl/Font.h"
#include "win/WinTypes.h"

namespace vcl {

class TWinControl;
class TCustomForm;
class TPopupMenu;

class TControl : public TComponent {
    FD_CLASS(TControl, TComponent)
public:
    // Notification only watches for its popup menu, a linked component, going.
    using NotificationOnlyForLinks = TControl;
    explicit TControl(TComponent* AOwner);
    ~TControl() override;

    // --- Bounds ---
    int Left() const { return FLeft; }
    void SetLeft(int Value) { SetBounds(Value, FTop, FWidth, FHeight); }
    int Top() const { return FTop; }
    void SetTop(int Value) { SetBounds(FLeft, Value, FWidth, FHeight); }
    int Width() const { return FWidth; }
    void SetWidth(int Value) { SetBounds(FLeft, FTop, Value, FHeight); }
    int Height() const { return FHeight; }
    void SetHeight(int Value) { SetBounds(FLeft, FTop, FWidth, Value); }
    // Moves and sizes the control at once (on screen too); its parent realigns.
    virtual void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);
    win::RECT BoundsRect() const { return {FLeft, FTop, FLeft + FWidth, FTop + FHeight}; }
    void SetBoundsRect(const win::RECT& R) {
        SetBounds(R.left, R.top, R.right - R.left, R.bottom - R.top);
    }
    // The client area in the control's own coordinates (origin 0, 0).
    virtual win::RECT ClientRect() const;
    int ClientWidth() const { return ClientRect().right; }
    void SetClientWidth(int Value);
    int ClientHeight() const { return ClientRect().bottom; }
    void SetClientHeight(int Value);
    // The screen position of the client area's origin. Raises EInvalidOperation
    // for a control without a parent window.
    virtual win::POINT ClientOrigin() const;
    win::POINT ClientToScreen(win::POINT P) const;
    win::POINT ScreenToClient(win::POINT P) const;

    // --- Tree ---
    TWinControl* Parent() const { return FParent; }
    // Inserts the control at the end of the new parent's Controls (and takes it
    // from the old one). Raises EInvalidOperation when Value is the control itself
    // or lies inside it.
    virtual void SetParent(TWinControl* Value);
    void BringToFront();
    void SendToBack();

    // --- State ---
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    bool Enabled() const { return FEnabled; }
    virtual void SetEnabled(bool Value);
    TControlStyle ControlStyle() const { return FControlStyle; }
    void SetControlStyle(TControlStyle Value) { FControlStyle = Value; }
    TControlState ControlState() const { return FControlState; }
    void SetControlState(TControlState Value) { FControlState = Value; }

    // --- Text, colour, font ---
    const std::string& Caption() const { return FText; }
    void SetCaption(const std::string& Value) { SetText(Value); }
    const std::string& Text() const { return FText; }
    std::string GetText() const { return FText; }
    void SetText(const std::string& Value);
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    bool ParentColor() const { return FParentColor; }
    void SetParentColor(bool Value);
    // The control's own font, made on first request as a copy of the font it
    // shows (its parent's while ParentFont). Changing it clears ParentFont.
    TFont* Font() const;
    void SetFont(TFont* Value) { Font()->Assign(Value); }
    // The font the control shows: its own, or while it has none the nearest
    // ancestor's (a shared default at the top). Never made by asking.
    TFont* EffectiveFont() const;
    bool ParentFont() const { return FParentFont; }
    void SetParentFont(bool Value);
    TCursor Cursor() const { return FCursor; }
    void SetCursor(TCursor Value);
    const std::string& Hint() const { return FHint; }
    void SetHint(const std::string& Value) { FHint = Value; }
    bool ShowHint() const { return FShowHint; }
    void SetShowHint(bool Value);
    bool ParentShowHint() const { return FParentShowHint; }
    void SetParentShowHint(bool Value);

    // The popup menu (held with free notification). Templates so that only code
    // that includes the menus needs the complete TPopupMenu.
    template <class M = TPopupMenu> M* PopupMenu() const { return static_cast<M*>(FPopupMenu); }
    template <class M = TPopupMenu> void SetPopupMenu(M* Value) { SetPopupMenuComponent(Value); }
    TComponent* PopupMenuComponent() const { return FPopupMenu; }
    void SetPopupMenuComponent(TComponent* Value);

    // --- Alignment ---
    TAlign Align() const { return FAlign; }
    void SetAlign(TAlign Value);
    TAnchors Anchors() const { return FAnchors; }
    void SetAnchors(TAnchors Value) { FAnchors = Value; }

    // --- Painting ---
    virtual void Invalidate();
    // Invalidates and paints at once.
    virtual void Repaint();
    void Refresh() { Repaint(); }
    // Paints what is invalid of the parent window now.
    virtual void Update();

    // --- Messages ---
    // Sends a message to the control's window procedure; returns its result.
    win::LRESULT Perform(win::UINT Msg, win::WPARAM WParam = 0, win::LPARAM LParam = 0);
    // The current window procedure: the one assigned, or WndProc.
    TWndMethod WindowProc();
    // Replaces the window procedure (subclassing: keep the previous one from
    // WindowProc() and call it for the messages not handled). Empty restores WndProc.
    void SetWindowProc(TWndMethod Value);
    // Calls the current window procedure with Message.
    void CallWindowProc(TMessage& Message);

    // --- Events ---
    const TNotifyEvent& OnClick() const { return MouseEvents().OnClick; }
    void SetOnClick(TNotifyEvent Value) { MutableMouseEvents().OnClick = std::move(Value); }
    const TNotifyEvent& OnDblClick() const { return MouseEvents().OnDblClick; }
    void SetOnDblClick(TNotifyEvent Value) { MutableMouseEvents().OnDblClick = std::move(Value); }
    const TMouseEvent& OnMouseDown() const { return MouseEvents().OnMouseDown; }
    void SetOnMouseDown(TMouseEvent Value) { MutableMouseEvents().OnMouseDown = std::move(Value); }
    const TMouseMoveEvent& OnMouseMove() const { return MouseEvents().OnMouseMove; }
    void SetOnMouseMove(TMouseMoveEvent Value) {
        MutableMouseEvents().OnMouseMove = std::move(Value);
    }
    const TMouseEvent& OnMouseUp() const { return MouseEvents().OnMouseUp; }
    void SetOnMouseUp(TMouseEvent Value) { MutableMouseEvents().OnMouseUp = std::move(Value); }
    const TNotifyEvent& OnMouseEnter() const { return MouseEvents().OnMouseEnter; }
    void SetOnMouseEnter(TNotifyEvent Value) {
        MutableMouseEvents().OnMouseEnter = std::move(Value);
    }
    const TNotifyEvent& OnMouseLeave() const { return MouseEvents().OnMouseLeave; }
    void SetOnMouseLeave(TNotifyEvent Value) {
        MutableMouseEvents().OnMouseLeave = std::move(Value);
    }

    // A control whose caption is its name (csSetCaption) keeps following it.
    void SetName(const std::string& NewName) override;

    // --- Filer hooks ---
    bool HasParent() const override { return true; }
    TComponent* GetParentComponent() const override;

    // Stored predicates of the published properties.
    bool IsColorStored() const { return !FParentColor; }
    bool IsFontStored() const { return !FParentFont; }
    bool IsShowHintStored() const { return !FParentShowHint; }

    // Mouse capture of this control (the window of the control or of its parent).
    bool MouseCapture() const;
    void SetMouseCapture(bool Value);

    // The form the control lies on (its top ancestor when that is a form).
    TCustomForm* GetParentForm() const;

    static void DeclarePublished(TClassBuilder<TControl>& c);

protected:
    // The event handlers, in two blocks made on the first assignment of one of
    // theirs: most controls have none or only mouse handlers.
    struct TMouseEvents {
        TNotifyEvent OnClick, OnDblClick, OnMouseEnter, OnMouseLeave;
        TMouseEvent OnMouseDown, OnMouseUp;
        TMouseMoveEvent OnMouseMove;
    };
    // TWinControl's keyboard and focus events.
    struct TKeyEvents {
        TKeyEvent OnKeyDown, OnKeyUp;
        TKeyPressEvent OnKeyPress;
        TNotifyEvent OnEnter, OnExit;
    };
    const TMouseEvents& MouseEvents() const;
    TMouseEvents& MutableMouseEvents();
    const TKeyEvents& KeyEvents() const;
    TKeyEvents& MutableKeyEvents();

    // The window procedure: common pre-processing, then Dispatch.
    virtual void WndProc(TMessage& Message);
    // Calls the handler method of the message, or DefaultHandler.
    virtual void Dispatch(TMessage& Message);
    // What happens to a message nobody handles: TWinControl passes it to the
    // window system's default procedure.
    virtual void DefaultHandler(TMessage& Message);

    // Message handlers.
    void WMMouseButton(TMessage& Message, TMouseButton Button, bool Down, bool Double);
    // The release of the right button also asks for the context menu.
    void WMRButtonUp(TMessage& Message);
    void WMMouseMove(TMessage& Message);
    void WMCancelMode(TMessage& Message);
    virtual void CMEnabledChanged(TMessage& Message);
    virtual void CMVisibleChanged(TMessage& Message);
    virtual void CMColorChanged(TMessage& Message);
    virtual void CMFontChanged(TMessage& Message);
    virtual void CMTextChanged(TMessage& Message);
    virtual void CMParentFontChanged(TMessage& Message);
    virtual void CMParentColorChanged(TMessage& Message);
    virtual void CMParentShowHintChanged(TMessage& Message);
    virtual void CMMouseEnter(TMessage& Message);
    virtual void CMMouseLeave(TMessage& Message);
    virtual void CMHitTest(TMessage& Message);

    // Event dispatchers (overridable as in the class library).
    virtual void Click();
    virtual void DblClick();
    virtual void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
    virtual void MouseMove(TShiftState Shift, int X, int Y);
    virtual void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);
    virtual void MouseEnter();
    virtual void MouseLeave();

    // Bounds bookkeeping: called when the bounds change (windowed controls move
    // their window here).
    virtual void BoundsChanged(const win::RECT& OldBounds);
    // Asks the parent to realign its children because this one changed.
    void RequestAlign();
    // Invalidates the control's rectangle on its parent (graphic controls).
    void InvalidateControl(bool IsVisible, bool IsOpaque);
    // Puts a change of Visible into effect (the new value is stored already):
    // windowed controls show or hide their window.
    virtual void ApplyVisible() {}
    // Text changes: windowed controls pass the text to their window.
    virtual void TextChanged() {}

    void SetParentComponent(TComponent* Value) override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    void Loaded() override;

    friend class TWinControl;

    TWinControl* FParent = nullptr;
    int FLeft = 0;
    int FTop = 0;
    int FWidth = 0;
    int FHeight = 0;
    std::string FText;
    std::string FHint;
    TColor FColor = clWindow;
    TCursor FCursor = crDefault;
    TAlign FAlign = alNone;
    bool FVisible = true;
    bool FEnabled = true;
    bool FParentColor = true;
    bool FParentFont = true;
    bool FShowHint = false;
    bool FParentShowHint = true;
    TAnchors FAnchors{akLeft, akTop};
    TControlStyle FControlStyle;
    TControlState FControlState;

private:
    void FontChanged(TObject* Sender);
    void SyncParentFont();

    mutable std::unique_ptr<TFont> FFont;
    TComponent* FPopupMenu = nullptr;
    std::unique_ptr<TMouseEvents> FMouseEvents;
    std::unique_ptr<TKeyEvents> FKeyEvents;
    std::unique_ptr<TWndMethod> FWindowProc;
};

// A guard that notices the destruction of a control while a handler runs:
// message dispatch and event calls may free the object that made the call.
class TControlGuard {
public:
    explicit TControlGuard(TControl* Control);
    ~TControlGuard();
    TControlGuard(const TControlGuard&) = delete;
    TControlGuard& operator=(const TControlGuard&) = delete;
    bool Alive() const { return FControl != nullptr; }
    TControl* Control() const { return FControl; }

private:
    friend class TControl;
    TControl* FControl;
    TControlGuard* FNext;
};

// The control with the mouse capture (null when none). The capture window is
// the control's own or, for a graphic control, its parent's.
TControl* GetCaptureControl();
void SetCaptureControl(TControl* Control);

// The control under the mouse as the last mouse message saw it (CM_MOUSEENTER
// went to it); null when none.
TControl* GetMouseControl();

} // namespace vcl

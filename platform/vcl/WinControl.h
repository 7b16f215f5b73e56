#pragma once
// TWinControl: a control with a window of its own, and the container of other
// controls.
//
// The window is made on first request (Handle, HandleNeeded) or when the
// control comes to be shown inside a showing parent; CreateParams describes it,
// CreateWnd makes it, DestroyWnd frees it (the control keeps its state and can
// make a new window: RecreateWnd). The window's procedure is the control's
// WindowProc.
//
// Controls(i) lists the child controls as the class library does: the graphic
// (non-windowed) ones first, then the windowed ones, each in z-order from the
// bottom. Graphic children are painted by their parent after its own painting
// and receive the mouse messages of the parent's window that fall on them.

#include <string>
#include <vector>

#include "rtl/TwoEndedVector.h"
#include "vcl/Control.h"
#include "win/Window.h"

namespace vcl {

class TBrush;

// What CreateWnd makes the window from (the class library's TCreateParams).
struct TCreateParams {
    std::string Caption;
    win::DWORD Style = 0;
    win::DWORD ExStyle = 0;
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
    win::HWND WndParent;
    win::UINT WindowClassStyle = 0;
    win::HCURSOR WindowClassCursor;
    // The window class; by default the control's class name.
    std::string WinClassName;
};

class TWinControl : public TControl {
    FD_CLASS(TWinControl, TControl)
public:
    explicit TWinControl(TComponent* AOwner);
    // Frees the child controls (last to first) and the window.
    ~TWinControl() override;

    // --- Window ---
    // The window, made when asked for (with the parent's window first); null
    // for a control without one that is Departing.
    win::HWND Handle();
    bool HandleAllocated() const { return bool(FHandle); }
    // Being freed, or inside a container being freed: such a control makes no
    // window (Handle answers null without one).
    bool Departing() const;
    void HandleNeeded() { (void)Handle(); }
    // Destroys the window and makes a new one when it existed.
    void RecreateWnd();
    // The window's parent when the control has no Parent control (a form
    // embedded in a foreign window); null otherwise.
    win::HWND ParentWindow() const { return FParentWindow; }
    void SetParentWindow(win::HWND Value) { FParentWindow = Value; }
    // Shown on screen: visible, with every ancestor visible.
    bool Showing() const { return FShowing; }

    // --- Children ---
    int ControlCount() const { return int(FControls.size()); }
    // Raises EListError for an index out of range.
    TControl* Controls(int Index) const;
    // The topmost visible child at Pos (client coordinates); AllowDisabled also
    // finds disabled ones, AllowWindowed also windowed ones. Null when none.
    TControl* ControlAtPos(win::POINT Pos, bool AllowDisabled, bool AllowWindowed = false) const;
    bool ContainsControl(const TControl* Control) const;
    // Sends a message to every child (stops at the first non-zero Result).
    void Broadcast(TMessage& Message);
    // Paints the graphic children onto DC (the window's client area),
    // from the bottom up, each clipped to its bounds; First: start there.
    void PaintControls(win::HDC DC, TControl* First);

    // --- Alignment ---
    void DisableAlign();
    void EnableAlign();
    // Aligns the children again (after a change of their Align or bounds).
    void Realign();
    bool AlignDisabled() const { return FAlignLevel > 0; }

    // --- Focus and tab order ---
    bool Focused() const;
    virtual bool CanFocus() const;
    virtual void SetFocus();
    int TabOrder() const;
    void SetTabOrder(int Value);
    bool TabStop() const { return FTabStop; }
    void SetTabStop(bool Value);
    // The next (GoForward) or previous control in tab order among this one's
    // descendants after CurControl; CheckTabStop: only tab stops, CheckParent:
    // only direct children. Null when none.
    TWinControl* FindNextControl(TWinControl* CurControl, bool GoForward, bool CheckTabStop,
                                 bool CheckParent) const;
    // Focuses the next control in tab order (wrapping around).
    void SelectNext(TWinControl* CurControl, bool GoForward, bool CheckTabStop);
    // The children in tab order (windowed children only).
    std::vector<TWinControl*> GetTabOrderList() const;

    // --- Background ---
    // The brush the background is erased with (its colour follows Color; with a
    // Bitmap it tiles from the client origin).
    TBrush* Brush() const;

    // --- Events ---
    const TKeyEvent& OnKeyDown() const { return KeyEvents().OnKeyDown; }
    void SetOnKeyDown(TKeyEvent Value) { MutableKeyEvents().OnKeyDown = std::move(Value); }
    const TKeyEvent& OnKeyUp() const { return KeyEvents().OnKeyUp; }
    void SetOnKeyUp(TKeyEvent Value) { MutableKeyEvents().OnKeyUp = std::move(Value); }
    const TKeyPressEvent& OnKeyPress() const { return KeyEvents().OnKeyPress; }
    void SetOnKeyPress(TKeyPressEvent Value) { MutableKeyEvents().OnKeyPress = std::move(Value); }
    const TNotifyEvent& OnEnter() const { return KeyEvents().OnEnter; }
    void SetOnEnter(TNotifyEvent Value) { MutableKeyEvents().OnEnter = std::move(Value); }
    const TNotifyEvent& OnExit() const { return KeyEvents().OnExit; }
    void SetOnExit(TNotifyEvent Value) { MutableKeyEvents().OnExit = std::move(Value); }

    win::RECT ClientRect() const override;
    win::POINT ClientOrigin() const override;
    void Invalidate() override;
    void Repaint() override;
    void Update() override;

    // Reports the child controls the root owns (form streams, clipboard).
    void GetChildren(const TGetChildProc& Proc, TComponent* Root) override;

    // The control of a window made by a TWinControl; null for other windows.
    static TWinControl* FindControl(win::HWND Wnd);

protected:
    virtual void CreateParams(TCreateParams& Params);
    virtual void CreateWnd();
    virtual void DestroyWnd();
    // Makes the window and the windows of the visible windowed children.
    void CreateHandle();
    // Destroys the windows of the children first, then this one.
    void DestroyHandle();
    // Shows or hides the window after a change of Visible or of the parent's
    // showing.
    virtual void UpdateShowing();
    // Puts the window at its place in the z-order of its siblings' windows.
    void UpdateZOrder();
    // Shows the window (top-level windows differ: forms activate).
    virtual void ShowWindowNow(bool Show);

    // Alignment of the children inside Rect (the client rectangle, adjusted).
    virtual void AlignControls(TControl* AControl, win::RECT& Rect);
    virtual void AdjustClientRect(win::RECT& Rect) { (void)Rect; }
    void AlignControl(TControl* AControl);

    // Painting: WM_PAINT begins the paint, calls PaintWindow, then paints the
    // graphic children.
    virtual void PaintWindow(win::HDC DC);
    void PaintHandler(TMessage& Message);

    // Keys.
    virtual void KeyDown(std::uint16_t& Key, TShiftState Shift);
    virtual void KeyUp(std::uint16_t& Key, TShiftState Shift);
    virtual void KeyPress(char& Key);
    // Runs the form's key preview and OnKeyDown/OnKeyUp/OnKeyPress; true when the
    // key was consumed (set to 0).
    bool DoKeyDown(TMessage& Message);
    bool DoKeyUp(TMessage& Message);
    bool DoKeyPress(TMessage& Message);
    virtual void DoEnter();
    virtual void DoExit();

    void WndProc(TMessage& Message) override;
    void Dispatch(TMessage& Message) override;
    void DefaultHandler(TMessage& Message) override;

    // Message handlers.
    virtual void WMPaint(TMessage& Message);
    virtual void WMEraseBkgnd(TMessage& Message);
    virtual void WMSetCursor(TMessage& Message);
    virtual void WMSize(TMessage& Message);
    virtual void WMMove(TMessage& Message);
    virtual void WMSetFocus(TMessage& Message);
    virtual void WMKillFocus(TMessage& Message);
    virtual void WMMouseLeave(TMessage& Message);
    virtual void WMNCDestroy(TMessage& Message);
    virtual void WMWindowPosChanged(TMessage& Message);
    virtual void WMCaptureChanged(TMessage& Message);
    virtual void WMSetText(TMessage& Message);
    // WM_KEYDOWN and WM_SYSKEYDOWN, WM_KEYUP and WM_SYSKEYUP, WM_CHAR.
    virtual void WMKeyDown(TMessage& Message);
    virtual void WMKeyUp(TMessage& Message);
    virtual void WMChar(TMessage& Message);
    virtual void WMContextMenu(TMessage& Message);
    virtual void CMChildKey(TMessage& Message);
    virtual void CMFocusChanged(TMessage& Message);
    virtual void CMShowHintChanged(TMessage& Message);
    virtual void CNKeyDown(TMessage& Message);
    virtual void CNKeyUp(TMessage& Message);
    virtual void CNChar(TMessage& Message);
    virtual void CMDialogKey(TMessage& Message);
    virtual void CMDialogChar(TMessage& Message);
    virtual void CMEnter(TMessage& Message);
    virtual void CMExit(TMessage& Message);
    void CMColorChanged(TMessage& Message) override;
    void CMFontChanged(TMessage& Message) override;
    void CMParentFontChanged(TMessage& Message) override;
    void CMEnabledChanged(TMessage& Message) override;
    // The window system repaints what a window covers and uncovers.
    void CMVisibleChanged(TMessage&) override {}

    // Routes a mouse message of this window to the graphic child under it (or
    // with the capture); true when a child took it.
    bool IsControlMouseMsg(TMessage& Message);
    // Sends CM_MOUSEENTER / CM_MOUSELEAVE when the control under the mouse changed.
    void TrackMouseControl(TMessage& Message);

    void BoundsChanged(const win::RECT& OldBounds) override;
    void ApplyVisible() override;
    void TextChanged() override;
    void SetChildOrder(TComponent* Child, int Order) override;
    void Loaded() override;
    void LoadingAbandoned() noexcept override;

    friend class TControl;
    friend class TCustomForm;
    friend class TApplication;

    win::HWND FHandle;
    win::HWND FParentWindow;
    bool FShowing = false;
    // Bounds set while loading move the window once, at Loaded (a reader sets
    // Left, Top, Width and Height one by one).
    bool FWindowPosPending = false;
    void MoveWindowToBounds();
    // A child's window made while it loads stays hidden until it is loaded: it
    // is made at the bounds the control had before its own were read, and
    // moving it then, visible, would repaint what it covered there (for a
    // form read, where every window of a parent starts in one place, each
    // move would reach each sibling not yet moved).
    bool ShowWithheld() const;
    void ShowLoadedWindow();
    // The parent is being freed or is losing its window: this one goes with it.
    bool ParentWindowGoing() const;
    void HideWithoutRedraw();
    bool FTabStop = false;

private:
    void InsertControl(TControl* Control);
    // KeepHandle: a windowed control moving to another parent with a window
    // keeps its window (it is re-parented by InsertControl).
    void RemoveControl(TControl* Control, bool KeepHandle = false);
    void MoveControl(TControl* Control, bool ToFront);
    void CreateChildHandles();
    void AnchorChildren(int OldClientWidth, int OldClientHeight);
    static win::LRESULT StdWndProc(win::HWND Wnd, win::UINT Msg, win::WPARAM WParam,
                                   win::LPARAM LParam);
    static void RegisterWindowClass(const TCreateParams& Params);
    void PlaceInTabList(int Value);
    // Puts the children at the tab orders they were read with: a form file
    // lists them in creation order, and a tab order set while the later
    // siblings are still missing cannot be kept.
    void FixupTabList();

    // Cheap to change at either end: the oldest controls often go first.
    TTwoEndedVector<TControl*> FControls;   // graphic ones first, then windowed
    TTwoEndedVector<TWinControl*> FTabList; // windowed children in tab order
    int FGraphicCount = 0;                  // how many of FControls are graphic
    mutable std::unique_ptr<TBrush> FBrush;
    std::int16_t FAlignLevel = 0;
    int FAnchorWidth = -1; // client size the anchors refer to
    int FAnchorHeight = -1;
    int FLoadingTabOrder = -1; // the TabOrder read while loading, until the parent is loaded
};

} // namespace vcl

/*
 * Shows a hint text in a popup window of its own. A caller measures the text with CalcHintRect,
 * places the result on the screen and passes it to ActivateHint, which stores the text and bounds,
 * shows the window and has it painted. ReleaseHandle ends the display by destroying the window,
 * while the object stays usable for the next hint.
 */
#include "vcl/HintWindow.h"

#include "vcl/Application.h"
#include "vcl/Canvas.h"
#include "win/Window.h"
#include "win/WindowPos.h"
#include "win/gdi/Gdi.h"

namespace vcl {

namespace {
// Space between the border and the text.
constexpr int MarginX = 2;
constexpr int MarginY = 2;
} // namespace

THintWindow::THintWindow(TComponent* AOwner) : TCustomControl(AOwner) {
    FVisible = false;
    FColor = clInfoBk;
    FParentColor = false;
    Font()->SetColor(clInfoText);
    SetParentFont(false);
}

void THintWindow::CreateParams(TCreateParams& Params) {
    TCustomControl::CreateParams(Params);
    // The style is assigned, not added to, so nothing of the inherited window style remains. For a
    // popup, WndParent names the owner: the hint stays above the application window and is
    // destroyed with it.
    Params.Style = win::WS_POPUP | win::WS_BORDER;
    Params.ExStyle = win::WS_EX_TOOLWINDOW | win::WS_EX_TOPMOST | win::WS_EX_NOACTIVATE;
    if (Application != nullptr) Params.WndParent = Application->Handle();
    Params.WindowClassStyle |= win::CS_SAVEBITS;
}

win::RECT THintWindow::CalcHintRect(int MaxWidth, const std::string& AHint) {
    win::RECT R{0, 0, MaxWidth, 0};
    TCanvas* C = Canvas();
    C->Font()->Assign(Font());
    win::DrawText(C->Handle(), AHint, R,
                  win::DT_CALCRECT | win::DT_LEFT | win::DT_WORDBREAK | win::DT_NOPREFIX);
    // Border (one pixel each side) and margins.
    R.right += 2 * (MarginX + 1) + 2;
    // Measured text of 100 by 13 gives 108 by 17. Less the border and the top margin, Paint has
    // exactly the 13 pixels of height the text needs.
    R.bottom += 2 * (MarginY + 1) - 2;
    return R;
}

void THintWindow::ActivateHint(const win::RECT& Rect, const std::string& AHint) {
    SetCaption(AHint);
    FLeft = Rect.left;
    FTop = Rect.top;
    FWidth = Rect.right - Rect.left;
    FHeight = Rect.bottom - Rect.top;
    const win::HWND Wnd = Handle();
    win::SetWindowPos(Wnd, win::HWND_TOPMOST, FLeft, FTop, FWidth, FHeight,
                      win::SWP_SHOWWINDOW | win::SWP_NOACTIVATE);
    // The window was shown directly through SetWindowPos and FVisible is still false from the
    // constructor, so the showing state is recorded by hand.
    FShowing = true;
    Invalidate();
}

void THintWindow::ReleaseHandle() {
    DestroyHandle();
    FShowing = false;
}

bool THintWindow::IsHintShowing() const {
    // Asking HandleAllocated first and using FHandle keeps this query from creating a window.
    return HandleAllocated() && win::IsWindowVisible(FHandle);
}

void THintWindow::ShowWindowNow(bool Show) {
    win::ShowWindow(FHandle, Show ? win::SW_SHOWNOACTIVATE : win::SW_HIDE);
}

void THintWindow::Paint() {
    TCanvas* C = Canvas();
    win::RECT R = ClientRect();
    C->Brush()->SetColor(FColor);
    C->FillRect(R);
    R.left += MarginX;
    R.top += MarginY;
    C->Font()->Assign(Font());
    C->Brush()->SetStyle(bsClear);
    win::DrawText(C->Handle(), FText, R, win::DT_LEFT | win::DT_NOPREFIX | win::DT_WORDBREAK);
    C->Brush()->SetStyle(bsSolid);
}

void THintWindow::Dispatch(TMessage& Message) {
    if (Message.Msg == win::WM_NCHITTEST) {
        // The mouse goes to whatever lies below the hint.
        Message.Result = win::HTTRANSPARENT;
        return;
    }
    TCustomControl::Dispatch(Message);
}

} // namespace vcl

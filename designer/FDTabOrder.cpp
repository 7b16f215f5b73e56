// The tab-order mode: every windowed control of the form shows its TabOrder
// in a small badge, and clicking controls in turn numbers them 0, 1, 2, ...
// within their parent. The badges are painted over the controls, as the
// multi-select marks are, and painted again after the controls repaint.

#include <algorithm>
#include <string>

#include "designer/FDShared.h"
#include "designer/FDUndo.h"
#include "vcl/ControlCanvas.h"
#include "vcl/Font.h"
#include "vcl/WinControl.h"
#include "win/Paint.h"

namespace fd {

using namespace vcl;

namespace {

// The windowed controls below Parent that take a badge: shown, neither a
// grab handle nor protected or transparent.
void CollectNumbered(const TCustomFormDesigner& D, const TWinControl* Parent,
                     std::vector<TWinControl*>& Found) {
    for (int I = 0; I < Parent->ControlCount(); ++I) {
        auto* Win = dynamic_cast<TWinControl*>(Parent->Controls(I));
        if (Win == nullptr || dynamic_cast<TGrabHandle*>(Win) != nullptr || !Win->Showing() ||
            detail::IsGoing(Win) || D.IsProtected(Win) || D.IsTransparent(Win))
            continue;
        Found.push_back(Win);
        CollectNumbered(D, Win, Found);
    }
}

// The badge: the number in white on navy in the control's top-left corner.
void DrawBadge(TWinControl* Win) {
    TControlCanvas Canvas;
    Canvas.SetControl(Win);
    struct TUnbind {
        TControlCanvas& Canvas;
        ~TUnbind() { Canvas.SetControl(nullptr); }
    } Unbind{Canvas};
    const std::string Text = std::to_string(Win->TabOrder());
    Canvas.Font()->SetColor(clWhite);
    const int Width = Canvas.TextWidth(Text) + 4;
    const int Height = Canvas.TextHeight(Text) + 2;
    Canvas.Brush()->SetStyle(bsSolid);
    Canvas.Brush()->SetColor(clNavy);
    Canvas.FillRect({0, 0, Width, Height});
    Canvas.Brush()->SetStyle(bsClear);
    Canvas.TextOut(2, 1, Text);
}

} // namespace

void TCustomFormDesigner::SetTabOrderMode(bool Value) {
    if (Value == FTabOrderMode) return;
    if (Value && !FActive) return;
    FTabOrderMode = Value;
    FTabOrderNext.clear();
    TCustomForm* Form = GetParentForm();
    if (Value) {
        LeaveMouseAction();
        SetControl(nullptr);
        DrawTabOrderBadges();
    } else if (Form != nullptr && Form->HandleAllocated()) {
        // The badges go with a repaint of everything they were painted on,
        // left to the message loop: this also runs while the designer goes.
        win::RedrawWindow(Form->Handle(), nullptr, win::HRGN(),
                          win::RDW_INVALIDATE | win::RDW_ERASE | win::RDW_ALLCHILDREN);
    }
}

void TCustomFormDesigner::DrawTabOrderBadges() {
    TCustomForm* Form = GetParentForm();
    if (!FTabOrderMode || Form == nullptr) return;
    detail::PumpMessages(); // pending repaints first, or they would wipe the badges
    if (!FTabOrderMode) return;
    std::vector<TWinControl*> Numbered;
    CollectNumbered(*this, Form, Numbered);
    for (TWinControl* Win : Numbered)
        DrawBadge(Win);
}

void TCustomFormDesigner::TabOrderClick(win::MSG& Msg) {
    Msg.message = win::WM_NULL;
    auto* Win = dynamic_cast<TWinControl*>(FindTargetControl(Msg.hwnd, Msg.lParam));
    if (Win == nullptr || Win->Parent() == nullptr || IsProtected(Win) || IsTransparent(Win))
        return;
    // One step a click: each click is a whole action the user sees, and the
    // mode may be left any way (or never) without a step kept open.
    const TUndoScope UndoStep(*this, "Tab order");
    if (TFDUndoHistory* History = UndoStep.History()) History->WatchTabOrders(Win->Parent());
    const TWinControl* Parent = Win->Parent();
    auto It = std::find_if(FTabOrderNext.begin(), FTabOrderNext.end(),
                           [Parent](const auto& Entry) { return Entry.first == Parent; });
    if (It == FTabOrderNext.end()) It = FTabOrderNext.insert(FTabOrderNext.end(), {Parent, 0});
    Win->SetTabOrder(It->second);
    It->second = Win->TabOrder() + 1;
    DrawTabOrderBadges();
}

} // namespace fd

// Feedback of the mouse interaction that the designer core uses already:
// the multi-select marks, the move and size hint, the arrow cursor and the
// cancelling of a mouse action (its frames erased, nothing applied).

#include "designer/FDReparent.h"
#include "designer/FDShared.h"
#include "vcl/Application.h"
#include "vcl/ControlCanvas.h"
#include "vcl/Forms.h"
#include "vcl/HintWindow.h"
#include "vcl/Screen.h"
#include "win/Input.h"

namespace fd {

using namespace vcl;
using detail::PumpMessages;

void TCustomFormDesigner::DrawMultiSelect(TControl* TheControl) {
    // No marks on a grab handle, nor on a control that is being freed.
    if (dynamic_cast<TGrabHandle*>(TheControl) != nullptr || detail::IsGoing(TheControl)) return;
    TControlGuard Guard(TheControl);
    PumpMessages(); // pending repaints first, or they would wipe the marks
    if (TheControl == nullptr || !Guard.Alive() || detail::IsGoing(TheControl)) return;
    {
        TControlCanvas Canvas;
        Canvas.SetControl(TheControl);
        struct TUnbind {
            TControlCanvas& Canvas;
            ~TUnbind() { Canvas.SetControl(nullptr); }
        } Unbind{Canvas};
        Canvas.Brush()->SetStyle(bsSolid);
        Canvas.Brush()->SetColor(clGray);
        const win::RECT C = TheControl->ClientRect();
        const int G = FGrabSize;
        Canvas.FillRect({C.left, C.top, C.left + G, C.top + G});
        Canvas.FillRect({C.left, C.bottom - G, C.left + G, C.bottom});
        Canvas.FillRect({C.right - G, C.top, C.right, C.top + G});
        Canvas.FillRect({C.right - G, C.bottom - G, C.right, C.bottom});
    }
    PumpMessages();
}

void TCustomFormDesigner::ShowHint(const std::string& Text, THintMode Mode) {
    if (!FShowMoveSizeHint || FHintWindow == nullptr) return;
    win::RECT R = FHintWindow->CalcHintRect(255, Text);
    win::POINT Cursor;
    win::GetCursorPos(Cursor);
    const int Below = Mode == hmMove ? 18 : 8;
    R.left += Cursor.x;
    R.right += Cursor.x;
    R.top += Cursor.y + Below;
    R.bottom += Cursor.y + Below;
    FHintWindow->ActivateHint(R, Text);
}

void TCustomFormDesigner::HideHint() {
    if (FHintWindow != nullptr) FHintWindow->ReleaseHandle();
}

void TCustomFormDesigner::SetMoveSizeHint(bool Value) {
    if (Value == FShowMoveSizeHint) return;
    FShowMoveSizeHint = Value;
    if (!Value) HideHint();
}

void TCustomFormDesigner::SetArrowCursor() {
    if (vcl::Screen != nullptr) vcl::Screen->SetCursor(crArrow);
}

void TCustomFormDesigner::LeaveMouseAction() {
    if (!FActive || FMouseAction == maNone) return;
    // The state goes first: releasing the capture below must not cancel twice.
    const TMouseAction Action = FMouseAction;
    FMouseAction = maNone;
    FGrabPosition = gpNone;
    {
        // The pointer is let go also when erasing the feedback fails.
        const detail::TMouseRelease Release(*this);
        HideHint();
        if (Action == maDragging) {
            DrawDragRects();
            FGuideDrag.reset();
            if (FReparentDrag != nullptr) FReparentDrag->Finish();
            FReparentDrag.reset();
        } else
            DrawSelectRect();
    }
    if (FGrabHandles != nullptr) FGrabHandles->SetVisible(GetControl() != nullptr);
    if (TControl* Current = GetControl()) FDragRect = Current->BoundsRect();
}

} // namespace fd

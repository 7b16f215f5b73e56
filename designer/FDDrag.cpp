// Dragging the selection or a grab handle: XOR frames follow the cursor on
// device contexts borrowed for one call, the hint shows the position or the
// size, and the bounds are written once, at the drop. The cursor stays
// confined to the limit rectangle (the parent's client area unless
// OnMoveLimit says otherwise) while the form's window holds the capture.

#include <cstdlib>
#include <initializer_list>

#include "designer/FDReparent.h"
#include "designer/FDShared.h"
#include "designer/FDSmartGuides.h"
#include "designer/FDUndo.h"
#include "vcl/Application.h"
#include "vcl/Canvas.h"
#include "vcl/Forms.h"
#include "vcl/Screen.h"
#include "win/Input.h"
#include "win/Paint.h"
#include "win/Rects.h"

namespace fd {

using namespace vcl;
using detail::HintText;
using detail::LargestSize;
using detail::PumpMessages;

namespace {

// Value / Step rounded to the nearest integer, halves to the even neighbour, times Step.
int SnapDisplacement(int Value, int Step) {
    int Quotient = Value / Step;
    const int Twice = 2 * std::abs(Value % Step);
    if (Twice > Step || (Twice == Step && Quotient % 2 != 0)) Quotient += Value < 0 ? -1 : 1;
    return Quotient * Step;
}

// R changed by the displacement (Dx, Dy) as the grab handle at Position moves it.
win::RECT DraggedBounds(win::RECT R, TGrabPosition Position, int Dx, int Dy) {
    switch (Position) {
    case gpNone:
        win::OffsetRect(R, Dx, Dy);
        break;
    case gpLeftTop:
        R.left += Dx, R.top += Dy;
        break;
    case gpLeftMiddle:
        R.left += Dx;
        break;
    case gpLeftBottom:
        R.left += Dx, R.bottom += Dy;
        break;
    case gpMiddleTop:
        R.top += Dy;
        break;
    case gpMiddleBottom:
        R.bottom += Dy;
        break;
    case gpRightTop:
        R.right += Dx, R.top += Dy;
        break;
    case gpRightMiddle:
        R.right += Dx;
        break;
    case gpRightBottom:
        R.right += Dx, R.bottom += Dy;
        break;
    }
    return R;
}

// The selection may have changed under the drag (the application's doing):
// a locked control stays, and a control whose container is selected too
// goes with the container only.
bool MovesAtDrop(const TCustomFormDesigner& Designer, const TControl* C) {
    if (Designer.IsLocked(C)) return false;
    for (const TWinControl* P = C->Parent(); P != nullptr; P = P->Parent())
        if (Designer.ControlIndex(P) != -1) return false;
    return true;
}

} // namespace

win::POINT TCustomFormDesigner::GetControlsOrigin() const {
    const int Count = ControlCount();
    if (Count == 0) return {0, 0};
    if (Count == 1) return {GetControl()->Left(), GetControl()->Top()};
    win::POINT Origin{LargestSize, LargestSize};
    for (int I = 0; I < Count; ++I) {
        TControl* C = Controls(I);
        Origin.x = std::min(Origin.x, C->Left());
        Origin.y = std::min(Origin.y, C->Top());
    }
    return Origin;
}

namespace {
// Toggles the XOR frames of the selection on the primary control's parent, for
// each drag rectangle of the primary in DragRects: the other controls' frames
// are shifted as the primary's is. The frames go control by control, so the
// move of a frame (its old place, then its new one) touches its pixels while
// they are still in the cache; XOR does not depend on the order.
void ToggleDragFrames(TCustomFormDesigner& Designer, TCanvas& Canvas,
                      std::initializer_list<win::RECT> DragRects) {
    TControl* Primary = Designer.GetControl();
    if (Primary == nullptr || Designer.GetParentForm() == nullptr || Primary->Parent() == nullptr ||
        detail::IsGoing(Primary))
        return;
    const detail::TLentDc Dc(Canvas, Primary->Parent()->Handle(),
                             win::DCX_CACHE | win::DCX_CLIPSIBLINGS | win::DCX_PARENTCLIP);
    TPen* Pen = Canvas.Pen();
    Pen->SetStyle(psSolid);
    Pen->SetMode(pmXor);
    Pen->SetWidth(2);
    Pen->SetColor(clGray);
    Canvas.Brush()->SetStyle(bsClear);
    const win::RECT PrimaryBounds = Primary->BoundsRect();
    const int Count = Designer.ControlCount();
    for (int I = 0; I < Count; ++I) {
        const win::RECT Bounds = I > 0 ? Designer.Controls(I)->BoundsRect() : PrimaryBounds;
        for (const win::RECT& DragRect : DragRects) {
            win::RECT R = DragRect;
            if (I > 0) {
                R = Bounds;
                win::OffsetRect(R, DragRect.left - PrimaryBounds.left,
                                DragRect.top - PrimaryBounds.top);
            }
            Canvas.Rectangle(R.left + 1, R.top + 1, R.right, R.bottom);
        }
    }
}
} // namespace

void TCustomFormDesigner::DrawDragRects() {
    ToggleDragFrames(*this, *FDrawCanvas, {FDragRect});
    if (FGuideDrag != nullptr) FGuideDrag->Toggle();
}

void TCustomFormDesigner::StartDrag() {
    if (vcl::Screen != nullptr) vcl::Screen->SetCursor(GrabCursor(FGrabPosition));
    TControl* Primary = GetControl();
    if (Primary == nullptr) return;
    FDragRect = Primary->BoundsRect();
    AddControl(Primary);
    if (GetControl() != Primary || Primary->Parent() == nullptr) return;
    DrawDragRects();
    TWinControl* Parent = Primary->Parent();
    win::RECT Limit = Parent->ClientRect();
    {
        const detail::TUndoOnThrow Undo([this] {
            DrawDragRects();
            detail::EnableGrabs(*this);
        });
        FOnMoveLimit(this, Primary, Limit);
    }
    const win::POINT TopLeft = Parent->ClientToScreen({Limit.left, Limit.top});
    const win::POINT BottomRight = Parent->ClientToScreen({Limit.right, Limit.bottom});
    const win::RECT Clip{TopLeft.x, TopLeft.y, BottomRight.x, BottomRight.y};
    win::SetCapture(GetParentForm()->Handle());
    win::ClipCursor(&Clip);
    FGuideDrag = FSmartGuides ? std::make_shared<detail::TGuideDrag>(*this, Clip) : nullptr;
    FReparentDrag = FReparentByDrag && FGrabPosition == gpNone
                        ? std::make_shared<detail::TReparentDrag>(*this)
                        : nullptr;
}

void TCustomFormDesigner::DragMove() {
    TControl* Primary = GetControl();
    if (Primary == nullptr) return;
    win::POINT Cursor;
    win::GetCursorPos(Cursor);
    const int RawDx = Cursor.x - FDragStart.x;
    const int RawDy = Cursor.y - FDragStart.y;
    win::RECT R = DraggedBounds(Primary->BoundsRect(), FGrabPosition, RawDx, RawDy);
    if (FSnapToGrid) {
        const win::RECT Raw = R;
        R = FSnapToGridPoints ? guides::OnGridPoints(Raw, detail::EdgesOf(FGrabPosition), FGridStep)
                              : DraggedBounds(Primary->BoundsRect(), FGrabPosition,
                                              SnapDisplacement(RawDx, FGridStep),
                                              SnapDisplacement(RawDy, FGridStep));
        if (FGuideDrag != nullptr) R = FGuideDrag->Place(Raw, R, FDragStart, FGrabPosition);
    } else if (FGuideDrag != nullptr) {
        R = FGuideDrag->Place(R, R, FDragStart, FGrabPosition);
    }
    if (FReparentDrag != nullptr) FReparentDrag->Track(Cursor);
    if (R == FDragRect) return;
    HideHint();
    // The frames at FDragRect erased and drawn at R, in one pass.
    ToggleDragFrames(*this, *FDrawCanvas, {FDragRect, R});
    if (FGuideDrag != nullptr) FGuideDrag->Redraw();
    FDragRect = R;
    if (FGrabPosition != gpNone) {
        ShowHint(HintText(hmSize, {std::abs(win::RectWidth(R)), std::abs(win::RectHeight(R))}),
                 hmSize);
    } else {
        win::POINT Origin = GetControlsOrigin();
        Origin.x += FDragRect.left - Primary->Left();
        Origin.y += FDragRect.top - Primary->Top();
        ShowHint(HintText(hmMove, Origin), hmMove);
    }
}

void TCustomFormDesigner::Drop(win::MSG& Msg) {
    const TUndoScope UndoStep(*this, FGrabPosition == gpNone ? "Move" : "Size");
    FMouseAction = maNone;
    FGrabPosition = gpNone;
    DrawDragRects();
    FGuideDrag.reset();
    TWinControl* Target = FReparentDrag != nullptr ? FReparentDrag->Finish() : nullptr;
    FReparentDrag.reset();
    if (TFDUndoHistory* History = UndoStep.History(); History != nullptr && Target != nullptr) {
        std::vector<TControl*> Selection;
        for (int I = 0; I < ControlCount(); ++I)
            Selection.push_back(Controls(I));
        History->WatchPlaces(Selection);
    }
    // A handler's exception must never leave the pointer captured or confined.
    const detail::TMouseRelease Release(*this);
    TControl* Primary = GetControl();
    if (ControlCount() > 1) {
        const TMarksHold Hold(*this);
        const int Dx = FDragRect.left - Primary->Left();
        const int Dy = FDragRect.top - Primary->Top();
        const int Count = ControlCount();
        for (int I = 0; I < Count; ++I) {
            TControl* C = Controls(I);
            if (C == nullptr || !MovesAtDrop(*this, C)) continue;
            win::RECT R = C->BoundsRect();
            win::OffsetRect(R, Dx, Dy);
            if (R == C->BoundsRect()) continue;
            detail::SetDroppedBounds(C, R, Target);
            TControlGuard Guard(C);
            DrawMultiSelect(C);
            if (Guard.Alive()) FOnMoveSizeControl(this, C);
        }
    } else if (Primary != nullptr && MovesAtDrop(*this, Primary)) {
        win::RECT R = detail::NormalizeRect(FDragRect);
        detail::LimitSize(*this, Primary, R);
        TControlGuard Guard(Primary);
        if (R != Primary->BoundsRect()) {
            detail::SetDroppedBounds(Primary, R, Target);
            Primary->Repaint();
            PumpMessages();
            if (Guard.Alive()) FOnMoveSizeControl(this, Primary);
        }
        if (Guard.Alive()) FDragRect = Primary->BoundsRect();
    }
    PumpMessages();
    Msg.message = win::WM_NULL;
    if (FGrabHandles != nullptr) {
        if (FGrabHandles->FindHandle(Msg.hwnd) == gpNone) SetArrowCursor();
        detail::EnableGrabs(*this);
    } else {
        SetArrowCursor();
    }
    PumpMessages();
}

} // namespace fd

// Reparenting by drag. The target is the deepest container under the cursor
// inside the primary control's parent that accepts controls and takes part
// in the design: not selected (nor inside a selected control), not a grab
// handle, neither protected nor transparent.

#include "designer/FDReparent.h"

#include "designer/FDShared.h"
#include "vcl/WinControl.h"

namespace fd::detail {

using namespace vcl;

namespace {

bool InsideSelection(const TCustomFormDesigner& D, const TControl* C) {
    for (; C != nullptr; C = C->Parent())
        if (D.ControlIndex(C) != -1) return true;
    return false;
}

bool TakesControls(const TCustomFormDesigner& D, const TControl* C) {
    auto* Win = dynamic_cast<const TWinControl*>(C);
    return Win != nullptr && dynamic_cast<const TGrabHandle*>(C) == nullptr && Win->Visible() &&
           Win->ControlStyle().Contains(csAcceptsControls) && !D.IsProtected(Win) &&
           !D.IsTransparent(Win) && !InsideSelection(D, Win) && !IsGoing(Win);
}

// The deepest container below Home whose area holds the screen point.
TWinControl* ContainerAt(const TCustomFormDesigner& D, TWinControl* Home, const win::POINT& At) {
    TWinControl* Found = nullptr;
    TWinControl* Level = Home;
    while (Level != nullptr) {
        const win::POINT Pos = Level->ScreenToClient(At);
        TWinControl* Next = nullptr;
        // The topmost child first: the one the user sees under the cursor.
        for (int I = Level->ControlCount() - 1; I >= 0 && Next == nullptr; --I) {
            TControl* Child = Level->Controls(I);
            if (Child->Visible() && win::PtInRect(Child->BoundsRect(), Pos) &&
                TakesControls(D, Child))
                Next = static_cast<TWinControl*>(Child);
        }
        if (Next != nullptr) Found = Next;
        Level = Next;
    }
    return Found;
}

} // namespace

TReparentDrag::TReparentDrag(TCustomFormDesigner& Designer)
    : FDesigner(Designer), FHome(Designer.Control()->Parent()),
      FCanvas(std::make_unique<TCanvas>()) {}

TReparentDrag::~TReparentDrag() = default;

void TReparentDrag::Track(const win::POINT& Cursor) {
    TWinControl* Target = FHome != nullptr ? ContainerAt(FDesigner, FHome, Cursor) : nullptr;
    if (Target == FTarget && (FTargetGuard == nullptr || FTargetGuard->Alive())) return;
    ToggleHighlight();
    FTarget = Target;
    FTargetGuard = Target != nullptr ? std::make_unique<TControlGuard>(Target) : nullptr;
    ToggleHighlight();
}

TWinControl* TReparentDrag::Finish() {
    ToggleHighlight();
    TWinControl* Target = FTargetGuard != nullptr && FTargetGuard->Alive() ? FTarget : nullptr;
    FTarget = nullptr;
    FTargetGuard.reset();
    return Target;
}

void TReparentDrag::ToggleHighlight() {
    if (FTarget == nullptr || FTargetGuard == nullptr || !FTargetGuard->Alive() ||
        IsGoing(FTarget) || !FTarget->HandleAllocated())
        return;
    const TLentDc Dc(*FCanvas, FTarget->Handle(), win::DCX_CACHE);
    TPen* Pen = FCanvas->Pen();
    Pen->SetStyle(psSolid);
    Pen->SetMode(pmXor);
    Pen->SetWidth(2);
    Pen->SetColor(clBlue);
    FCanvas->Brush()->SetStyle(bsClear);
    const win::RECT R = FTarget->ClientRect();
    FCanvas->Rectangle(R.left + 1, R.top + 1, R.right, R.bottom);
}

void SetDroppedBounds(TControl* C, win::RECT R, TWinControl* Target) {
    TWinControl* Parent = C->Parent();
    if (Target == nullptr || Target == Parent || Parent == nullptr) {
        C->SetBoundsRect(R);
        return;
    }
    const win::POINT TopLeft = Target->ScreenToClient(Parent->ClientToScreen({R.left, R.top}));
    win::OffsetRect(R, TopLeft.x - R.left, TopLeft.y - R.top);
    C->SetParent(Target);
    C->SetBoundsRect(R);
}

} // namespace fd::detail

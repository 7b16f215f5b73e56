// The layout operations on the selection: AlignControls, SizeControls and
// AlignToGrid. The numbers come from FDAlignGeometry; this file prunes the
// selection, applies the new bounds one bound at a time, redraws and raises
// the events.

#include <vector>

#include "designer/FDAlignGeometry.h"
#include "designer/FDMain.h"
#include "designer/FDShared.h"
#include "designer/FDUndo.h"
#include "vcl/WinControl.h"

namespace fd {

using namespace vcl;

namespace {

// One axis of a control: its start and extent, and how each is written.
struct TAxis {
    int (TControl::*Start)() const;
    void (TControl::*SetStart)(int);
    int (TControl::*Extent)() const;
    void (TControl::*SetExtent)(int);
    int (TControl::*ParentExtent)() const;
};

constexpr TAxis Horizontal{&TControl::Left, &TControl::SetLeft, &TControl::Width,
                           &TControl::SetWidth, &TControl::ClientWidth};
constexpr TAxis Vertical{&TControl::Top, &TControl::SetTop, &TControl::Height, &TControl::SetHeight,
                         &TControl::ClientHeight};

} // namespace

// The unlocked selected controls, in selection order.
std::vector<TControl*> detail::UnlockedSelection(const TCustomFormDesigner& D) {
    std::vector<TControl*> Result;
    for (int I = 0; I < D.ControlCount(); ++I)
        if (TControl* C = D.Controls(I); C != nullptr && !D.IsLocked(C)) Result.push_back(C);
    return Result;
}

// Steps 1 to 3 of a group operation: active, something selected, and after
// pruning to unlocked controls of one parent still something left.
bool detail::PrepareGroup(TCustomFormDesigner& D) {
    if (!D.Active() || D.ControlCount() == 0) return false;
    D.CheckParent();
    return D.ControlCount() > 0;
}

namespace {
using detail::UnlockedSelection;

void AlignPass(TCustomFormDesigner& D, const TAxis& Axis, TAlignMode Mode) {
    if (Mode == amNoChange) return;
    const std::vector<TControl*> Group = UnlockedSelection(D);
    if (Group.empty()) return;
    int ParentExtent = 0;
    if (Mode == amWindowCenter) {
        // Centred in the client area, so a control on a form with a caption
        // and borders looks centred; without a parent there is no window.
        const TWinControl* Parent = D.Control() != nullptr ? D.Control()->Parent() : nullptr;
        if (Parent == nullptr) return;
        ParentExtent = (Parent->*Axis.ParentExtent)();
    } else if (D.ControlCount() < 2) {
        return;
    }
    std::vector<layout::TSpan> Spans;
    for (const TControl* C : Group)
        Spans.push_back({(C->*Axis.Start)(), (C->*Axis.Extent)()});
    const std::vector<int> Starts = layout::AlignAxis(Spans, Mode, ParentExtent);
    for (std::size_t I = 0; I < Group.size(); ++I)
        if (!D.IsLocked(Group[I])) (Group[I]->*Axis.SetStart)(Starts[I]);
}

void SizePass(TCustomFormDesigner& D, const TAxis& Axis, TSizeMode Mode, int Value) {
    if (Mode == smNoChange) return;
    const std::vector<TControl*> Group = UnlockedSelection(D);
    std::vector<int> Extents;
    for (const TControl* C : Group)
        Extents.push_back((C->*Axis.Extent)());
    const std::vector<int> NewExtents = layout::SizeAxis(Extents, Mode, Value);
    for (std::size_t I = 0; I < Group.size(); ++I)
        if (!D.IsLocked(Group[I])) (Group[I]->*Axis.SetExtent)(NewExtents[I]);
}

} // namespace

// Step 5: one control is repainted and its grab handles follow it; a group
// gets its multi-select marks again.
void detail::RedrawGroup(TCustomFormDesigner& D) {
    const int Count = D.ControlCount();
    if (Count == 1) {
        D.Control()->Repaint();
        if (TGrabHandles* Handles = D.GrabHandles()) Handles->Update(false);
    } else {
        for (int I = 0; I < Count; ++I)
            if (TControl* C = D.Controls(I)) D.DrawMultiSelect(C);
    }
}

// Step 6: every selected control, index 0 first (a handler may shrink the
// selection; the controls it took out are passed over).
void detail::NotifyMoveSize(TCustomFormDesigner& D) {
    if (!D.OnMoveSizeControl()) return;
    const int Count = D.ControlCount();
    for (int I = 0; I < Count; ++I)
        if (TControl* C = D.Controls(I)) D.OnMoveSizeControl()(&D, C);
}

using detail::NotifyMoveSize;
using detail::PrepareGroup;
using detail::RedrawGroup;

namespace {

// The name of an alignment's undo step, as a menu shows it.
const char* AlignName(TAlignMode HorMode, TAlignMode VerMode) {
    static const char* const Horizontal[] = {"",
                                             "Align left edges",
                                             "Align horizontal centers",
                                             "Align right edges",
                                             "Space equally horizontally",
                                             "Center horizontally in window"};
    static const char* const Vertical[] = {"",
                                           "Align tops",
                                           "Align vertical centers",
                                           "Align bottoms",
                                           "Space equally vertically",
                                           "Center vertically in window"};
    if (HorMode != amNoChange && VerMode != amNoChange) return "Align";
    return HorMode != amNoChange ? Horizontal[std::size_t(HorMode)]
                                 : Vertical[std::size_t(VerMode)];
}

} // namespace

void TCustomFormDesigner::AlignControls(TAlignMode HorMode, TAlignMode VerMode) {
    if (!PrepareGroup(*this)) return;
    const TUndoScope UndoStep(*this, AlignName(HorMode, VerMode));
    AlignPass(*this, Horizontal, HorMode);
    AlignPass(*this, Vertical, VerMode);
    RedrawGroup(*this);
    NotifyMoveSize(*this);
}

// Raises OnMoveSizeControl as AlignControls does: an application that follows
// the layout through that event must not miss a size.
void TCustomFormDesigner::SizeControls(TSizeMode WidthMode, int WidthValue, TSizeMode HeightMode,
                                       int HeightValue) {
    if (!PrepareGroup(*this)) return;
    const TUndoScope UndoStep(*this, "Size");
    SizePass(*this, Horizontal, WidthMode, WidthValue);
    SizePass(*this, Vertical, HeightMode, HeightValue);
    RedrawGroup(*this);
    NotifyMoveSize(*this);
}

void TCustomFormDesigner::AlignToGrid(TControl* TheControl) {
    if (!FActive || TheControl == nullptr) return;
    if (IsLocked(TheControl) || IsTransparent(TheControl) || IsProtected(TheControl)) return;
    const TUndoScope UndoStep(*this, "Align to grid");
    if (UndoStep.History() != nullptr) UndoStep.History()->WatchBounds(TheControl);
    TheControl->SetLeft(layout::SnapToGridLine(TheControl->Left(), FGridStep));
    TheControl->SetTop(layout::SnapToGridLine(TheControl->Top(), FGridStep));
    if (FGrabHandles != nullptr) FGrabHandles->Update(false);
    if (ControlCount() >= 2 && ControlIndex(TheControl) != -1) DrawMultiSelect(TheControl);
}

} // namespace fd

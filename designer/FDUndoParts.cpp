// The parts of undo steps. Bounds are written through SetBoundsRect and
// announced through OnMoveSizeControl, as the designer's own moves are;
// controls go out and come back through the class library's writer and the
// designer's reader, so they keep their names, properties, event bindings
// and the controls inside them, as a form stream keeps them.

#include "designer/FDUndoParts.h"

#include <algorithm>

#include "classes/Writer.h"
#include "designer/FDReader.h"
#include "rtl/Streams.h"
#include "vcl/Forms.h"

namespace fd::undo {

using namespace vcl;

namespace {

constexpr int WriterBufferSize = 2048;

std::string Bytes(TMemoryStream& Stream) {
    return {reinterpret_cast<const char*>(Stream.Memory()), std::size_t(Stream.Size())};
}

// The place of Control among the siblings of its kind (graphic controls
// stay below windowed ones), as SetChildOrder counts it.
int OrderAmongSiblings(const TControl* Control) {
    const TWinControl* Parent = Control->Parent();
    if (Parent == nullptr) return 0;
    const bool Windowed = dynamic_cast<const TWinControl*>(Control) != nullptr;
    int Order = 0;
    for (int I = 0; I < Parent->ControlCount(); ++I) {
        const TControl* Sibling = Parent->Controls(I);
        if (Sibling == Control) break;
        if ((dynamic_cast<const TWinControl*>(Sibling) != nullptr) == Windowed) ++Order;
    }
    return Order;
}

// Puts Control at Order among its siblings of its kind, the others keeping
// their order: it comes to the front, then those that were above its place.
void MoveToOrder(TControl* Control, int Order) {
    const TWinControl* Parent = Control->Parent();
    const bool Windowed = dynamic_cast<const TWinControl*>(Control) != nullptr;
    std::vector<TControl*> Above;
    int Seen = 0;
    for (int I = 0; I < Parent->ControlCount(); ++I) {
        TControl* Sibling = Parent->Controls(I);
        if (Sibling == Control || (dynamic_cast<TWinControl*>(Sibling) != nullptr) != Windowed)
            continue;
        if (Seen++ >= Order) Above.push_back(Sibling);
    }
    if (Above.empty()) return;
    Control->BringToFront();
    for (TControl* Sibling : Above)
        Sibling->BringToFront();
}

void RedrawSelection(TCustomFormDesigner& Designer) {
    if (Designer.ControlCount() == 1) {
        if (TGrabHandles* Handles = Designer.GrabHandles()) Handles->Update(false);
    } else {
        for (int I = 0; I < Designer.ControlCount(); ++I)
            if (TControl* C = Designer.Controls(I)) Designer.DrawMultiSelect(C);
    }
}

} // namespace

// --- Bounds ---

void TBoundsPart::Swap(TFDUndoHistory& History, TCustomFormDesigner& Designer) {
    std::vector<TControl*> Moved;
    for (TBoundsChange& Change : FChanges) {
        TControl* C = History.SlotControl(Change.Slot);
        if (C == nullptr || Designer.IsLocked(C)) continue;
        const win::RECT Present = C->BoundsRect();
        if (Present == Change.Other) continue;
        C->SetBoundsRect(Change.Other);
        Change.Other = Present;
        Moved.push_back(C);
    }
    RedrawSelection(Designer);
    // After every control moved: a handler sees the whole layout of the step.
    for (TControl* C : Moved) {
        TControlGuard Guard(C);
        if (Designer.OnMoveSizeControl()) Designer.OnMoveSizeControl()(&Designer, C);
    }
}

void TBoundsPart::Undo(TFDUndoHistory& History, TCustomFormDesigner& Designer) {
    Swap(History, Designer);
}

void TBoundsPart::Redo(TFDUndoHistory& History, TCustomFormDesigner& Designer) {
    Swap(History, Designer);
}

bool TBoundsPart::Needs(std::uint32_t Slot) const {
    return std::any_of(FChanges.begin(), FChanges.end(),
                       [Slot](const TBoundsChange& C) { return C.Slot == Slot; });
}

void TBoundsPart::AddTouched(std::vector<std::uint32_t>& Slots) const {
    for (const TBoundsChange& Change : FChanges)
        Slots.push_back(Change.Slot);
}

std::size_t TBoundsPart::MemoryUsed() const {
    return sizeof(*this) + FChanges.capacity() * sizeof(TBoundsChange);
}

bool TBoundsPart::CanMergeWith(const TBoundsPart& Later) const {
    if (Later.FChanges.size() != FChanges.size()) return false;
    for (std::size_t I = 0; I < FChanges.size(); ++I)
        if (FChanges[I].Slot != Later.FChanges[I].Slot) return false;
    return true;
}

// --- Presence ---

TPresencePart::TPresencePart(TFDUndoHistory& History, TCustomFormDesigner& Designer,
                             TControl* Control, bool Removal)
    : FSlot(History.SlotOf(Control)), FRemoval(Removal) {
    if (FRemoval) Keep(History, Designer);
}

// The control as it is now: its stream, its parent and its place.
void TPresencePart::Keep(TFDUndoHistory& History, TCustomFormDesigner& Designer) {
    TControl* Control = History.SlotControl(FSlot);
    TCustomForm* Form = Designer.GetParentForm();
    if (Control == nullptr || Form == nullptr) return;
    TMemoryStream Binary;
    {
        TWriter Writer(Binary, WriterBufferSize);
        Writer.SetRoot(Form);
        Writer.WriteSignature();
        Writer.WriteComponent(Control);
        Writer.FlushBuffer();
    }
    FStream = Bytes(Binary);
    FParentSlot = History.SlotOf(Control->Parent() != nullptr ? Control->Parent() : Form);
    FOrder = OrderAmongSiblings(Control);
}

void TPresencePart::TakeOut(TFDUndoHistory& History, TCustomFormDesigner& Designer) {
    TControl* Control = History.SlotControl(FSlot);
    if (Control == nullptr) return;
    Keep(History, Designer);
    // A selected control leaves the selection through the designer's free
    // notification (OnDeleteControl), as a cut control does.
    delete Control;
}

void TPresencePart::PutBack(TFDUndoHistory& History, TCustomFormDesigner& Designer) {
    TCustomForm* Form = Designer.GetParentForm();
    auto* Parent = dynamic_cast<TWinControl*>(History.SlotControl(FParentSlot));
    if (Form == nullptr || Parent == nullptr || FStream.empty() ||
        History.SlotControl(FSlot) != nullptr)
        return;
    // Read as a part of the form, the form its root: the handlers bind to the
    // form's methods again, and the form owns what is read.
    TStringStream Binary(FStream);
    TFDReader Reader(Binary, &Designer);
    TControl* Control = nullptr;
    Reader.ReadComponents(Form, Parent, [&Control](TComponent* Read) {
        if (Control == nullptr) Control = dynamic_cast<TControl*>(Read);
    });
    if (Control == nullptr) return;
    MoveToOrder(Control, FOrder);
    History.Rebind(FSlot, Control);
    History.RebindByName(); // the controls inside it
    FStream.clear();
    FStream.shrink_to_fit();
}

void TPresencePart::Undo(TFDUndoHistory& History, TCustomFormDesigner& Designer) {
    if (FRemoval)
        PutBack(History, Designer);
    else
        TakeOut(History, Designer);
}

void TPresencePart::Redo(TFDUndoHistory& History, TCustomFormDesigner& Designer) {
    if (FRemoval)
        TakeOut(History, Designer);
    else
        PutBack(History, Designer);
}

bool TPresencePart::Needs(std::uint32_t Slot) const {
    return Slot == FSlot || (!FStream.empty() && Slot == FParentSlot);
}

void TPresencePart::AddTouched(std::vector<std::uint32_t>& Slots) const {
    Slots.push_back(FSlot);
}

// --- The whole form ---

namespace {
std::string WriteWholeForm(TCustomForm* Form) {
    TMemoryStream Binary;
    TWriter Writer(Binary, WriterBufferSize);
    Writer.WriteRootComponent(Form);
    Writer.FlushBuffer();
    return Bytes(Binary);
}
} // namespace

TFormPart::TFormPart(TCustomFormDesigner& Designer) {
    if (TCustomForm* Form = Designer.GetParentForm()) FStream = WriteWholeForm(Form);
}

void TFormPart::Swap(TFDUndoHistory& History, TCustomFormDesigner& Designer) {
    TCustomForm* Form = Designer.GetParentForm();
    if (Form == nullptr || FStream.empty()) return;
    std::string Now = WriteWholeForm(Form);
    Designer.ClearForm();
    TStringStream Binary(FStream);
    TFDReader Reader(Binary, &Designer);
    Reader.ReadRootComponent(Form);
    FStream = std::move(Now);
    History.RebindByName();
}

} // namespace fd::undo

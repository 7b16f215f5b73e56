// The parts of undo steps. Bounds are written through SetBoundsRect and
// announced through OnMoveSizeControl, as the designer's own moves are;
// controls go out and come back through the class library's writer and the
// designer's reader, so they keep their names, properties, event bindings
// and the controls inside them, as a form stream keeps them.

#include "designer/FDUndoParts.h"

#include <algorithm>

#include "designer/FDReader.h"
#include "designer/FDWriting.h"
#include "rtl/Streams.h"
#include "vcl/Forms.h"

namespace fd::undo {

using namespace vcl;

namespace {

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
    std::vector<std::uint32_t> Moved;
    for (TBoundsChange& Change : FChanges) {
        TControl* C = History.SlotControl(Change.Slot);
        if (C == nullptr || Designer.IsLocked(C)) continue;
        const win::RECT Present = C->BoundsRect();
        if (Present == Change.Other) continue;
        C->SetBoundsRect(Change.Other);
        Change.Other = Present;
        Moved.push_back(Change.Slot);
    }
    RedrawSelection(Designer);
    // After every control moved: a handler sees the whole layout of the step.
    // Each is found again through its slot: a handler may free the ones to come.
    for (std::uint32_t Slot : Moved)
        if (TControl* C = History.SlotControl(Slot); C != nullptr && Designer.OnMoveSizeControl())
            Designer.OnMoveSizeControl()(&Designer, C);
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
    detail::WriteControlBinary(Designer, Form, Control, Binary);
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
std::string WriteWholeForm(const TCustomFormDesigner& Designer, TCustomForm* Form) {
    TMemoryStream Binary;
    detail::WriteFormBinary(Designer, Form, Binary);
    return Bytes(Binary);
}
} // namespace

TFormPart::TFormPart(TCustomFormDesigner& Designer) {
    if (TCustomForm* Form = Designer.GetParentForm()) FStream = WriteWholeForm(Designer, Form);
}

void TFormPart::Swap(TFDUndoHistory& History, TCustomFormDesigner& Designer) {
    TCustomForm* Form = Designer.GetParentForm();
    if (Form == nullptr || FStream.empty()) return;
    std::string Now = WriteWholeForm(Designer, Form);
    Designer.ClearForm();
    TStringStream Binary(FStream);
    TFDReader Reader(Binary, &Designer);
    Reader.ReadRootComponent(Form);
    FStream = std::move(Now);
    History.RebindByName();
}

// --- Restacked, reparented, renumbered ---

namespace {

bool IsGrabHandle(const TControl* C) {
    return dynamic_cast<const TGrabHandle*>(C) != nullptr;
}

// The children of Parent bottom first, the grab handles left out.
std::vector<TControl*> StackOf(const TWinControl* Parent) {
    std::vector<TControl*> Stack;
    for (int I = 0; I < Parent->ControlCount(); ++I)
        if (TControl* C = Parent->Controls(I); !IsGrabHandle(C)) Stack.push_back(C);
    return Stack;
}

// The windowed children of Parent in tab order, grab handles included.
std::vector<TWinControl*> TabListOf(const TWinControl* Parent) {
    std::vector<std::pair<int, TWinControl*>> Numbered;
    for (int I = 0; I < Parent->ControlCount(); ++I)
        if (auto* Win = dynamic_cast<TWinControl*>(Parent->Controls(I)))
            if (const int Order = Win->TabOrder(); Order >= 0) Numbered.emplace_back(Order, Win);
    std::sort(Numbered.begin(), Numbered.end(),
              [](const auto& A, const auto& B) { return A.first < B.first; });
    std::vector<TWinControl*> List;
    for (const auto& Entry : Numbered)
        List.push_back(Entry.second);
    return List;
}

std::vector<TControl*> TabsOf(const TWinControl* Parent) {
    std::vector<TControl*> Tabs;
    for (TWinControl* Win : TabListOf(Parent))
        if (!IsGrabHandle(Win)) Tabs.push_back(Win);
    return Tabs;
}

// The controls of the slots Children still inside Parent, in that order.
template <class T>
std::vector<T*> LiveChildren(const TFDUndoHistory& History, const TWinControl* Parent,
                             const std::vector<std::uint32_t>& Children) {
    std::vector<T*> Live;
    for (std::uint32_t Slot : Children)
        if (auto* C = dynamic_cast<T*>(History.SlotControl(Slot));
            C != nullptr && C->Parent() == Parent)
            Live.push_back(C);
    return Live;
}

// Each child brought to the front in turn, bottom first: each kind (windowed,
// graphic) is stacked on its own, so both come back in their own order.
void Restack(const TFDUndoHistory& History, const TWinControl* Parent,
             const std::vector<std::uint32_t>& Children) {
    const std::vector<TControl*> Wanted = LiveChildren<TControl>(History, Parent, Children);
    std::vector<TControl*> Present = StackOf(Parent);
    std::erase_if(Present, [&Wanted](const TControl* C) {
        return std::find(Wanted.begin(), Wanted.end(), C) == Wanted.end();
    });
    if (Present == Wanted) return;
    for (TControl* C : Wanted)
        C->BringToFront();
}

// The kept controls take the places in the tab list the kept ones hold now,
// in the kept order; the others (grab handles, controls added since) stay
// where they are. Numbered from the first place on, each control already
// ahead of the ones still to come, so each SetTabOrder lands where it says.
void Renumber(const TFDUndoHistory& History, const TWinControl* Parent,
              const std::vector<std::uint32_t>& Tabs) {
    const std::vector<TWinControl*> Wanted = LiveChildren<TWinControl>(History, Parent, Tabs);
    std::vector<TWinControl*> List = TabListOf(Parent);
    std::size_t Next = 0;
    for (TWinControl*& Win : List)
        if (std::find(Wanted.begin(), Wanted.end(), Win) != Wanted.end()) Win = Wanted[Next++];
    for (std::size_t I = 0; I < List.size(); ++I)
        if (List[I]->TabOrder() != int(I)) List[I]->SetTabOrder(int(I));
}

} // namespace

// --- Arrangement ---

void TArrangement::Add(TFDUndoHistory& History, const std::vector<TControl*>& Controls,
                       const std::vector<TWinControl*>& Parents) {
    auto AddStack = [&](TWinControl* Parent) {
        if (Parent == nullptr) return;
        const std::uint32_t Slot = History.SlotOf(Parent);
        for (const TStack& Stack : Stacks)
            if (Stack.ParentSlot == Slot) return;
        Stacks.push_back({Slot, History.SlotsOf(StackOf(Parent)), History.SlotsOf(TabsOf(Parent))});
    };
    for (TControl* C : Controls) {
        if (C == nullptr || C->Parent() == nullptr) continue;
        const std::uint32_t Slot = History.SlotOf(C);
        if (std::any_of(Places.begin(), Places.end(),
                        [Slot](const TPlace& P) { return P.Slot == Slot; }))
            continue;
        Places.push_back({Slot, History.SlotOf(C->Parent()), C->BoundsRect()});
        AddStack(C->Parent());
    }
    for (TWinControl* Parent : Parents)
        AddStack(Parent);
}

TArrangement TArrangement::Present(TFDUndoHistory& History) const {
    TArrangement Now{Places, Stacks};
    std::vector<TWinControl*> Parents;
    for (TPlace& Place : Now.Places) {
        TControl* C = History.SlotControl(Place.Slot);
        if (C == nullptr || C->Parent() == nullptr) continue; // never restored: kept as it was
        Place.ParentSlot = History.SlotOf(C->Parent());
        Place.Bounds = C->BoundsRect();
        Parents.push_back(C->Parent());
    }
    for (TStack& Stack : Now.Stacks)
        if (auto* Parent = dynamic_cast<TWinControl*>(History.SlotControl(Stack.ParentSlot))) {
            Stack.Children = History.SlotsOf(StackOf(Parent));
            Stack.Tabs = History.SlotsOf(TabsOf(Parent));
        }
    Now.Add(History, {}, Parents); // the stacks of the parents the controls went to
    return Now;
}

std::vector<std::uint32_t> TArrangement::Restore(TFDUndoHistory& History,
                                                 const TCustomFormDesigner& Designer) const {
    std::vector<std::uint32_t> Moved;
    for (const TPlace& Place : Places) {
        TControl* C = History.SlotControl(Place.Slot);
        auto* Parent = dynamic_cast<TWinControl*>(History.SlotControl(Place.ParentSlot));
        if (C == nullptr || Parent == nullptr || Designer.IsLocked(C)) continue;
        if (C->Parent() == Parent && C->BoundsRect() == Place.Bounds) continue;
        if (C->Parent() != Parent) C->SetParent(Parent);
        C->SetBoundsRect(Place.Bounds);
        Moved.push_back(Place.Slot);
    }
    for (const TStack& Stack : Stacks)
        if (auto* Parent = dynamic_cast<TWinControl*>(History.SlotControl(Stack.ParentSlot))) {
            Restack(History, Parent, Stack.Children);
            Renumber(History, Parent, Stack.Tabs);
        }
    return Moved;
}

std::size_t TArrangement::MemoryUsed() const {
    std::size_t Bytes = Places.capacity() * sizeof(TPlace) + Stacks.capacity() * sizeof(TStack);
    for (const TStack& Stack : Stacks)
        Bytes += (Stack.Children.capacity() + Stack.Tabs.capacity()) * sizeof(std::uint32_t);
    return Bytes;
}

void TArrangementPart::Swap(TFDUndoHistory& History, TCustomFormDesigner& Designer) {
    TArrangement Present = FOther.Present(History);
    const std::vector<std::uint32_t> Moved = FOther.Restore(History, Designer);
    FOther = std::move(Present);
    if (TGrabHandles* Handles = Designer.GrabHandles()) Handles->BringToFront();
    RedrawSelection(Designer);
    Designer.DrawTabOrderBadges();
    // After every control moved, found again through its slot: a handler may
    // free the ones still to come.
    for (std::uint32_t Slot : Moved)
        if (TControl* C = History.SlotControl(Slot); C != nullptr && Designer.OnMoveSizeControl())
            Designer.OnMoveSizeControl()(&Designer, C);
}

bool TArrangementPart::Needs(std::uint32_t Slot) const {
    for (const TArrangement::TPlace& Place : FOther.Places)
        if (Place.Slot == Slot || Place.ParentSlot == Slot) return true;
    for (const TArrangement::TStack& Stack : FOther.Stacks)
        if (Stack.ParentSlot == Slot) return true;
    return false;
}

void TArrangementPart::AddTouched(std::vector<std::uint32_t>& Slots) const {
    for (const TArrangement::TPlace& Place : FOther.Places)
        Slots.push_back(Place.Slot);
}

// --- The tab-order mode's numbering ---

void TNumberingPart::Undo(TFDUndoHistory& History, TCustomFormDesigner&) {
    if (auto* Parent = dynamic_cast<TWinControl*>(History.SlotControl(FParentSlot)))
        History.SetTabOrderNext(Parent, FBefore);
}

void TNumberingPart::Redo(TFDUndoHistory& History, TCustomFormDesigner&) {
    if (auto* Parent = dynamic_cast<TWinControl*>(History.SlotControl(FParentSlot)))
        History.SetTabOrderNext(Parent, FAfter);
}

} // namespace fd::undo

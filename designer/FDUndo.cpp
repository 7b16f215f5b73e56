// The undo history: its two stacks of steps, the step being recorded, the
// slots through which steps refer to controls, and the designer's hooks.

#include "designer/FDUndo.h"

#include <algorithm>
#include <utility>

#include "designer/FDUndoParts.h"
#include "vcl/Forms.h"
#include "win/Queue.h"

namespace fd {

using namespace vcl;
using undo::TStep;

TFDUndoHistory::TFDUndoHistory(TComponent* AOwner) : TComponent(AOwner) {}

// The designer holds a plain pointer back to its history, so it is cleared here and never outlives
// the object it points to.
TFDUndoHistory::~TFDUndoHistory() {
    if (FDesigner != nullptr) FDesigner->FUndoHistory = nullptr;
}

// Keeps the link one to one: this history first leaves its old designer, then the new designer's
// former history is detached, and only then are both pointers set. Each detached history loses its
// steps, since they describe the form of the designer it leaves. The free notification lets
// Notification drop the pointer when the designer goes first.
void TFDUndoHistory::SetDesigner(TCustomFormDesigner* Value) {
    if (Value == FDesigner) return;
    DetachDesigner();
    if (Value != nullptr) {
        if (Value->FUndoHistory != nullptr) Value->FUndoHistory->DetachDesigner();
        FDesigner = Value;
        Value->FUndoHistory = this;
        Value->FreeNotification(this);
    }
    Changed();
}

// Returns the history to its unattached state, including the nesting counts. A BeginAction or
// BeginUpdate still open at this point is thereby abandoned, and its later EndAction or EndUpdate
// finds a count of 0 and returns.
void TFDUndoHistory::DetachDesigner() {
    Clear();
    FOpen.reset();
    FActionDepth = 0;
    FUpdateCount = 0;
    if (FDesigner == nullptr) return;
    FDesigner->FUndoHistory = nullptr;
    FDesigner->RemoveFreeNotification(this);
    FDesigner = nullptr;
}

std::string TFDUndoHistory::UndoName() const {
    return FUndo.empty() ? std::string() : FUndo.back()->Name;
}

std::string TFDUndoHistory::RedoName() const {
    return FRedo.empty() ? std::string() : FRedo.back()->Name;
}

// Steps and watches name controls by slot number, so they have to go together with the slots: a
// number kept past this point would index an empty table or another control. The open step itself
// stays, emptied, so that an action under way can go on recording.
void TFDUndoHistory::Clear() {
    FUndo.clear();
    FRedo.clear();
    // The entries are null for controls already gone; the others must be released before the table
    // that lists them is emptied.
    for (TControl* C : FSlots)
        if (C != nullptr) C->RemoveFreeNotification(this);
    FSlots = {};
    FLeaving = {};
    FSlotIndex = {};
    FGoneNames = {};
    if (FOpen) FOpen->Parts.clear();
    FWatches.clear();
    FGroupWatches.clear();
    FPlaceWatch.reset();
    FNumberingWatches.clear();
    Changed();
}

void TFDUndoHistory::SetLimit(int Value) {
    FLimit = std::max(Value, 1);
    if (int(FUndo.size()) > FLimit) {
        // The oldest steps are at the front. With 5 steps and a limit of 2, the first 3 are erased
        // and the latest 2 stay.
        FUndo.erase(FUndo.begin(), FUndo.end() - FLimit);
        Changed();
    }
}

// Not while the history or the designed form goes: the menus a handler
// would grey may be gone already.
void TFDUndoHistory::Changed() {
    if (!FOnChange || ComponentState().Contains(csDestroying)) return;
    const TCustomForm* Form = FDesigner != nullptr ? FDesigner->GetParentForm() : nullptr;
    if (Form != nullptr && Form->ComponentState().Contains(csDestroying)) return;
    if (Owner() != nullptr && Owner()->ComponentState().Contains(csDestroying)) return;
    FOnChange(this);
}

// --- Recording ---

void TFDUndoHistory::BeginUpdate(const std::string& Name) {
    // The count goes up even when nothing is opened, so each BeginUpdate pairs with its EndUpdate.
    // Only the outermost call outside an undo or redo makes a step; inner names are ignored.
    if (FUpdateCount++ > 0 || FApplying > 0) return;
    FOpen = std::make_unique<TStep>();
    FOpen->Name = Name;
}

void TFDUndoHistory::EndUpdate() {
    if (FUpdateCount == 0) return;
    if (--FUpdateCount > 0 || FApplying > 0) return;
    // Bounds watched between the actions of the group become a part now, while the step is still
    // open to take it.
    FlushWatches(FGroupWatches);
    if (FActionDepth == 0 && FOpen) Push(std::move(FOpen));
    FOpen.reset();
    Changed();
}

// Opens the step of an outermost action, or joins the one a group has opened, and notes the
// present bounds of the watched controls. Nothing is compared until EndAction, so the caller may
// change the controls in any way in between. Nested calls only raise the depth, and their names,
// controls and merge keys are not used.
void TFDUndoHistory::BeginAction(const std::string& Name, const std::vector<TControl*>& Watched,
                                 std::uint32_t MergeKey) {
    if (FActionDepth++ > 0 || FApplying > 0 || FDesigner == nullptr) return;
    if (!FOpen) {
        FOpen = std::make_unique<TStep>();
        FOpen->Name = Name;
        FOpen->MergeKey = MergeKey;
    } else {
        FOpen->MergeKey = 0; // a group never merges
    }
    FWatches.clear();
    FPlaceWatch.reset();
    FNumberingWatches.clear();
    // Slots are made for all controls in one pass, so the FindSlot below succeeds for every entry
    // that is not null.
    MakeSlots(Watched);
    // A selection holds each control once.
    for (TControl* C : Watched)
        if (C != nullptr) FWatches.push_back({std::uint32_t(FindSlot(C)), C->BoundsRect()});
}

// Notes the bounds of a control before it is changed. Within an action the note is flushed by
// EndAction, otherwise by the EndUpdate of the group. A control already noted keeps its first
// bounds, so several changes in a row are undone to where the first one started.
void TFDUndoHistory::WatchBounds(TControl* Control) {
    if (Control == nullptr || FApplying > 0 || !FOpen) return;
    std::vector<TWatch>& Watches = FActionDepth > 0 ? FWatches : FGroupWatches;
    const std::uint32_t Slot = SlotOf(Control);
    for (const TWatch& W : Watches)
        if (W.Slot == Slot) return;
    Watches.push_back({Slot, Control->BoundsRect()});
}

// Turns the notes into one part holding only the controls that still exist and whose bounds differ
// from the noted ones. An action that moved nothing therefore adds no part, and a step left
// without parts is never pushed.
void TFDUndoHistory::FlushWatches(std::vector<TWatch>& Watches) {
    std::vector<undo::TBoundsChange> Changes;
    for (const TWatch& W : Watches)
        if (TControl* C = FSlots[W.Slot]; C != nullptr && C->BoundsRect() != W.Before)
            Changes.push_back({W.Slot, W.Before});
    Watches.clear();
    Changes.shrink_to_fit();
    if (!Changes.empty() && FOpen)
        FOpen->Parts.push_back(std::make_unique<undo::TBoundsPart>(std::move(Changes)));
}

void TFDUndoHistory::WatchPlaces(const std::vector<TControl*>& Controls) {
    if (!Recording()) return;
    if (!FPlaceWatch) FPlaceWatch = std::make_unique<undo::TArrangement>();
    FPlaceWatch->Add(*this, Controls, {});
}

// Notes the tab orders below Parent together with the number its next click would give. It must
// run before either changes, as TabOrderClick does by calling it ahead of adding the parent's
// entry: a first click then has -1 noted as the number before, and 1 after it if the control took
// number 0.
void TFDUndoHistory::WatchTabOrders(TWinControl* Parent) {
    if (Parent == nullptr || !Recording()) return;
    if (!FPlaceWatch) FPlaceWatch = std::make_unique<undo::TArrangement>();
    FPlaceWatch->Add(*this, {}, {Parent});
    const std::uint32_t Slot = SlotOf(Parent);
    for (const TNumberingWatch& W : FNumberingWatches)
        if (W.ParentSlot == Slot) return;
    FNumberingWatches.push_back({Slot, TabOrderNext(Parent)});
}

// A control whose place is watched has its bounds kept with it.
void TFDUndoHistory::FlushPlaceWatch() {
    // Both watches are moved out before the first return, so none is carried over into the next
    // action.
    const std::unique_ptr<undo::TArrangement> Before = std::move(FPlaceWatch);
    const std::vector<TNumberingWatch> Numbering = std::exchange(FNumberingWatches, {});
    if (!Before || !FOpen) return;
    // Without this the same control would be restored by two parts of one step, once with its
    // place and once by its bounds.
    std::erase_if(FWatches, [&Before](const TWatch& W) {
        return std::any_of(Before->Places.begin(), Before->Places.end(),
                           [&W](const auto& Place) { return Place.Slot == W.Slot; });
    });
    if (Before->Present(*this) == *Before) return;
    FOpen->Parts.push_back(std::make_unique<undo::TArrangementPart>(std::move(*Before)));
    for (const TNumberingWatch& W : Numbering) {
        const auto* Parent = dynamic_cast<TWinControl*>(FSlots[W.ParentSlot]);
        if (const int After = Parent != nullptr ? TabOrderNext(Parent) : W.Before;
            After != W.Before)
            FOpen->Parts.push_back(
                std::make_unique<undo::TNumberingPart>(W.ParentSlot, W.Before, After));
    }
}

// The number the next click within Parent gives, or -1 when no control of that parent has been
// clicked in this tab-order mode.
int TFDUndoHistory::TabOrderNext(const TWinControl* Parent) const {
    if (FDesigner == nullptr) return -1;
    for (const auto& [Numbered, Next] : FDesigner->FTabOrderNext)
        if (Numbered == Parent) return Next;
    return -1;
}

// Puts the click counter of Parent back when a step is applied. The old entry is removed first, so
// a parent has at most one; a negative Next leaves it with none, and the next click there starts
// from 0 again.
void TFDUndoHistory::SetTabOrderNext(const TWinControl* Parent, int Next) {
    if (FDesigner == nullptr || !FDesigner->FTabOrderMode) return;
    auto& Entries = FDesigner->FTabOrderNext;
    std::erase_if(Entries, [Parent](const auto& Entry) { return Entry.first == Parent; });
    if (Next >= 0) Entries.emplace_back(Parent, Next);
}

// Has to be called while the control still exists, since the part is made from it. Outside any
// action or group it opens and closes a "Delete" step of its own; otherwise the removal joins the
// open step.
void TFDUndoHistory::RecordRemoval(TControl* Control) {
    if (Control == nullptr || FApplying > 0 || FDesigner == nullptr) return;
    const bool Alone = FActionDepth == 0 && FUpdateCount == 0;
    if (Alone) BeginAction("Delete", {});
    FOpen->Parts.push_back(std::make_unique<undo::TPresencePart>(*this, *FDesigner, Control, true));
    // What goes with it is the history's own doing, not the application's.
    FLeaving.insert(SlotOf(Control));
    if (auto* Container = dynamic_cast<TWinControl*>(Control))
        for (int I = 0; I < Container->ControlCount(); ++I)
            if (const std::int64_t Slot = FindSlot(Container->Controls(I)); Slot >= 0)
                FLeaving.insert(std::uint32_t(Slot));
    if (Alone) EndAction();
}

void TFDUndoHistory::RecordAddition(TControl* Control) {
    if (Control == nullptr || FApplying > 0 || FDesigner == nullptr || !FOpen) return;
    FOpen->Parts.push_back(
        std::make_unique<undo::TPresencePart>(*this, *FDesigner, Control, false));
}

void TFDUndoHistory::RecordForm() {
    // A load's own ClearForm is part of the load.
    if (FApplying > 0 || FDesigner == nullptr || !FOpen || FActionDepth > 1) return;
    FOpen->Parts.push_back(std::make_unique<undo::TFormPart>(*FDesigner));
}

// Closes the outermost action: its watches become parts, and the step is merged into the top one,
// pushed, or dropped when empty. Inside a group the parts stay in the open step, which EndUpdate
// pushes later.
void TFDUndoHistory::EndAction() {
    if (FActionDepth == 0 || --FActionDepth > 0 || FApplying > 0 || !FOpen) return;
    // Places go before bounds, because this call takes the controls it covers out of FWatches.
    FlushPlaceWatch();
    FlushWatches(FWatches);
    if (FUpdateCount > 0) return;
    std::unique_ptr<TStep> Step = std::move(FOpen);
    if (Step->Parts.empty()) return;
    Step->Time = win::GetTickCount();
    if (!MergeIntoTop(*Step)) Push(std::move(Step));
    Changed();
}

// Lets a run of like actions be undone as one step. Both steps must have the same nonzero key,
// follow each other within FKeyMergeTime and consist of a single bounds part. With steps waiting
// to be redone there is no merging, as the new step has to go through Push, which clears them.
bool TFDUndoHistory::MergeIntoTop(TStep& Step) {
    if (Step.MergeKey == 0 || FUndo.empty() || !FRedo.empty()) return false;
    TStep& Top = *FUndo.back();
    if (Top.MergeKey != Step.MergeKey ||
        std::chrono::milliseconds(Step.Time - Top.Time) > FKeyMergeTime)
        return false;
    if (Top.Parts.size() != 1 || Step.Parts.size() != 1) return false;
    auto* Earlier = dynamic_cast<undo::TBoundsPart*>(Top.Parts[0].get());
    auto* Later = dynamic_cast<undo::TBoundsPart*>(Step.Parts[0].get());
    if (Earlier == nullptr || Later == nullptr || !Earlier->CanMergeWith(*Later)) return false;
    // The earlier part already holds the bounds from before the run, so the later step can be
    // dropped. A control moved from 10 to 11 and then to 12 goes back to 10 in one undo. The new
    // time lets the run go on as long as each step comes soon enough after the last.
    Top.Time = Step.Time;
    return true;
}

void TFDUndoHistory::Push(std::unique_ptr<TStep> Step) {
    if (Step->Parts.empty()) return;
    // The steps to redo start from a state that the new action has just changed, so they no longer
    // fit.
    FRedo.clear();
    FUndo.push_back(std::move(Step));
    if (int(FUndo.size()) > FLimit) FUndo.erase(FUndo.begin());
}

// --- Undo and redo ---

void TFDUndoHistory::Undo() {
    if (CanUndo()) Apply(true);
}

void TFDUndoHistory::Redo() {
    if (CanRedo()) Apply(false);
}

// Takes the top step off one stack, applies it and puts it on the other. The callers check that
// the stack is not empty.
void TFDUndoHistory::Apply(bool Undoing) {
    auto& From = Undoing ? FUndo : FRedo;
    auto& To = Undoing ? FRedo : FUndo;
    std::unique_ptr<TStep> Step = std::move(From.back());
    From.pop_back();
    Step->MergeKey = 0;            // a step taken back and made again grows no more
    FDesigner->LeaveMouseAction(); // a drag under way would drop on moved controls
    // While this is above 0 the recording methods return early, so the changes made by the parts
    // do not become new steps, and controls freed meanwhile keep their names for rebinding.
    ++FApplying;
    try {
        // Parts are undone last to first, because a later part may build on what an earlier one
        // made; redo runs them in the order they were recorded.
        if (Undoing)
            for (auto It = Step->Parts.rbegin(); It != Step->Parts.rend(); ++It)
                (*It)->Undo(*this, *FDesigner);
        else
            for (auto& Part : Step->Parts)
                Part->Redo(*this, *FDesigner);
    } catch (...) {
        // Half applied, the step can go neither way any more.
        --FApplying;
        Changed();
        throw;
    }
    --FApplying;
    SelectTouched(*Step);
    To.push_back(std::move(Step));
    Changed();
}

// Selects the controls the applied step touched, each once, leaving out those that no longer
// exist. A selection that already matches in content and order is left alone.
void TFDUndoHistory::SelectTouched(const TStep& Step) {
    std::vector<std::uint32_t> Slots;
    for (const auto& Part : Step.Parts)
        Part->AddTouched(Slots);
    std::vector<TControl*> Touched;
    for (std::uint32_t Slot : Slots)
        if (TControl* C = FSlots[Slot];
            C != nullptr && std::find(Touched.begin(), Touched.end(), C) == Touched.end())
            Touched.push_back(C);
    if (Touched.empty() || FDesigner == nullptr) return;
    bool Same = FDesigner->ControlCount() == int(Touched.size());
    for (std::size_t I = 0; Same && I < Touched.size(); ++I)
        Same = FDesigner->Controls(int(I)) == Touched[I];
    if (Same) return;
    // The first touched control ends up current, the others in their order.
    TControl* Last = Touched.back();
    if (FDesigner->Control() == Last)
        while (FDesigner->ControlCount() > 1)
            FDesigner->DeleteControl(FDesigner->Controls(1));
    // For touched controls A, B and C this sets C, then adds B and A.
    FDesigner->SetControl(Last);
    for (auto It = Touched.rbegin() + 1; It != Touched.rend(); ++It)
        FDesigner->AddControl(*It);
}

// --- Slots ---

std::uint32_t TFDUndoHistory::SlotOf(TControl* Control) {
    const auto Place = IndexPlace(Control);
    if (Place != FSlotIndex.end() && FSlots[*Place] == Control) return *Place;
    const auto Slot = std::uint32_t(FSlots.size());
    FSlots.push_back(Control);
    FSlotIndex.insert(Place, Slot);
    Control->FreeNotification(this);
    return Slot;
}

// The result runs parallel to Controls, so a control listed twice gives its slot twice. Entries
// must not be null: MakeSlots passes over them, and the -1 from FindSlot would become 4294967295.
std::vector<std::uint32_t> TFDUndoHistory::SlotsOf(const std::vector<TControl*>& Controls) {
    MakeSlots(Controls);
    std::vector<std::uint32_t> Slots;
    Slots.reserve(Controls.size());
    for (TControl* C : Controls)
        Slots.push_back(std::uint32_t(FindSlot(C)));
    return Slots;
}

// FSlotIndex lists the slots of existing controls sorted by address, so a control is found by
// binary search. The result is only where the control belongs; callers must check that the slot
// there really holds it.
std::vector<std::uint32_t>::iterator TFDUndoHistory::IndexPlace(const TComponent* Control) {
    return std::lower_bound(FSlotIndex.begin(), FSlotIndex.end(), Control,
                            [this](std::uint32_t Slot, const TComponent* C) {
                                return std::less<const TComponent*>()(FSlots[Slot], C);
                            });
}

std::int64_t TFDUndoHistory::FindSlot(const TComponent* Control) {
    const auto Place = IndexPlace(Control);
    return Place != FSlotIndex.end() && FSlots[*Place] == Control ? std::int64_t(*Place) : -1;
}

// Makes the missing slots in bulk: the new ones are appended as a second sorted run and merged
// once, instead of shifting the index for each control. For addresses 10 and 30 with 20 missing,
// the index reads 10, 30, 20 before the merge and 10, 20, 30 after it.
void TFDUndoHistory::MakeSlots(const std::vector<TControl*>& Controls) {
    const std::size_t Old = FSlotIndex.size();
    // Looked up before any is added: the new ones are not in order yet.
    std::vector<TControl*> Missing;
    for (TControl* C : Controls)
        if (C != nullptr && FindSlot(C) < 0) Missing.push_back(C);
    // Ordered as the index orders them: by their addresses as components.
    std::sort(Missing.begin(), Missing.end(), [](const TControl* A, const TControl* B) {
        return std::less<const TComponent*>()(A, B);
    });
    Missing.erase(std::unique(Missing.begin(), Missing.end()), Missing.end());
    if (Missing.empty()) return;
    for (TControl* C : Missing) { // in address order, as the index wants them
        FSlotIndex.push_back(std::uint32_t(FSlots.size()));
        FSlots.push_back(C);
        C->FreeNotification(this);
    }
    auto ByAddress = [this](std::uint32_t A, std::uint32_t B) {
        return std::less<const TComponent*>()(FSlots[A], FSlots[B]);
    };
    const auto Middle = FSlotIndex.begin() + std::ptrdiff_t(Old);
    std::inplace_merge(FSlotIndex.begin(), Middle, FSlotIndex.end(), ByAddress);
}

// Puts a newly made control into the slot of the one that went, so every step naming that slot
// refers to the new control without being changed.
void TFDUndoHistory::Rebind(std::uint32_t Slot, TControl* Control) {
    FSlots[Slot] = Control;
    FLeaving.erase(Slot);
    FGoneNames.erase(Slot);
    if (FindSlot(Control) < 0) FSlotIndex.insert(IndexPlace(Control), Slot);
    Control->FreeNotification(this);
}

// Finds controls that came back under the names kept for their slots. Unnamed ones cannot be found
// this way, and a control that already has a slot is passed over.
void TFDUndoHistory::RebindByName() {
    TCustomForm* Form = FDesigner != nullptr ? FDesigner->GetParentForm() : nullptr;
    if (Form == nullptr) return;
    // Matches are collected first because Rebind erases from FGoneNames, which must not happen
    // while the loop walks it.
    std::vector<std::pair<std::uint32_t, TControl*>> Found;
    for (const auto& [Slot, Name] : FGoneNames) {
        auto* C = Name.empty() ? nullptr : dynamic_cast<TControl*>(Form->FindComponent(Name));
        if (C != nullptr && FindSlot(C) < 0) Found.emplace_back(Slot, C);
    }
    for (const auto& [Slot, C] : Found)
        Rebind(Slot, C);
}

void TFDUndoHistory::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    if (Operation != opRemove) return;
    if (AComponent == FDesigner) {
        // Quietly: a designer goes with its form, and the application's menus with it.
        const vcl::TNotifyEvent Event = std::exchange(FOnChange, nullptr);
        // The pointer is cleared before Clear runs, so nothing below reaches into the designer
        // being destroyed.
        FDesigner = nullptr;
        FOpen.reset();
        FActionDepth = 0;
        FUpdateCount = 0;
        Clear();
        FOnChange = Event;
        return;
    }
    const auto Place = IndexPlace(AComponent);
    if (Place == FSlotIndex.end() || FSlots[*Place] != AComponent) return;
    const std::uint32_t Slot = *Place;
    // The index entry goes before the slot is emptied: the search reads addresses through FSlots,
    // and a null among them would break its order.
    FSlotIndex.erase(Place);
    FSlots[Slot] = nullptr;
    // A control that goes within an action, an undo or redo, or an announced removal may come
    // back, so its name is kept and the steps stay.
    if (FLeaving.erase(Slot) > 0 || FApplying > 0 || FActionDepth > 0) {
        FGoneNames[Slot] = AComponent->Name();
        return;
    }
    // Gone for good: a slot without a control or a name is never bound again.
    DropStepsNeeding(Slot);
    Changed();
}

// A step that needs the control cannot be applied, nor can any step beyond
// it on the same stack (each one needs the state the one before made).
void TFDUndoHistory::DropStepsNeeding(std::uint32_t Slot) {
    auto Needs = [Slot](const std::unique_ptr<TStep>& Step) {
        return std::any_of(Step->Parts.begin(), Step->Parts.end(),
                           [Slot](const auto& Part) { return Part->Needs(Slot); });
    };
    for (auto* Stack : {&FUndo, &FRedo}) {
        const auto Last = std::find_if(Stack->rbegin(), Stack->rend(), Needs);
        // The search runs from the top of the stack down, and base() points just above the step
        // found. With steps 0 to 4 of which 1 and 3 need the slot, 0 to 3 are erased and 4 stays.
        if (Last != Stack->rend()) Stack->erase(Stack->begin(), Last.base());
    }
    if (FOpen) {
        auto& Parts = FOpen->Parts;
        const auto Last = std::find_if(Parts.rbegin(), Parts.rend(),
                                       [Slot](const auto& Part) { return Part->Needs(Slot); });
        if (Last != Parts.rend()) Parts.erase(Parts.begin(), Last.base());
    }
}

// An estimate from the capacities held by the slots, the index, the kept names and both stacks,
// with each part adding its own size. The open step and the watches are not counted.
std::size_t TFDUndoHistory::MemoryUsed() const {
    std::size_t Bytes = FSlots.capacity() * sizeof(TControl*);
    // A node of the index holds its link, its key and its value; a bucket is a pointer.
    Bytes += FSlotIndex.capacity() * sizeof(std::uint32_t);
    for (const auto& [Slot, Name] : FGoneNames)
        Bytes += 64 + Name.capacity();
    for (const auto* Stack : {&FUndo, &FRedo})
        for (const auto& Step : *Stack) {
            Bytes += sizeof(TStep) + Step->Parts.capacity() * sizeof(void*);
            for (const auto& Part : Step->Parts)
                Bytes += Part->MemoryUsed();
        }
    return Bytes;
}

// --- The designer's side ---

void TCustomFormDesigner::SetUndoHistory(TFDUndoHistory* Value) {
    if (Value != nullptr)
        Value->SetDesigner(this);
    else if (FUndoHistory != nullptr)
        FUndoHistory->SetDesigner(nullptr);
}

namespace {
std::vector<TControl*> Selection(const TCustomFormDesigner& D) {
    std::vector<TControl*> Result;
    for (int I = 0; I < D.ControlCount(); ++I)
        Result.push_back(D.Controls(I));
    return Result;
}
} // namespace

// The selection is copied before the action starts, so its bounds are noted even if the action
// then changes what is selected. Without a history the scope does nothing.
TUndoScope::TUndoScope(TCustomFormDesigner& Designer, const char* Name, std::uint32_t MergeKey)
    : FDesigner(Designer), FHistory(Designer.UndoHistory()) {
    if (FHistory != nullptr) FHistory->BeginAction(Name, Selection(Designer), MergeKey);
}

TUndoScope::~TUndoScope() {
    // A history detached or freed during the action records nothing more.
    if (FHistory == nullptr || FDesigner.UndoHistory() != FHistory) return;
    // An exception leaving a destructor would end the program, so it is stopped here.
    try {
        FHistory->EndAction();
    } catch (...) {
        // Nothing is recorded when even that fails; the action itself stands.
    }
}

} // namespace fd

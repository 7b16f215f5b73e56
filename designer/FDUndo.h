#pragma once
// Unit FDUndo: the undo history an application may attach to a designer.
//
// Without a history the designer records nothing and behaves as it always
// did. With one, each user action (a drop, into a container too, a key move
// or size, a layout operation, a restack, a tab-order click, cut, paste, a
// load, ClearForm) becomes one step that Undo takes back and Redo makes
// again, raising the designer's events as the action did and selecting the
// controls it touched. The application groups its own
// changes into one step with BeginUpdate/EndUpdate (or TFDUndoGroup), and
// records controls it frees itself through RecordRemoval.
//
// Controls are referred to through slots: a control freed by a recorded
// action or by the history leaves its name behind, so that once read back
// (an undone cut, an undone load) its slot finds it again. A control the application frees outside
// the history makes the steps that need it, and those that need them, drop out.

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "classes/Component.h"
#include "designer/FDMain.h"

namespace fd {

namespace undo {
class TPart;
struct TArrangement;
struct TStep;
} // namespace undo

class TFDUndoHistory : public vcl::TComponent {
    FD_CLASS(TFDUndoHistory, vcl::TComponent)
public:
    explicit TFDUndoHistory(vcl::TComponent* AOwner);
    ~TFDUndoHistory() override;

    // Attaches the history to Value (detaching it from its former designer);
    // the history starts empty.
    TCustomFormDesigner* Designer() const { return FDesigner; }
    void SetDesigner(TCustomFormDesigner* Value);

    bool CanUndo() const { return !FUndo.empty() && Idle(); }
    bool CanRedo() const { return !FRedo.empty() && Idle(); }
    // The name of the action the next Undo or Redo takes back ("" when none).
    std::string UndoName() const;
    std::string RedoName() const;
    int UndoCount() const { return int(FUndo.size()); }
    int RedoCount() const { return int(FRedo.size()); }
    // Nothing when there is nothing to undo (or redo), or inside an update.
    void Undo();
    void Redo();
    void Clear();

    // The most steps kept (at least 1); the oldest go first.
    int Limit() const { return FLimit; }
    void SetLimit(int Value);
    // Key moves and sizes of the same key within this time of each other are one step.
    std::chrono::milliseconds KeyMergeTime() const { return FKeyMergeTime; }
    void SetKeyMergeTime(std::chrono::milliseconds Value) { FKeyMergeTime = Value; }

    // Everything recorded between the outermost BeginUpdate and its EndUpdate
    // is one step, named by that BeginUpdate.
    void BeginUpdate(const std::string& Name);
    void EndUpdate();
    // Records that the application is about to free Control (and what is
    // inside it): undo reads it back into its parent at its place. Call it
    // inside an update, right before the control is freed.
    void RecordRemoval(vcl::TControl* Control);

    // Raised whenever CanUndo, CanRedo or the names may have changed.
    const vcl::TNotifyEvent& OnChange() const { return FOnChange; }
    void SetOnChange(vcl::TNotifyEvent Value) { FOnChange = std::move(Value); }

    // --- What the designer's actions call (through TUndoScope) ---
    // Bounds recorded at BeginAction and compared at EndAction; a key action
    // passes its MergeKey (0 never merges).
    void BeginAction(const std::string& Name, const std::vector<vcl::TControl*>& Watched,
                     std::uint32_t MergeKey = 0);
    // Inside an action, or inside an update for the application's own moves
    // (call it before the move): compared at the end of the action or update.
    void WatchBounds(vcl::TControl* Control);
    void RecordAddition(vcl::TControl* Control);
    // Inside an action, before it restacks or reparents Controls: their
    // parents and bounds, and the stacking and tab order of their parents'
    // children, are compared at the end of the action (their bounds are then
    // no longer watched apart).
    void WatchPlaces(const std::vector<vcl::TControl*>& Controls);
    // Inside an action, before it renumbers the children of Parent in the
    // tab order: their order, and the tab-order mode's next number there,
    // are compared at the end of the action.
    void WatchTabOrders(vcl::TWinControl* Parent);
    // The whole form is kept before a load or ClearForm: its undo reads it back.
    void RecordForm();
    void EndAction();

    // The bytes the steps hold (for the benchmarks).
    std::size_t MemoryUsed() const;

    // --- For the parts of a step ---
    std::uint32_t SlotOf(vcl::TControl* Control);
    // The slots of Controls, the new ones made at once.
    std::vector<std::uint32_t> SlotsOf(const std::vector<vcl::TControl*>& Controls);
    vcl::TControl* SlotControl(std::uint32_t Slot) const { return FSlots[Slot]; }
    // The tab-order mode's next number in Parent (-1 when none); set only
    // while the mode is on, -1 forgetting it.
    int TabOrderNext(const vcl::TWinControl* Parent) const;
    void SetTabOrderNext(const vcl::TWinControl* Parent, int Next);
    // A control read back takes its slot again.
    void Rebind(std::uint32_t Slot, vcl::TControl* Control);
    // After a whole form was read back: empty slots find their controls by name.
    void RebindByName();

protected:
    void Notification(vcl::TComponent* AComponent, vcl::TOperation Operation) override;

private:
    struct TWatch {
        std::uint32_t Slot;
        win::RECT Before;
    };
    bool Idle() const { return FUpdateCount == 0 && FApplying == 0 && FActionDepth == 0; }
    void Push(std::unique_ptr<undo::TStep> Step);
    bool MergeIntoTop(undo::TStep& Step);
    void Apply(bool Undoing);
    void SelectTouched(const undo::TStep& Step);
    void DropStepsNeeding(std::uint32_t Slot);
    void Changed();
    void DetachDesigner();

    TCustomFormDesigner* FDesigner = nullptr;
    std::vector<std::unique_ptr<undo::TStep>> FUndo; // oldest first
    std::vector<std::unique_ptr<undo::TStep>> FRedo; // next redo last
    std::unique_ptr<undo::TStep> FOpen;              // the step being recorded
    int FUpdateCount = 0;
    int FActionDepth = 0;
    int FApplying = 0;
    int FLimit = 100;
    std::chrono::milliseconds FKeyMergeTime{1000};
    std::vector<TWatch> FWatches;      // the bounds of the action being recorded
    std::vector<TWatch> FGroupWatches; // those the application watches in an update
    void FlushWatches(std::vector<TWatch>& Watches);
    // The places and orders before the action being recorded, and the
    // tab-order mode's next numbers of the parents it renumbers.
    std::unique_ptr<undo::TArrangement> FPlaceWatch;
    struct TNumberingWatch {
        std::uint32_t ParentSlot;
        int Before;
    };
    std::vector<TNumberingWatch> FNumberingWatches;
    bool Recording() const { return FApplying == 0 && FActionDepth > 0 && FOpen != nullptr; }
    void FlushPlaceWatch();
    // The control of each slot, null while it is out of the form. The slots
    // of controls recorded as going (their free is the history's business).
    std::vector<vcl::TControl*> FSlots;
    std::unordered_set<std::uint32_t> FLeaving;
    // The slots of the live controls, ordered by the controls' addresses: four
    // bytes a control, where a hash map would take ten times that.
    std::vector<std::uint32_t> FSlotIndex;
    // The place in FSlotIndex where Control is or would go.
    std::vector<std::uint32_t>::iterator IndexPlace(const vcl::TComponent* Control);
    // The slot of Control when it has one, else -1.
    std::int64_t FindSlot(const vcl::TComponent* Control);
    // Gives every control of Controls a slot, sorting the new ones in at once.
    void MakeSlots(const std::vector<vcl::TControl*>& Controls);
    // The names of the controls the history's own actions freed, by slot:
    // what they are found again by once read back.
    std::unordered_map<std::uint32_t, std::string> FGoneNames;
    vcl::TNotifyEvent FOnChange;
};

// Records one designer action into the designer's history; nothing at all
// when no history is attached.
class TUndoScope {
public:
    TUndoScope(TCustomFormDesigner& Designer, const char* Name, std::uint32_t MergeKey = 0);
    ~TUndoScope();
    TUndoScope(const TUndoScope&) = delete;
    TUndoScope& operator=(const TUndoScope&) = delete;

    TFDUndoHistory* History() const { return FHistory; }

private:
    TCustomFormDesigner& FDesigner;
    TFDUndoHistory* FHistory;
};

// BeginUpdate ... EndUpdate of a history for one scope (none: nothing).
class TFDUndoGroup {
public:
    TFDUndoGroup(TFDUndoHistory* History, const std::string& Name) : FHistory(History) {
        if (FHistory != nullptr) FHistory->BeginUpdate(Name);
    }
    ~TFDUndoGroup() {
        if (FHistory != nullptr) FHistory->EndUpdate();
    }
    TFDUndoGroup(const TFDUndoGroup&) = delete;
    TFDUndoGroup& operator=(const TFDUndoGroup&) = delete;

private:
    TFDUndoHistory* FHistory;
};

} // namespace fd

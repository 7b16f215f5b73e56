#pragma once
// The parts an undo step is made of: bounds changed, a control taken out of
// or put into the form, the whole form replaced, and controls restacked,
// reparented or renumbered in the tab order. Each part can take
// itself back (Undo) and make itself again (Redo); a step applies its parts
// in reverse for Undo and in order for Redo.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "designer/FDUndo.h"
#include "win/WinTypes.h"

namespace fd::undo {

class TPart {
public:
    virtual ~TPart() = default;
    virtual void Undo(TFDUndoHistory& History, TCustomFormDesigner& Designer) = 0;
    virtual void Redo(TFDUndoHistory& History, TCustomFormDesigner& Designer) = 0;
    // The part cannot be applied without the control of Slot as it is now.
    virtual bool Needs(std::uint32_t Slot) const = 0;
    // The slots of the controls to select after the part was applied.
    virtual void AddTouched(std::vector<std::uint32_t>& Slots) const = 0;
    virtual std::size_t MemoryUsed() const = 0;
};

// The bounds a control had before the step (while it is done) or after it
// (while it is undone): each application swaps them with the present ones.
struct TBoundsChange {
    std::uint32_t Slot;
    win::RECT Other;
};

// New bounds of some controls; locked controls are passed over.
class TBoundsPart : public TPart {
public:
    explicit TBoundsPart(std::vector<TBoundsChange> Changes) : FChanges(std::move(Changes)) {}
    void Undo(TFDUndoHistory& History, TCustomFormDesigner& Designer) override;
    void Redo(TFDUndoHistory& History, TCustomFormDesigner& Designer) override;
    bool Needs(std::uint32_t Slot) const override;
    void AddTouched(std::vector<std::uint32_t>& Slots) const override;
    std::size_t MemoryUsed() const override;
    // A later press of the same key on the same controls: the bounds before
    // the run stay, those after it are the present ones.
    bool CanMergeWith(const TBoundsPart& Later) const;

private:
    void Swap(TFDUndoHistory& History, TCustomFormDesigner& Designer);
    std::vector<TBoundsChange> FChanges;
};

// A control taken out of the form (Removal) or put into it. While the control
// is out, the part keeps it as a binary form stream with its parent and its
// place among its siblings.
class TPresencePart : public TPart {
public:
    TPresencePart(TFDUndoHistory& History, TCustomFormDesigner& Designer, vcl::TControl* Control,
                  bool Removal);
    void Undo(TFDUndoHistory& History, TCustomFormDesigner& Designer) override;
    void Redo(TFDUndoHistory& History, TCustomFormDesigner& Designer) override;
    bool Needs(std::uint32_t Slot) const override;
    void AddTouched(std::vector<std::uint32_t>& Slots) const override;
    std::size_t MemoryUsed() const override { return sizeof(*this) + FStream.capacity(); }

private:
    void Keep(TFDUndoHistory& History, TCustomFormDesigner& Designer);
    void TakeOut(TFDUndoHistory& History, TCustomFormDesigner& Designer);
    void PutBack(TFDUndoHistory& History, TCustomFormDesigner& Designer);
    std::uint32_t FSlot;
    std::uint32_t FParentSlot = 0;
    int FOrder = 0;
    bool FRemoval;
    std::string FStream;
};

// The whole form as it was (Undo) or as it became (Redo): each application
// swaps the form's present state with the one kept.
class TFormPart : public TPart {
public:
    explicit TFormPart(TCustomFormDesigner& Designer);
    void Undo(TFDUndoHistory& History, TCustomFormDesigner& Designer) override {
        Swap(History, Designer);
    }
    void Redo(TFDUndoHistory& History, TCustomFormDesigner& Designer) override {
        Swap(History, Designer);
    }
    bool Needs(std::uint32_t) const override { return false; }
    void AddTouched(std::vector<std::uint32_t>&) const override {}
    std::size_t MemoryUsed() const override { return sizeof(*this) + FStream.capacity(); }

private:
    void Swap(TFDUndoHistory& History, TCustomFormDesigner& Designer);
    std::string FStream;
};

// Where some controls are: their parents and bounds, and for each parent
// concerned the stacking order of its children (bottom first) and the tab
// order of its windowed ones, grab handles left out of both.
struct TArrangement {
    struct TPlace {
        std::uint32_t Slot;
        std::uint32_t ParentSlot;
        win::RECT Bounds;
        bool operator==(const TPlace&) const = default;
    };
    struct TStack {
        std::uint32_t ParentSlot;
        std::vector<std::uint32_t> Children;
        std::vector<std::uint32_t> Tabs;
        bool operator==(const TStack&) const = default;
    };
    std::vector<TPlace> Places;
    std::vector<TStack> Stacks;
    bool operator==(const TArrangement&) const = default;

    // Keeps the places of Controls and the stacks of their parents and of
    // Parents, as they are now; those kept already stay as they were.
    void Add(TFDUndoHistory& History, const std::vector<vcl::TControl*>& Controls,
             const std::vector<vcl::TWinControl*>& Parents);
    // The same controls and parents as they are now, with the stacks of the
    // parents the controls have now.
    TArrangement Present(TFDUndoHistory& History) const;
    // Puts the controls back in their places and restacks the parents; the
    // slots of the controls that changed parent or bounds. Controls gone and
    // locked ones are passed over.
    std::vector<std::uint32_t> Restore(TFDUndoHistory& History,
                                       const TCustomFormDesigner& Designer) const;
    std::size_t MemoryUsed() const;
};

// Controls moved to another parent, another place in their stack or in the
// tab order.
class TArrangementPart : public TPart {
public:
    explicit TArrangementPart(TArrangement Other) : FOther(std::move(Other)) {}
    void Undo(TFDUndoHistory& History, TCustomFormDesigner& Designer) override {
        Swap(History, Designer);
    }
    void Redo(TFDUndoHistory& History, TCustomFormDesigner& Designer) override {
        Swap(History, Designer);
    }
    bool Needs(std::uint32_t Slot) const override;
    // The controls placed (none for a tab order: its mode keeps the selection empty).
    void AddTouched(std::vector<std::uint32_t>& Slots) const override;
    std::size_t MemoryUsed() const override { return sizeof(*this) + FOther.MemoryUsed(); }

private:
    void Swap(TFDUndoHistory& History, TCustomFormDesigner& Designer);
    TArrangement FOther;
};

// The number the tab-order mode gives the next control clicked in a parent,
// before and after the click (-1: the parent was not clicked yet), so that an
// undone click's number is the next one given. Only while the mode is on.
class TNumberingPart : public TPart {
public:
    TNumberingPart(std::uint32_t ParentSlot, int Before, int After)
        : FParentSlot(ParentSlot), FBefore(Before), FAfter(After) {}
    void Undo(TFDUndoHistory& History, TCustomFormDesigner&) override;
    void Redo(TFDUndoHistory& History, TCustomFormDesigner&) override;
    // The step's arrangement part needs the parent already.
    bool Needs(std::uint32_t) const override { return false; }
    void AddTouched(std::vector<std::uint32_t>&) const override {}
    std::size_t MemoryUsed() const override { return sizeof(*this); }

private:
    std::uint32_t FParentSlot;
    int FBefore;
    int FAfter;
};

struct TStep {
    std::string Name;
    std::vector<std::unique_ptr<TPart>> Parts;
    // Key actions: the key and its modifiers, and when the step last grew.
    std::uint32_t MergeKey = 0;
    win::DWORD Time = 0; // the window system's clock, so tests can set it
};

} // namespace fd::undo

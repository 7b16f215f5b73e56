#pragma once
// The parts an undo step is made of: bounds changed, a control taken out of
// or put into the form, and the whole form replaced. Each part can take
// itself back (Undo) and make itself again (Redo); a step applies its parts
// in reverse for Undo and in order for Redo.

#include <cstdint>
#include <memory>
#include <string>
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

struct TStep {
    std::string Name;
    std::vector<std::unique_ptr<TPart>> Parts;
    // Key actions: the key and its modifiers, and when the step last grew.
    std::uint32_t MergeKey = 0;
    win::DWORD Time = 0; // the window system's clock, so tests can set it
};

} // namespace fd::undo

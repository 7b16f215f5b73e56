#pragma once
// The part of an owner that knows which of its components to notify (the
// class library's own; included by the component model only).
//
// A form owns thousands of controls that do nothing when told of another's
// coming or going; telling each of them cost O(N) for every control made or
// freed. The owner keeps the others, in the order of its list, and visits
// only those.

#include "classes/Component.h"
#include "rtl/TwoEndedVector.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vcl {

// Owned components that hear one kind of notification, in the owner's order
// (by their order keys).
struct TListenerList {
    TTwoEndedVector<TComponent*> Items;
    // Positions in Items of the notification loops running over them: each
    // keeps pointing at the component it is at when others come or go.
    std::vector<std::size_t*> Cursors;

    // Where a component of that key is or would go.
    std::size_t Position(std::uint64_t Key) const;
    void Add(TComponent* Component);
    void Drop(TComponent* Component);
};

struct TComponent::TListeners {
    TListenerList Removals;
    TListenerList Insertions; // each of them is among Removals too
    // Components whose type is yet to be checked against the class that last
    // told what it hears (one without FD_CLASS of its own may hear more).
    std::vector<TComponent*> Unverified;
};

// The size a component was allocated with by its operator new, or 0 when it
// was not (a member, a variable); Object is the TComponent being made.
std::uint32_t TakeAllocatedSize(const void* Object) noexcept;
void NoteAllocation(void* Storage, std::size_t Size) noexcept;
// The storage of a component whose constructor never ran.
void ForgetAllocation(void* Storage) noexcept;

} // namespace vcl

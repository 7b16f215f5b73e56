/*
 * Queues the components to tell Loaded and the reference fixups while a root is read, then gives
 * them back first in, first out. Both adders pass their components through Watch, so that
 * Notification hears of a freed one and blanks its waiting entries, which the Take methods skip.
 * Release returns the tracker to its empty state.
 */
#include "classes/FilerTracking.h"

#include <algorithm>

namespace vcl {

void TReadTracker::Watch(TComponent* Component) {
    if (Component == nullptr || !FWatchedSet.insert(Component).second) return;
    FWatched.push_back(Component);
    FreeNotification(Component);
}

void TReadTracker::AddLoaded(TComponent* Component) {
    Watch(Component);
    if (FLoadedSet.insert(Component).second) FLoaded.push_back(Component);
}

void TReadTracker::AddFixup(TFixup Fixup) {
    Watch(Fixup.Component);
    Watch(Fixup.LookupRoot);
    FFixups.push_back(std::move(Fixup));
}

bool TReadTracker::TakeLoaded(TComponent*& Component) {
    while (FNextLoaded < FLoaded.size()) {
        Component = FLoaded[FNextLoaded++];
        if (Component != nullptr) return true;
    }
    return false;
}

bool TReadTracker::TakeFixup(TFixup& Fixup) {
    while (FNextFixup < FFixups.size()) {
        TFixup& Next = FFixups[FNextFixup++];
        if (Next.Component == nullptr) continue;
        Fixup = std::move(Next);
        return true;
    }
    return false;
}

void TReadTracker::Release() {
    RemoveFreeNotifications();
    FWatched.clear();
    FWatchedSet.clear();
    FLoaded.clear();
    FLoadedSet.clear();
    FNextLoaded = 0;
    FFixups.clear();
    FNextFixup = 0;
}

void TReadTracker::Notification(TComponent* AComponent, TOperation Operation) {
    inherited::Notification(AComponent, Operation);
    // Erasing from the set doubles as the test for a watched component, so others leave before the
    // linear scans below.
    if (Operation != opRemove || FWatchedSet.erase(AComponent) == 0) return;
    std::erase(FWatched, AComponent);
    // Only entries not yet taken need clearing. Forgetting the address in the set lets a new
    // component allocated there be added again.
    if (FLoadedSet.erase(AComponent) != 0)
        std::replace(FLoaded.begin() + std::ptrdiff_t(FNextLoaded), FLoaded.end(), AComponent,
                     static_cast<TComponent*>(nullptr));
    // Losing the LookupRoot also nulls Component, the one field TakeFixup tests.
    for (std::size_t I = FNextFixup; I < FFixups.size(); ++I)
        if (FFixups[I].Component == AComponent || FFixups[I].LookupRoot == AComponent)
            FFixups[I].Component = nullptr;
}

} // namespace vcl

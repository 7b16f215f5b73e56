#include "classes/FilerTracking.h"

#include <algorithm>

namespace vcl {

void TReadTracker::Watch(TComponent* Component) {
    if (Component == nullptr || std::find(FWatched.begin(), FWatched.end(), Component) != FWatched.end()) return;
    FWatched.push_back(Component);
    FreeNotification(Component);
}

void TReadTracker::AddLoaded(TComponent* Component) {
    Watch(Component);
    if (std::find(FLoaded.begin(), FLoaded.end(), Component) == FLoaded.end()) FLoaded.push_back(Component);
}

void TReadTracker::AddFixup(TFixup Fixup) {
    Watch(Fixup.Component);
    Watch(Fixup.LookupRoot);
    FFixups.push_back(std::move(Fixup));
}

bool TReadTracker::TakeLoaded(TComponent*& Component) {
    if (FLoaded.empty()) return false;
    Component = FLoaded.front();
    FLoaded.erase(FLoaded.begin());
    return true;
}

bool TReadTracker::TakeFixup(TFixup& Fixup) {
    if (FFixups.empty()) return false;
    Fixup = std::move(FFixups.front());
    FFixups.erase(FFixups.begin());
    return true;
}

void TReadTracker::Release() {
    for (TComponent* Component : FWatched) RemoveFreeNotification(Component);
    FWatched.clear();
    FLoaded.clear();
    FFixups.clear();
}

void TReadTracker::Notification(TComponent* AComponent, TOperation Operation) {
    inherited::Notification(AComponent, Operation);
    if (Operation != opRemove) return;
    std::erase(FWatched, AComponent);
    std::erase(FLoaded, AComponent);
    std::erase_if(FFixups, [&](const TFixup& F) { return F.Component == AComponent || F.LookupRoot == AComponent; });
}

} // namespace vcl

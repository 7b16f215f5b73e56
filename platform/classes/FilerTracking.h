#pragma once
// What a reader remembers until the whole root is read: the components to
// tell Loaded, and the component references to fix up by name. A component
// freed meanwhile (a Loaded override or an error handler may free one) leaves
// both lists through its free notification, so nothing here can dangle.

#include "classes/Component.h"

#include <string>
#include <unordered_set>
#include <vector>

namespace vcl {

class TPropInfo;

class TReadTracker : public TComponent {
    FD_CLASS(TReadTracker, TComponent)
public:
    // A reference property of Instance (Component itself or one of its
    // sub-objects) that names a component relative to LookupRoot.
    struct TFixup {
        TComponent* Component;
        TPersistent* Instance;
        const TPropInfo* Prop;
        std::string Name;
        TComponent* LookupRoot;
    };

    TReadTracker() : TComponent(nullptr) {}

    // Watches Component from now on, so the lists forget it when it is freed.
    void Watch(TComponent* Component);
    // Adds Component to the components to tell Loaded (once).
    void AddLoaded(TComponent* Component);
    void AddFixup(TFixup Fixup);

    // Takes the first of the lists' entries out; false when there is none.
    bool TakeLoaded(TComponent*& Component);
    bool TakeFixup(TFixup& Fixup);
    const std::vector<TComponent*>& Watched() const { return FWatched; }

    // Stops watching everything (before the tracker goes, so the watched
    // components are not told).
    void Release();

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    // A form being read has thousands of components: the lists are taken from
    // the front by position, and a freed component's entries are cleared in
    // place (null) rather than erased.
    std::vector<TComponent*> FWatched;
    std::unordered_set<TComponent*> FWatchedSet;
    std::vector<TComponent*> FLoaded;
    std::unordered_set<TComponent*> FLoadedSet;
    std::size_t FNextLoaded = 0;
    std::vector<TFixup> FFixups;
    std::size_t FNextFixup = 0;
};

} // namespace vcl

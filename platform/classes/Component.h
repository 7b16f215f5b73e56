#pragma once
// TComponent: ownership, names and notification.
//
// An owner frees what it owns (last to first). A component is freed with delete;
// one without an owner belongs to whoever created it (std::unique_ptr at the call
// site). Freeing a component first tells the components that asked for free
// notification, then frees what it owns, then leaves its owner, whose
// Notification(opRemove) reaches every component the owner owns; all of this
// happens while the object is still whole (its ClassType is still its own), so a
// listener may look at what kind of component is going.
//
// The one difference from the class library: the constructor inserts the new
// component into its owner, and C++ runs that before the descendant's own
// constructor, so the opInsert notification for a component created with an
// owner sees it as a plain TComponent (without a name, as ever).

#include "classes/Persistent.h"
#include "rtl/Sets.h"
#include "rtl/TwoEndedVector.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace vcl {

enum class TOperation : std::uint8_t { opInsert, opRemove };
using enum TOperation;

enum class TComponentStateItem : std::uint8_t {
    csLoading,
    csReading,
    csWriting,
    csDestroying,
    csDesigning,
    csAncestor,
    csUpdating,
    csFixups,
    csFreeNotification,
    csInline,
    csDesignInstance
};
using enum TComponentStateItem;
using TComponentState = TSet<TComponentStateItem>;

enum class TComponentStyleItem : std::uint8_t {
    csInheritable,
    csCheckPropAvail,
    csSubComponent,
    csTransient
};
using enum TComponentStyleItem;
using TComponentStyle = TSet<TComponentStyleItem>;

class TComponent;

// Reports the exception being handled (it is called inside a catch); the
// application sets it. A free notification that raises while a component is
// freed goes here instead of out of the delete; without a handler it is dropped.
extern void (*ApplicationHandleException)(TObject* Sender);
using TGetChildProc = std::function<void(TComponent* Child)>;

class TComponent : public TPersistent {
    FD_CLASS(TComponent, TPersistent)
public:
    explicit TComponent(TComponent* AOwner);
    ~TComponent() override;

    // delete runs the notifications and frees the owned components before any
    // destructor, while the object's dynamic type is intact.
    void operator delete(TComponent* Component, std::destroying_delete_t);
    // The global allocation, declared here so that new and delete of a
    // component pair up for the compiler; the plain delete only frees the
    // storage of a component whose constructor threw.
    static void* operator new(std::size_t Size);
    static void operator delete(void* Storage);

    TComponent* Owner() const { return FOwner; }
    int ComponentCount() const { return int(FComponents.size()); }
    // Raises EListError for an index out of range.
    TComponent* Components(int Index) const;
    int ComponentIndex() const;
    void SetComponentIndex(int Value);

    // Takes AComponent from its former owner, if any. Raises EComponentError
    // when this owner already has a component of that name.
    void InsertComponent(TComponent* AComponent);
    void RemoveComponent(TComponent* AComponent);
    // The owned component of that name, without regard to case; null for "".
    TComponent* FindComponent(std::string_view AName) const;
    void DestroyComponents();

    const std::string& Name() const { return FName; }
    virtual void SetName(const std::string& NewName);
    std::int32_t Tag() const { return FTag; }
    void SetTag(std::int32_t Value) { FTag = Value; }
    // The design position of a non-visual component: Left in the low and Top in
    // the high 16 bits.
    std::int32_t DesignInfo() const { return FDesignInfo; }
    void SetDesignInfo(std::int32_t Value) { FDesignInfo = Value; }

    TComponentState ComponentState() const { return FComponentState; }
    TComponentStyle ComponentStyle() const { return FComponentStyle; }
    void SetSubComponent(bool IsSubComponent);
    // Marks this component, and with SetChildren what it owns, as being designed.
    void SetDesigning(bool Value, bool SetChildren = true);

    // Asks to be told (Notification opRemove) when AComponent is freed, and tells
    // AComponent when this one is freed. For references across owners.
    void FreeNotification(TComponent* AComponent);
    void RemoveFreeNotification(TComponent* AComponent);
    // Drops every free-notification link of this component at once, telling
    // no one (a helper that watched many components while it worked). A
    // partner that holds this one (a control's popup menu) and relies on the
    // link is then no longer told when this one goes.
    void RemoveFreeNotifications();

    // Filer hooks.
    virtual void GetChildren(const TGetChildProc& Proc, TComponent* Root);
    virtual bool HasParent() const;
    virtual TComponent* GetParentComponent() const;

    std::string GetNamePath() const override;

    static void DeclarePublished(TClassBuilder<TComponent>& c);
    // See Notification: the base passes notifications on to what it owns and
    // drops the links of a component that goes.
    using NotificationOnlyForLinks = TComponent;

protected:
    // Called on every component the owner owns when a component is inserted into
    // or removed from the owner, and for free notifications. The base forwards
    // the call to the components this one owns; overrides call inherited first.
    //
    // A form announces each insertion and removal to everything it owns, which
    // for large forms is most of the time spent making, reading and freeing
    // their controls. A class whose own override does nothing with opInsert
    // says so in its declaration:
    //     using NotificationIgnoresInsertions = TMyClass;
    // and one whose override acts only when told that a component it holds a
    // free-notification link with is removed (a control's popup menu) says:
    //     using NotificationOnlyForLinks = TMyClass;
    // An owner then leaves such components out while they own nothing (and,
    // for the second, while they hold no link): a linked partner that is freed
    // tells them directly. A descendant with an override of its own hears
    // everything again unless it says the same. FD_CLASS tells a component,
    // as each of its classes begins its construction, what that class hears
    // (while a base's constructor runs, the base's Notification is the one
    // called); a class without FD_CLASS of its own is found by its type at the
    // owner's next notification and hears everything. (Not found: such a class
    // without members of its own, whose ancestors' constructors make the same
    // owner notify: give it FD_CLASS.)
    virtual void Notification(TComponent* AComponent, TOperation Operation);

    // Raises EComponentError when NewName clashes with another owned component.
    virtual void ValidateRename(TComponent* AComponent, const std::string& CurName,
                                const std::string& NewName);
    virtual void Loaded();
    // A read that failed leaves the component without Loaded: it is no longer
    // loading, and what it put off until Loaded must be made good (never raises).
    virtual void LoadingAbandoned() noexcept;
    void Loading();
    virtual void Updating();
    virtual void Updated();
    void SetAncestor(bool Value);
    void SetInline(bool Value);

    virtual TComponent* GetChildOwner();
    virtual TComponent* GetChildParent();
    virtual void SetParentComponent(TComponent* Value);
    virtual void SetChildOrder(TComponent* Child, int Order);

    TPersistent* GetOwner() const override;

    friend class TReader;
    friend class TWriter;
    friend class TFiler;
    friend class TMetaClass;

    // Runs first when a component is freed, while it is whole and still owns
    // everything: an override does its part (a form raises OnDestroy) and
    // calls inherited, which tells the free-notification partners, frees what
    // the component owns and takes it out of its owner. Runs once.
    virtual void BeforeDestruction();
    // Marks this component and everything it owns as being destroyed.
    void Destroying();

private:
    friend void ClassifyComponentLevel(TComponent* Component, const std::type_info& Level,
                                       std::size_t LevelSize, TNotificationHearing Hearing);
    friend struct TListenerList;
    struct TListeners;

    void ChangeName(const std::string& NewName);
    void SetReference(bool Enable);
    void Insert(TComponent* AComponent);
    void Remove(TComponent* AComponent);
    void NotifyOwned(TComponent* AComponent, TOperation Operation);
    static void Unlink(TComponent* From, TComponent* Partner);
    void IndexName(TComponent* AComponent) const; // drops the index on a shared name
    void UnindexName(TComponent* AComponent);

    // Who hears what (see ComponentListeners.cpp).
    void ClassifyLevel(const std::type_info& Level, std::size_t LevelSize,
                       TNotificationHearing Hearing);
    bool HearsRemovals() const {
        return FLevelHearsRemovals || !FComponents.empty() || !FFreeNotifies.empty();
    }
    bool HearsInsertions() const { return FLevelHearsInsertions || !FComponents.empty(); }
    // Tells the owner whether it must visit this one, after a change of it.
    void UpdateHearingInOwner();
    void List(TComponent* AComponent);
    void Unlist(TComponent* AComponent);
    void SetListed(TComponent* AComponent, bool Removals, bool Insertions);
    void AwaitVerification(TComponent* AComponent);
    void StopVerifying(TComponent* AComponent);
    void VerifyLevels();
    void KeyInserted(std::size_t Index);
    void RenumberKeys();

    TComponent* FOwner = nullptr;
    std::string FName;
    std::int32_t FTag = 0;
    std::int32_t FDesignInfo = 0;
    TTwoEndedVector<TComponent*> FComponents;
    // The owned components that may act on a notification, and their state
    // (made with the first owned component).
    std::unique_ptr<TListeners> FListeners;
    std::vector<TComponent*> FFreeNotifies;
    // The owned components by name in lower case, for owners of many (a form
    // being read checks every new name against all it owns). Absent while
    // there are few, or while two of them share a name.
    mutable std::unique_ptr<std::unordered_map<std::string, TComponent*>> FNameIndex;
    // This component's place in its owner's list: increasing along it.
    std::uint64_t FOrderKey = 0;
    // The class that last told what it hears, and whether it is the whole
    // object (its size is what was allocated; unknown without new).
    const std::type_info* FLevel = nullptr;
    std::uint32_t FAllocatedSize = 0;
    bool FLevelWhole = false;
    bool FLevelHearsInsertions = true;
    bool FLevelHearsRemovals = true;
    // In the owner's lists: heard for removals, for insertions, and waiting
    // for its type to be checked against FLevel.
    bool FListedForRemovals = false;
    bool FListedForInsertions = false;
    bool FAwaitingVerification = false;
    bool FNotified = false;
    TComponentState FComponentState;
    TComponentStyle FComponentStyle{csInheritable};
};

} // namespace vcl

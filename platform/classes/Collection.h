#pragma once
// TCollection and TCollectionItem: an owned list of items of one class, as a
// collection property streams it (Panels = < item ... end >).
//
//   class TStatusPanel : public TCollectionItem {
//       FD_CLASS(TStatusPanel, TCollectionItem)
//   public:
//       explicit TStatusPanel(TCollection* Collection) : TCollectionItem(Collection) {}
//   };
//   TCollection Panels(ItemClassOf<TStatusPanel>(), this);
//   Panels.Add();
//
// The collection owns its items: deleting an item takes it out of its
// collection, and the collection deletes what is left when it goes.

#include "classes/Persistent.h"

#include <string>
#include <type_traits>
#include <vector>

namespace vcl {

class TCollection;

class TCollectionItem : public TPersistent {
    FD_CLASS(TCollectionItem, TPersistent)
public:
    explicit TCollectionItem(TCollection* Collection);
    ~TCollectionItem() override;

    TCollection* Collection() const { return FCollection; }
    // Moves the item to another collection (null: none, and then nobody owns it).
    void SetCollection(TCollection* Value);
    // The item's place in its collection; -1 without one.
    int Index() const;
    void SetIndex(int Value);
    // A number unique in the collection, kept when items move.
    int ID() const { return FID; }
    virtual std::string DisplayName() const;
    std::string GetNamePath() const override;

protected:
    TPersistent* GetOwner() const override;
    // Tells the collection that this item (or, with AllItems, every item) changed.
    void Changed(bool AllItems);

private:
    friend class TCollection;
    TCollection* FCollection = nullptr;
    int FID = 0;
};

// The class of a collection's items and how to make one.
struct TCollectionItemClass {
    TClass Class = nullptr;
    TCollectionItem* (*Create)(TCollection* Collection) = nullptr;
};

template <class TItem>
requires std::is_base_of_v<TCollectionItem, TItem> TCollectionItemClass ItemClassOf() {
    return {TItem::StaticClass(),
            [](TCollection* Collection) -> TCollectionItem* { return new TItem(Collection); }};
}

class TCollection : public TPersistent {
    FD_CLASS(TCollection, TPersistent)
public:
    // Raises EInvalidOperation for an item class that cannot be made.
    explicit TCollection(TCollectionItemClass ItemClass, TPersistent* Owner = nullptr);
    ~TCollection() override;

    TCollectionItemClass ItemClass() const { return FItemClass; }
    TPersistent* Owner() const { return FOwner; }
    int Count() const { return int(FItems.size()); }
    // Raises EListError for an index out of range.
    TCollectionItem* Items(int Index) const;
    void SetItems(int Index, TCollectionItem* Value);

    TCollectionItem* Add();
    TCollectionItem* Insert(int Index);
    void Delete(int Index);
    void Clear();
    TCollectionItem* FindItemID(int ID) const;

    // Nested; the last EndUpdate tells Update(nullptr).
    void BeginUpdate();
    void EndUpdate();
    int UpdateCount() const { return FUpdateCount; }

    // Copies the items of another collection (each new item assigned from its
    // counterpart); anything else goes to the inherited Assign.
    void Assign(TPersistent* Source) override;
    std::string GetNamePath() const override;

protected:
    TPersistent* GetOwner() const override { return FOwner; }
    // An item changed (null: the collection as a whole).
    virtual void Update(TCollectionItem* Item);
    void Changed();

private:
    friend class TCollectionItem;
    void InsertItem(TCollectionItem* Item);
    void RemoveItem(TCollectionItem* Item);
    void CheckIndex(int Index) const;

    TCollectionItemClass FItemClass;
    TPersistent* FOwner;
    std::vector<TCollectionItem*> FItems;
    int FNextID = 0;
    int FUpdateCount = 0;
};

} // namespace vcl

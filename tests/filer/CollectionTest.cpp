// TCollection and TCollectionItem: ownership, order, identity and Assign.

#include "FilerTestClasses.h"

#include <gtest/gtest.h>

namespace filertest {
namespace {

TStatusPanel* PanelAt(TCollection& Panels, int Index) {
    return dynamic_cast<TStatusPanel*>(Panels.Items(Index));
}

TEST(CollectionTest, ItemsAreAddedOwnedMovedAndDeleted) {
    TCollection Panels(ItemClassOf<TStatusPanel>());
    EXPECT_EQ(Panels.ItemClass().Class, TStatusPanel::StaticClass());
    auto* A = dynamic_cast<TStatusPanel*>(Panels.Add());
    auto* B = dynamic_cast<TStatusPanel*>(Panels.Add());
    // Inserting at 0 pushes the others back: the order is now C, A, B.
    auto* C = dynamic_cast<TStatusPanel*>(Panels.Insert(0));
    ASSERT_NE(A, nullptr);
    EXPECT_EQ(Panels.Count(), 3);
    EXPECT_EQ(C->Index(), 0);
    EXPECT_EQ(A->Index(), 1);
    EXPECT_EQ(A->Collection(), &Panels);
    EXPECT_NE(A->ID(), B->ID());
    EXPECT_EQ(Panels.FindItemID(B->ID()), B);

    // Gives B, C, A; without C it is B, A, and Delete(0) then removes B, so that A is left at
    // index 0 and 1 is out of range.
    B->SetIndex(0);
    EXPECT_EQ(Panels.Items(0), B);
    delete C; // an item leaves its collection when it goes
    EXPECT_EQ(Panels.Count(), 2);
    Panels.Delete(0);
    EXPECT_EQ(Panels.Items(0), A);
    EXPECT_THROW(Panels.Items(1), EListError);
    EXPECT_THROW(Panels.Delete(-1), EListError);

    TCollection Other(ItemClassOf<TStatusPanel>());
    // Moving an item takes it out of the old collection and into the new one in a single call.
    A->SetCollection(&Other);
    EXPECT_EQ(Panels.Count(), 0);
    EXPECT_EQ(Other.Items(0), A);
}

TEST(CollectionTest, AssignCopiesTheItemsAndOwnerIsKept) {
    TStatusBar Bar(nullptr);
    EXPECT_EQ(Bar.Panels()->Owner(), &Bar);
    TCollection Source(ItemClassOf<TStatusPanel>());
    // The comma operator adds the item first and then yields 0 as the index to fetch.
    PanelAt(Source, (Source.Add(), 0))->FText = "one";
    Source.Add();
    Bar.Panels()->Add();
    Bar.SetPanels(&Source);
    ASSERT_EQ(Bar.Panels()->Count(), 2);
    EXPECT_EQ(PanelAt(*Bar.Panels(), 0)->FText, "one");
    // The bar has items of its own with the same content, not the source's pointers.
    EXPECT_NE(Bar.Panels()->Items(0), Source.Items(0));
    Bar.Panels()->Clear();
    EXPECT_EQ(Bar.Panels()->Count(), 0);
    TFont Font;
    EXPECT_THROW(Bar.Panels()->Assign(&Font), EConvertError);
}

TEST(CollectionTest, AnItemClassThatCannotBeMadeIsRefused) {
    // The first case names a class that is not a collection item, the second names no class.
    EXPECT_THROW(TCollection(TCollectionItemClass{TFont::StaticClass(), nullptr}),
                 EInvalidOperation);
    EXPECT_THROW(TCollection(TCollectionItemClass{}), EInvalidOperation);
}

} // namespace
} // namespace filertest

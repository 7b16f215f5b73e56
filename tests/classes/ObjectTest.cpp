/*
 * Checks run-time class information on a two-level hierarchy under TPersistent: class names,
 * parent links, and ancestry asked through an instance, a class reference and the Is and As casts.
 */
#include "classes/Component.h"

#include <gtest/gtest.h>

namespace {

using namespace vcl;

class TAnimal : public TPersistent {
    FD_CLASS(TAnimal, TPersistent)
};

class TDog : public TAnimal {
    FD_CLASS(TDog, TAnimal)
};

TEST(Object, ClassNameAndInheritance) {
    TDog Dog;
    EXPECT_EQ(Dog.ClassName(), "TDog");
    EXPECT_EQ(Dog.ClassType(), TDog::StaticClass());
    EXPECT_EQ(TDog::StaticClass()->ClassParent(), TAnimal::StaticClass());
    EXPECT_TRUE(Dog.InheritsFrom(TPersistent::StaticClass()));
    EXPECT_TRUE(Dog.InheritsFrom(TObject::StaticClass()));
    EXPECT_FALSE(TAnimal::StaticClass()->InheritsFrom(TDog::StaticClass()));
    EXPECT_FALSE(TDog::StaticClass()->InheritsFrom(nullptr));
}

TEST(Object, IsAndAs) {
    TDog Dog;
    TAnimal Animal;
    TObject* Obj = &Dog;
    EXPECT_TRUE(Is<TAnimal>(Obj));
    EXPECT_FALSE(Is<TDog>(static_cast<TObject*>(&Animal)));
    EXPECT_FALSE(Is<TDog>(static_cast<TObject*>(nullptr)));
    EXPECT_EQ(As<TDog>(Obj), &Dog);
    EXPECT_EQ(As<TDog>(static_cast<TObject*>(nullptr)), nullptr);
    // As lets a null pointer through as null but raises for a live object of the wrong class, so
    // FAIL is reached only if nothing was thrown.
    try {
        As<TDog>(static_cast<TObject*>(&Animal));
        FAIL() << "As did not raise";
    } catch (const EInvalidCast& E) {
        EXPECT_EQ(E.Message(), "Invalid class typecast");
    }
}

} // namespace

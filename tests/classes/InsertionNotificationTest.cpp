// Insertions are announced only to the owned components that may do something
// with them; every Notification override that could still hears each one.

#include "classes/Component.h"
#include "classes/Object.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace vcl;

std::vector<std::string> Log;

// Says it leaves insertions alone, and logs them anyway, so that the tests
// see whether it was asked.
class TRemovalsOnly : public TComponent {
    FD_CLASS(TRemovalsOnly, TComponent)
public:
    using TComponent::TComponent;
    using NotificationIgnoresInsertions = TRemovalsOnly;

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override {
        inherited::Notification(AComponent, Operation);
        Log.push_back(Name() + (Operation == opInsert ? " insert " : " remove ") +
                      AComponent->Name());
    }
};

// Overrides again without the claim: hears insertions again.
class TOwnOverride : public TRemovalsOnly {
    FD_CLASS(TOwnOverride, TRemovalsOnly)
public:
    using TRemovalsOnly::TRemovalsOnly;

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override {
        inherited::Notification(AComponent, Operation);
    }
};

// Overrides again without FD_CLASS of its own: hears everything.
class TUndeclared : public TRemovalsOnly {
public:
    using TRemovalsOnly::TRemovalsOnly;

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override {
        TRemovalsOnly::Notification(AComponent, Operation);
    }
};

// Does not override Notification at all.
class TQuiet : public TComponent {
    FD_CLASS(TQuiet, TComponent)
public:
    using TComponent::TComponent;
};

TComponent* Create(TClass Class, TComponent* Owner, const std::string& Name) {
    TComponent* Component = Class->Create(Owner);
    Component->SetName(Name);
    return Component;
}

class InsertionNotification : public testing::Test {
protected:
    void SetUp() override { Log.clear(); }
    // A named component inserted into Owner, and the log of its insertion.
    std::vector<std::string> Insert(TComponent* Owner, const std::string& Name) {
        Log.clear();
        auto* Added = new TComponent(nullptr);
        Added->SetName(Name);
        Owner->InsertComponent(Added);
        return Log;
    }
    TComponent Owner{nullptr};
};

TEST_F(InsertionNotification, ReachesEveryOverrideThatMayUseIt) {
    Create(TRemovalsOnly::StaticClass(), &Owner, "Claimed");
    (new TRemovalsOnly(&Owner))->SetName("Direct"); // made with new, known all the same
    Create(TOwnOverride::StaticClass(), &Owner, "Descendant");
    Create(TQuiet::StaticClass(), &Owner, "Quiet");
    (new TUndeclared(&Owner))->SetName("Undeclared");
    Create(TRemovalsOnly::StaticClass(), &Owner, "Claimed2");
    // Last to first, as ever.
    EXPECT_EQ(Insert(&Owner, "X"),
              (std::vector<std::string>{"Undeclared insert X", "Descendant insert X"}));
    Log.clear();
    delete Owner.FindComponent("X");
    EXPECT_EQ(Log, (std::vector<std::string>{"Claimed2 remove X", "Undeclared remove X",
                                             "Descendant remove X", "Direct remove X",
                                             "Claimed remove X"}));
}

TEST_F(InsertionNotification, AComponentThatOwnsSomethingPassesItOn) {
    TComponent* Quiet = Create(TQuiet::StaticClass(), &Owner, "Quiet");
    TComponent* Claimed = Create(TRemovalsOnly::StaticClass(), &Owner, "Claimed");
    auto* Inner = new TOwnOverride(Claimed);
    Inner->SetName("Inner");
    (new TOwnOverride(Quiet))->SetName("Deep");
    EXPECT_EQ(Insert(&Owner, "X"),
              (std::vector<std::string>{"Inner insert X", "Claimed insert X", "Deep insert X"}));
    // Owning nothing again, Claimed is left out once more.
    delete Inner;
    EXPECT_EQ(Insert(&Owner, "Y"), (std::vector<std::string>{"Deep insert Y"}));
}

TEST_F(InsertionNotification, TheClaimTravelsWithTheComponent) {
    TComponent* Claimed = Create(TRemovalsOnly::StaticClass(), &Owner, "Claimed");
    (new TOwnOverride(&Owner))->SetName("Hearer");
    Claimed->SetComponentIndex(1);
    EXPECT_EQ(Insert(&Owner, "X"), (std::vector<std::string>{"Hearer insert X"}));
    // Into another owner, still left out.
    TComponent Other(nullptr);
    (new TOwnOverride(&Other))->SetName("OtherHearer");
    Other.InsertComponent(Claimed);
    EXPECT_EQ(Insert(&Other, "Y"), (std::vector<std::string>{"OtherHearer insert Y"}));
    EXPECT_EQ(Insert(&Owner, "Z"), (std::vector<std::string>{"Hearer insert Z"}));
}

} // namespace

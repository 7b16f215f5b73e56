// TComponent: ownership, names, notification and destruction.

#include "TestClasses.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace vcl;
using namespace test;

template <class T> T* Make(TComponent* Owner, const std::string& Name) {
    auto* Component = new T(Owner);
    Component->SetName(Name);
    return Component;
}

TEST(Component, OwnerListsWhatItOwnsInOrder) {
    TMainForm Form(nullptr);
    auto* A = Make<TButton>(&Form, "A");
    auto* B = Make<TPopupMenu>(&Form, "B");
    ASSERT_EQ(Form.ComponentCount(), 2);
    EXPECT_EQ(Form.Components(0), A);
    EXPECT_EQ(Form.Components(1), B);
    EXPECT_EQ(B->ComponentIndex(), 1);
    EXPECT_EQ(A->Owner(), &Form);
    EXPECT_EQ(Form.ComponentIndex(), -1);
    B->SetComponentIndex(0);
    EXPECT_EQ(Form.Components(0), B);
    try {
        Form.Components(2);
        FAIL();
    } catch (const EListError& E) {
        EXPECT_EQ(E.Message(), "List index out of bounds (2)");
    }
    EXPECT_THROW(Form.Components(-1), EListError);
}

TEST(Component, NamesAreValidatedAndUniquePerOwner) {
    TMainForm Form(nullptr);
    auto* A = Make<TButton>(&Form, "Button1");
    auto* B = Make<TButton>(&Form, "Button2");

    for (const char* Bad : {"1Button", "my button", "Bü", "a-b", " "}) {
        try {
            A->SetName(Bad);
            FAIL() << Bad;
        } catch (const EComponentError& E) {
            EXPECT_EQ(E.Message(), "'" + std::string(Bad) + "' is not a valid component name");
        }
    }
    try {
        B->SetName("BUTTON1");
        FAIL();
    } catch (const EComponentError& E) {
        EXPECT_EQ(E.Message(), "A component named BUTTON1 already exists");
    }
    EXPECT_EQ(B->Name(), "Button2");
    A->SetName("BUTTON1"); // a change of case only
    EXPECT_EQ(A->Name(), "BUTTON1");
    A->SetName("");
    B->SetName("_x9");
    auto* C = Make<TButton>(&Form, ""); // several unnamed components are fine
    EXPECT_EQ(C->Name(), "");

    EXPECT_EQ(Form.FindComponent("_X9"), B);
    EXPECT_EQ(Form.FindComponent(""), nullptr);
    EXPECT_EQ(Form.FindComponent("Button1"), nullptr);

    TButton Loose(nullptr); // without an owner nothing can clash
    Loose.SetName("_x9");
    EXPECT_EQ(Loose.Name(), "_x9");
}

// An owner of many components finds them through an index that must follow
// every rename, insertion, removal and destruction.
TEST(Component, ManyComponentsAreFoundByNameThroughEveryChange) {
    TMainForm Form(nullptr);
    std::vector<TButton*> Buttons;
    for (int I = 0; I < 100; ++I)
        Buttons.push_back(Make<TButton>(&Form, "Button" + std::to_string(I)));
    EXPECT_EQ(Form.FindComponent("BUTTON42"), Buttons[42]);
    EXPECT_EQ(Form.FindComponent("Button100"), nullptr);

    Buttons[5]->SetName("Renamed");
    EXPECT_EQ(Form.FindComponent("button5"), nullptr);
    EXPECT_EQ(Form.FindComponent("renamed"), Buttons[5]);
    EXPECT_THROW(Buttons[6]->SetName("RENAMED"), EComponentError);
    Buttons[7]->SetName("");
    EXPECT_EQ(Form.FindComponent("Button7"), nullptr);
    Make<TButton>(&Form, "Button7"); // the name is free again

    delete Buttons[8];
    EXPECT_EQ(Form.FindComponent("Button8"), nullptr);
    Form.RemoveComponent(Buttons[9]);
    std::unique_ptr<TButton> Orphan(Buttons[9]);
    EXPECT_EQ(Form.FindComponent("Button9"), nullptr);

    TMainForm Other(nullptr);
    auto* Moved = Make<TButton>(&Other, "Button1");
    EXPECT_THROW(Form.InsertComponent(Moved), EComponentError);
    Moved->SetName("Moved");
    Form.InsertComponent(Moved);
    EXPECT_EQ(Form.FindComponent("MOVED"), Moved);
    EXPECT_EQ(Other.FindComponent("Moved"), nullptr);
}

TEST(Component, InsertAndRemoveMoveComponentsBetweenOwners) {
    TMainForm Form1(nullptr);
    TMainForm Form2(nullptr);
    auto* A = Make<TButton>(&Form1, "Button1");
    Make<TButton>(&Form2, "Button1");

    try {
        Form2.InsertComponent(A);
        FAIL();
    } catch (const EComponentError& E) {
        EXPECT_EQ(E.Message(), "A component named Button1 already exists");
    }
    EXPECT_EQ(A->Owner(), &Form1);

    A->SetName("Button2");
    Form2.InsertComponent(A); // leaves its former owner
    EXPECT_EQ(A->Owner(), &Form2);
    EXPECT_EQ(Form1.ComponentCount(), 0);
    EXPECT_EQ(Form2.FindComponent("button2"), A);

    Form2.RemoveComponent(A);
    std::unique_ptr<TButton> Orphan(A); // nobody owns it now
    EXPECT_EQ(A->Owner(), nullptr);
    EXPECT_EQ(Form2.ComponentCount(), 1);

    EXPECT_THROW(A->InsertComponent(A), EComponentError);
    auto* Child = new TComponent(A);
    EXPECT_THROW(Child->InsertComponent(A), EComponentError);
}

TEST(Component, InsertAndRemoveNotifyEverySibling) {
    TMainForm Form(nullptr);
    auto* A = Make<TControl>(&Form, "A");
    auto* B = Make<TButton>(&Form, "B");
    // A heard B arrive; its own insertion came while it was still a TComponent.
    EXPECT_EQ(A->Heard, (std::vector<std::string>{"insert"}));

    A->Heard.clear();
    auto* Menu = Make<TPopupMenu>(&Form, "M");
    delete Menu;
    EXPECT_EQ(A->Heard, (std::vector<std::string>{"insert", "remove:M:TPopupMenu"}));

    // The component being freed is still whole while its siblings hear of it.
    A->Heard.clear();
    delete B;
    EXPECT_EQ(A->Heard, (std::vector<std::string>{"remove:B:TButton"}));
    EXPECT_EQ(Form.ComponentCount(), 1);
}

TEST(Component, ReferenceAcrossOwnersIsClearedThroughFreeNotification) {
    auto Form1 = std::make_unique<TMainForm>(nullptr);
    auto Form2 = std::make_unique<TMainForm>(nullptr);
    auto* Control = Make<TControl>(Form1.get(), "Control");
    auto* Menu = Make<TPopupMenu>(Form2.get(), "Menu");
    Control->SetPopupMenu(Menu);

    delete Menu;
    EXPECT_EQ(Control->PopupMenu(), nullptr);

    // The other way round: the control goes first, the menu forgets it.
    auto* Menu2 = Make<TPopupMenu>(Form2.get(), "Menu2");
    Control->SetPopupMenu(Menu2);
    delete Control;
    Form2.reset(); // frees Menu2, which must not tell the freed control
    EXPECT_EQ(Form1->ComponentCount(), 0);
}

TEST(Component, FreeingTheOwnerFreesItsComponentsLastToFirst) {
    std::vector<std::string> Freed;
    class TTracked : public TComponent {
    public:
        TTracked(TComponent* AOwner, std::vector<std::string>& Log)
            : TComponent(AOwner), FLog(Log) {}
        ~TTracked() override { FLog.push_back(Name()); }

    private:
        std::vector<std::string>& FLog;
    };
    auto* Form = new TMainForm(nullptr);
    for (const char* Name : {"One", "Two", "Three"})
        (new TTracked(Form, Freed))->SetName(Name);
    auto* Nested = new TTracked(Form->Components(1), Freed);
    Nested->SetName("Nested");
    delete Form;
    EXPECT_EQ(Freed, (std::vector<std::string>{"Three", "Nested", "Two", "One"}));
}

// Frees another component of the same owner when it hears of a removal.
class TKiller : public TComponent {
    FD_CLASS(TKiller, TComponent)
public:
    using TComponent::TComponent;
    TComponent* Victim = nullptr;
    int Heard = 0;

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override {
        inherited::Notification(AComponent, Operation);
        if (Operation != opRemove) return;
        ++Heard;
        if (Victim != nullptr && AComponent != Victim) {
            TComponent* Going = Victim;
            Victim = nullptr;
            delete Going;
        }
    }
};

TEST(Component, ComponentsFreedDuringANotificationAreSkippedSafely) {
    TMainForm Form(nullptr);
    auto* First = Make<TControl>(&Form, "First");
    auto* Killer = Make<TKiller>(&Form, "Killer");
    auto* Second = Make<TControl>(&Form, "Second");
    auto* Third = Make<TControl>(&Form, "Third");
    Killer->Victim = First;

    delete Third; // while Form tells its components, Killer frees First
    ASSERT_EQ(Form.ComponentCount(), 2);
    EXPECT_EQ(Form.Components(0), Killer);
    EXPECT_EQ(Form.Components(1), Second);
    EXPECT_EQ(Second->Heard.back(), "remove:First:TControl");
    EXPECT_EQ(Killer->Heard, 2); // once for Third, once for First
    EXPECT_EQ(std::count(Second->Heard.begin(), Second->Heard.end(), "remove:Third:TControl"), 1);
}

// Counts what it hears; its constructor makes its owner notify (a sibling
// made and freed) while it is still only a TComponent.
class TListener : public TComponent {
    FD_CLASS(TListener, TComponent)
public:
    explicit TListener(TComponent* AOwner) : TComponent(AOwner) {
        if (AOwner != nullptr) delete new TComponent(AOwner);
    }
    int Insertions = 0;
    int Removals = 0;

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override {
        inherited::Notification(AComponent, Operation);
        ++(Operation == opInsert ? Insertions : Removals);
    }
};

// A listener without FD_CLASS of its own: its metadata is TComponent's.
class TUndeclaredListener : public TComponent {
public:
    using TComponent::TComponent;
    int Own = 0;

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override {
        TComponent::Notification(AComponent, Operation);
        if (Operation == opRemove) ++Own;
    }
};

// Holds a component through a free-notification link, and says so.
class TLinkHolder : public TComponent {
    FD_CLASS(TLinkHolder, TComponent)
public:
    using TComponent::TComponent;
    using NotificationOnlyForLinks = TLinkHolder;
    TComponent* Held = nullptr;
    void Hold(TComponent* Value) {
        Held = Value;
        Value->FreeNotification(this);
    }

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override {
        inherited::Notification(AComponent, Operation);
        if (Operation == opRemove && AComponent == Held) Held = nullptr;
    }
};

// Overrides the holder's Notification again, with FD_CLASS but without the claim.
class TRedeclared : public TLinkHolder {
    FD_CLASS(TRedeclared, TLinkHolder)
public:
    using TLinkHolder::TLinkHolder;
    int Removals = 0;

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override {
        inherited::Notification(AComponent, Operation);
        if (Operation == opRemove) ++Removals;
    }
};

// Hears nothing, and its constructor makes its owner notify.
class TSiblingMaker : public TComponent {
    FD_CLASS(TSiblingMaker, TComponent)
public:
    explicit TSiblingMaker(TComponent* AOwner) : TComponent(AOwner) {
        if (AOwner != nullptr) delete new TComponent(AOwner);
    }
};

// Without FD_CLASS, below a class that hears nothing: the owner notified
// while it was still a TSiblingMaker.
class TLateListener : public TSiblingMaker {
public:
    using TSiblingMaker::TSiblingMaker;
    int Removals = 0;

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override {
        TSiblingMaker::Notification(AComponent, Operation);
        if (Operation == opRemove) ++Removals;
    }
};

// An owner tells every component that may act on a notification: one told
// while its constructor still ran, one whose class has no FD_CLASS of its own
// (also below a class whose constructor makes the owner notify, made with
// new, inside another's new or as a variable), one that came to own a
// listener, a class overriding again one that hears only its links, and one
// that hears only its links, of a linked component taken out of the owner.
TEST(Component, AnOwnerTellsEveryComponentThatMayListen) {
    TMainForm Form(nullptr);
    auto* Direct = new TListener(&Form);               // heard its own construction too
    auto* Undeclared = new TUndeclaredListener(&Form); // an override the metadata misses
    auto* Late = new TLateListener(&Form);
    auto* Outer = new TLateListener((new TListener(&Form))->Owner());
    TLateListener OnStack(&Form);
    auto* Holder = new TComponent(&Form); // owns a listener: passes it on
    auto* Nested = new TListener(Holder);
    auto* Redeclared = new TRedeclared(&Form);
    auto* Linked = new TLinkHolder(&Form);
    auto* Menu = Make<TPopupMenu>(&Form, "Menu");
    Linked->Hold(Menu);
    const std::vector<int*> Counts{&Direct->Removals,    &Undeclared->Own,  &Late->Removals,
                                   &Outer->Removals,     &OnStack.Removals, &Nested->Removals,
                                   &Redeclared->Removals};
    std::vector<int> Before;
    for (const int* Count : Counts)
        Before.push_back(*Count);
    const int NestedInsertions = Nested->Insertions;

    delete new TComponent(&Form);
    for (std::size_t I = 0; I < Counts.size(); ++I)
        EXPECT_EQ(*Counts[I], Before[I] + 1) << I;
    EXPECT_EQ(Nested->Insertions, NestedInsertions + 1);

    Form.RemoveComponent(Menu); // not freed: only its owner's notification tells
    std::unique_ptr<TComponent> Removed(Menu);
    EXPECT_EQ(Linked->Held, nullptr);
    EXPECT_EQ(Direct->Removals, Before[0] + 2);
}

// Appends itself to Told when it hears a removal.
class TTeller : public TComponent {
    FD_CLASS(TTeller, TComponent)
public:
    using TComponent::TComponent;
    std::vector<TComponent*>* Told = nullptr;

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override {
        inherited::Notification(AComponent, Operation);
        if (Operation == opRemove && Told != nullptr) Told->push_back(this);
    }
};

// Whatever moved meanwhile, the components that hear are told last to first
// in their owner's order (keeping their places means renumbering now and then).
TEST(Component, ListenersAreToldInTheOrderOfTheirOwner) {
    TMainForm Form(nullptr);
    std::vector<TComponent*> Told;
    for (int I = 0; I < 30; ++I) {
        Make<TTeller>(&Form, "T" + std::to_string(I))->Told = &Told;
        Make<TComponent>(&Form, "Silent" + std::to_string(I));
    }
    // Each time the last one goes between the first and the one moved before.
    for (int I = 0; I < 40; ++I)
        Form.Components(Form.ComponentCount() - 1)->SetComponentIndex(1);
    Form.FindComponent("T5")->SetComponentIndex(0);
    Form.FindComponent("T6")->SetComponentIndex(Form.ComponentCount() - 1);

    std::vector<TComponent*> Expected;
    for (int I = Form.ComponentCount() - 1; I >= 0; --I)
        if (Is<TTeller>(Form.Components(I))) Expected.push_back(Form.Components(I));
    delete new TComponent(&Form);
    EXPECT_EQ(Told, Expected);
}

// The list keeps its order through removals at its ends and in the middle,
// also once the room freed at its front is given back.
TEST(Component, AnOwnerKeepsItsOrderThroughRemovalsAnywhere) {
    TMainForm Form(nullptr);
    std::vector<TComponent*> Model;
    for (int I = 0; I < 60; ++I)
        Model.push_back(Make<TComponent>(&Form, "C" + std::to_string(I)));
    const auto Take = [&](std::size_t Index) {
        delete Model[Index];
        Model.erase(Model.begin() + std::ptrdiff_t(Index));
    };
    for (int I = 0; I < 32; ++I)
        Take(0); // the oldest first, past the point where the front is closed up
    Take(Model.size() - 1);
    Take(5);                // nearer the front
    Take(Model.size() - 5); // nearer the back
    Model.front()->SetComponentIndex(3);
    std::rotate(Model.begin(), Model.begin() + 1, Model.begin() + 4);
    Model.back()->SetComponentIndex(0);
    std::rotate(Model.begin(), Model.end() - 1, Model.end());
    ASSERT_EQ(Form.ComponentCount(), int(Model.size()));
    for (std::size_t I = 0; I < Model.size(); ++I) {
        EXPECT_EQ(Form.Components(int(I)), Model[I]) << I;
        EXPECT_EQ(Model[I]->ComponentIndex(), int(I));
    }
}

// The class-level member FD_CLASS adds takes no room.
class TWithoutLevel : public TComponent {
public:
    using TComponent::TComponent;
};
class TWithLevel : public TComponent {
    FD_CLASS(TWithLevel, TComponent)
public:
    using TComponent::TComponent;
};
static_assert(sizeof(TWithLevel) == sizeof(TWithoutLevel));

TEST(Component, StateFollowsTheOwner) {
    TMainForm Form(nullptr);
    auto* Early = Make<TButton>(&Form, "Early");
    Form.SetDesigning(true);
    EXPECT_TRUE(Early->ComponentState().Contains(csDesigning));
    auto* Late = Make<TButton>(&Form, "Late"); // inserted into a designed owner
    EXPECT_TRUE(Late->ComponentState().Contains(csDesigning));
    Form.SetDesigning(false, false);
    EXPECT_FALSE(Form.ComponentState().Contains(csDesigning));
    EXPECT_TRUE(Late->ComponentState().Contains(csDesigning));

    bool SawDestroying = false;
    class TWatcher : public TComponent {
    public:
        TWatcher(TComponent* AOwner, bool& Flag) : TComponent(AOwner), FFlag(Flag) {}

    protected:
        void Notification(TComponent* AComponent, TOperation Operation) override {
            TComponent::Notification(AComponent, Operation);
            if (Operation == opRemove) FFlag = AComponent->ComponentState().Contains(csDestroying);
        }

    private:
        bool& FFlag;
    };
    new TWatcher(&Form, SawDestroying);
    delete Early;
    EXPECT_TRUE(SawDestroying);
}

TEST(Component, VirtualConstructorCreatesTheRightClass) {
    TMainForm Form(nullptr);
    TComponent* Created = TButton::StaticClass()->Create(&Form);
    EXPECT_EQ(Created->ClassName(), "TButton");
    EXPECT_EQ(Created->Owner(), &Form);
    EXPECT_TRUE(TComponent::StaticClass()->CanCreate());
    EXPECT_FALSE(TFont::StaticClass()->CanCreate());
    try {
        TFont::StaticClass()->Create(&Form);
        FAIL();
    } catch (const EComponentError& E) {
        EXPECT_EQ(E.Message(), "Cannot create an instance of TFont");
    }
}

TEST(Component, PublishedNameAndTag) {
    TMainForm Form(nullptr);
    auto* Button = Make<TButton>(&Form, "Button1");
    SetStrProp(Button, "Name", "OK");
    EXPECT_EQ(Button->Name(), "OK");
    EXPECT_THROW(SetStrProp(Button, "Name", "not ok"), EComponentError);
    SetOrdProp(Button, "Tag", -7);
    EXPECT_EQ(Button->Tag(), -7);
    EXPECT_EQ(GetPropInfo(Button, "Tag")->Default(), 0);
    EXPECT_EQ(Button->GetNamePath(), "OK");
    Button->SetDesignInfo((24 << 16) | 16);
    EXPECT_EQ(Button->DesignInfo() & 0xFFFF, 16);
}

TEST(Component, ComponentWithoutDeleteStillLeavesItsOwnerClean) {
    TMainForm Form(nullptr);
    {
        TControl OnStack(&Form);
        OnStack.SetName("OnStack");
        new TButton(&OnStack);
    }
    EXPECT_EQ(Form.ComponentCount(), 0);
}

} // namespace

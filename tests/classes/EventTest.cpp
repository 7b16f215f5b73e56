// Events: plain callables, published methods bound by name, signature checks.

#include "TestClasses.h"

#include <gtest/gtest.h>

namespace {

using namespace vcl;
using namespace test;

// One variable goes from empty to lambda to bound method and back to empty, so each assignment has
// to replace the former state completely.
TEST(Event, UnassignedLambdaAndBoundMethod) {
    TMainForm Form(nullptr);
    auto* Button = new TButton(&Form);
    Button->SetName("Button1");

    TNotifyEvent Event;
    EXPECT_FALSE(Event);
    Event(Button); // an unassigned event does nothing

    TObject* Seen = nullptr;
    Event = [&](TObject* Sender) { Seen = Sender; };
    ASSERT_TRUE(Event);
    EXPECT_FALSE(Event.IsBound());
    Event(Button);
    EXPECT_EQ(Seen, Button);
    EXPECT_FALSE(Event.Method()); // a callable has no name to write

    // Bind turns the member pointer into its published entry, so unlike the lambda the event now
    // carries a name and an instance.
    Event = Bind(&Form, &TMainForm::Button1Click);
    ASSERT_TRUE(Event.IsBound());
    EXPECT_EQ(MethodName(Event.Method()), "Button1Click");
    EXPECT_EQ(Event.Method().Data, &Form);
    Event(Button);
    EXPECT_EQ(Form.Clicks, std::vector<std::string>{"Button1Click:Button1"});

    Event = nullptr;
    EXPECT_FALSE(Event);
}

TEST(Event, MethodsAreFoundByNameThroughTheClass) {
    TMainForm Form(nullptr);
    // The lookup ignores case, while Name() gives back the declared spelling.
    const TPublishedMethod* Method = FindMethod(&Form, "button1click");
    ASSERT_NE(Method, nullptr);
    EXPECT_EQ(Method->Name(), "Button1Click");
    EXPECT_EQ(Method->DeclaringClass(), TMainForm::StaticClass());
    EXPECT_EQ(FindMethod(&Form, "Missing"), nullptr);
    // The search never looks down into descendants: TMainForm declares Button1Click, so asking
    // TComponent finds nothing.
    EXPECT_EQ(FindMethod(TComponent::StaticClass(), "Button1Click"), nullptr);
}

// A descendant of the root class sees the root's published methods.
class TDerivedForm : public TMainForm {
    FD_CLASS(TDerivedForm, TMainForm)
public:
    using TMainForm::TMainForm;
    void Unlisted(TObject*) { ++UnlistedCalls; }
    int UnlistedCalls = 0;
};

TEST(Event, BindingByNameChecksTheSignatureAndTheObject) {
    TDerivedForm Form(nullptr);
    auto* Button = new TButton(&Form);
    Button->SetName("Button1");
    const TPropInfo* OnClick = GetPropInfo(Button, "OnClick");

    EXPECT_TRUE(Bind(&Form, &TMainForm::Button1Click).IsBound());       // a descendant of the root
    const TNotifyEvent Unlisted = Bind(&Form, &TDerivedForm::Unlisted); // not published: a callable
    EXPECT_TRUE(Unlisted && !Unlisted.IsBound());
    Unlisted(nullptr);
    EXPECT_EQ(Form.UnlistedCalls, 1);
    // Click is put together by hand from an instance and a published entry. Foreign reuses its
    // Code below, so a failed lookup has to stop the test here.
    const TMethod Click{&Form, FindMethod(&Form, "Button1Click")};
    ASSERT_NE(Click.Code, nullptr);
    EXPECT_TRUE(MethodFitsProp(OnClick, Click));
    SetMethodProp(Button, OnClick, Click);
    EXPECT_EQ(GetMethodProp(Button, "OnClick"), Click);
    Button->OnClick()(Button);
    // Unlisted left no entry in Clicks, so the single one proves that the write by property
    // reached the event OnClick() returns.
    EXPECT_EQ(Form.Clicks.size(), 1u);

    // The object is right and the name is published; the signature alone makes this one unfit.
    const TMethod Wrong{&Form, FindMethod(&Form, "WrongShape")};
    EXPECT_FALSE(MethodFitsProp(OnClick, Wrong));
    EXPECT_THROW(SetMethodProp(Button, OnClick, Wrong), EPropertyError);

    // Here the signature fits, but a plain TComponent is no TMainForm, so running the method on it
    // would use form members that it lacks.
    TComponent Stranger(nullptr); // not an instance of the method's class
    const TMethod Foreign{&Stranger, Click.Code};
    EXPECT_FALSE(MethodFitsProp(OnClick, Foreign));
    EXPECT_THROW(SetMethodProp(Button, OnClick, Foreign), EPropertyError);
    EXPECT_EQ(GetMethodProp(Button, OnClick), Click); // unchanged by the failed writes

    // An empty TMethod is a valid write: it unassigns the event.
    SetMethodProp(Button, OnClick, TMethod{});
    EXPECT_FALSE(Button->OnClick());
}

TEST(Event, HandlerMayFreeTheObjectHoldingTheEvent) {
    auto* Button = new TButton(nullptr);
    int Calls = 0;
    Button->SetOnClick([&Calls, Button](TObject*) {
        ++Calls;
        delete Button;
    });
    // The handler destroys the event that stores it, so the call itself must keep the callable
    // alive until it returns. Calls is a local of the test and outlives the button.
    Button->OnClick()(Button); // the event lives in the button being freed
    EXPECT_EQ(Calls, 1);
}

TEST(Event, EventsCompareByBinding) {
    TMainForm Form(nullptr);
    const TNotifyEvent A = Bind(&Form, &TMainForm::Button1Click);
    const TNotifyEvent B = Bind(&Form, &TMainForm::Button1Click);
    const TNotifyEvent C = Bind(&Form, &TMainForm::PopupMenu1Popup);
    // A and B were bound separately; the same object and method make them equal.
    EXPECT_TRUE(A == B);
    EXPECT_FALSE(A == C);
    EXPECT_TRUE(TNotifyEvent() == nullptr);
    const TNotifyEvent Lambda = [](TObject*) {};
    // A callable has no name to compare, so equality is checked between a lambda event and its
    // copy.
    const TNotifyEvent Copy = Lambda;
    EXPECT_TRUE(Lambda == Copy);
}

// An event of another shape keeps its own signature.
using TControlEvent = TEvent<void(TObject* Sender, TControl* TheControl, int& Counter)>;

TEST(Event, OtherSignaturesPassReferences) {
    TControlEvent Event = [](TObject*, TControl* TheControl, int& Counter) {
        Counter += TheControl != nullptr ? 10 : 1;
    };
    TControl Control(nullptr);
    int Counter = 0;
    // Counter goes by reference through both calls: 0 + 10 with a control, then + 1 without, makes
    // 11.
    Event(nullptr, &Control, Counter);
    Event(nullptr, nullptr, Counter);
    EXPECT_EQ(Counter, 11);
    // Button1Click serves a TNotifyEvent, which passes just the sender, so it cannot take this
    // event's control and counter.
    EXPECT_FALSE(
        TControlEvent::Fits(FindMethod(TMainForm::StaticClass(), "Button1Click"), &Control));
}

} // namespace

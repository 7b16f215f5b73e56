// Published fields: an owner's component member of a name points to the
// component it owns under that name, and never to anything else.

#include "TestClasses.h"

#include <gtest/gtest.h>

namespace {

using namespace vcl;
using namespace test;

class TFieldForm : public TComponent {
    FD_CLASS(TFieldForm, TComponent)
public:
    explicit TFieldForm(TComponent* AOwner) : TComponent(AOwner) {}
    TButton* btnOk = nullptr;
    TPopupMenu* pmnMain = nullptr;
    static void DeclarePublished(TClassBuilder<TFieldForm>& c) {
        c.Field("btnOk", &TFieldForm::btnOk);
        c.Field("pmnMain", &TFieldForm::pmnMain);
    }
};

class TDerivedFieldForm : public TFieldForm {
    FD_CLASS(TDerivedFieldForm, TFieldForm)
public:
    explicit TDerivedFieldForm(TComponent* AOwner) : TFieldForm(AOwner) {}
};

TEST(PublishedField, FollowsTheOwnedComponentOfItsName) {
    TDerivedFieldForm Form(nullptr); // an ancestor's fields are found too
    auto* Ok = new TButton(&Form);
    EXPECT_EQ(Form.btnOk, nullptr);
    Ok->SetName("BTNOK"); // names compare without letter case
    EXPECT_EQ(Form.btnOk, Ok);
    Ok->SetName("btnOther");
    EXPECT_EQ(Form.btnOk, nullptr);
    Ok->SetName("btnOk");
    EXPECT_EQ(Form.btnOk, Ok);

    TFieldForm Other(nullptr);
    Other.InsertComponent(Ok); // leaving the owner empties its field
    EXPECT_EQ(Form.btnOk, nullptr);
    EXPECT_EQ(Other.btnOk, Ok);
    delete Ok;
    EXPECT_EQ(Other.btnOk, nullptr);
}

TEST(PublishedField, AComponentOfAnotherClassLeavesTheFieldEmpty) {
    TFieldForm Form(nullptr);
    auto* Menu = new TPopupMenu(&Form);
    Menu->SetName("btnOk");
    EXPECT_EQ(Form.btnOk, nullptr);
    Menu->SetName("pmnMain");
    EXPECT_EQ(Form.pmnMain, Menu);
    EXPECT_EQ(TFieldForm::StaticClass()->FieldAddress("PMNMAIN")->Get(&Form), Menu);
    EXPECT_EQ(TFieldForm::StaticClass()->FieldAddress("Missing"), nullptr);
}

} // namespace

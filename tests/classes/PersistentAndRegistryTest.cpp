// TPersistent's Assign protocol, the class registry and identifier maps.

#include "TestClasses.h"

#include <gtest/gtest.h>

namespace {

using namespace vcl;
using namespace test;

// Knows how to copy itself into a TFont, through AssignTo.
class TFontSpec : public TPersistent {
    FD_CLASS(TFontSpec, TPersistent)
public:
    std::string Face = "Courier";

protected:
    // Second half of the Assign protocol: TFont::Assign does not recognise this source and hands
    // it to the inherited Assign, which asks the source to write itself into Dest. A destination
    // that is not a TFont goes on to the inherited AssignTo, which ends in the EConvertError
    // tested below.
    void AssignTo(TPersistent* Dest) override {
        if (auto* Font = dynamic_cast<TFont*>(Dest))
            Font->SetName(Face);
        else
            inherited::AssignTo(Dest);
    }
};

TEST(Persistent, AssignCopiesOrAsksTheSource) {
    TFont Source, Dest;
    Source.SetHeight(-20);
    Dest.Assign(&Source);
    EXPECT_EQ(Dest.Height(), -20);

    TFontSpec Spec;
    Dest.Assign(&Spec);
    EXPECT_EQ(Dest.Name(), "Courier");
}

TEST(Persistent, AssignWithoutAWayRaisesWithBothClassNames) {
    struct TCase {
        TPersistent* Dest;
        TPersistent* Source;
        const char* Message;
    };
    TFont Font;
    TFontSpec Spec;
    TComponent Component(nullptr);
    // The rows fail in different ways. A component cannot write itself into a font, and a null
    // source is reported as "nil". TFontSpec can write into a font but cannot read from one, and
    // its AssignTo passes a component destination upwards.
    const TCase Cases[] = {
        {&Font, &Component, "Cannot assign a TComponent to a TFont"},
        {&Font, nullptr, "Cannot assign a nil to a TFont"},
        {&Spec, &Font, "Cannot assign a TFont to a TFontSpec"},
        {&Component, &Spec, "Cannot assign a TFontSpec to a TComponent"},
    };
    for (const TCase& Case : Cases) {
        try {
            Case.Dest->Assign(Case.Source);
            ADD_FAILURE() << Case.Message;
        } catch (const EConvertError& E) {
            EXPECT_EQ(E.Message(), Case.Message);
        }
    }
}

TEST(Persistent, NamePath) {
    TFont Font;
    // A plain persistent has no name of its own, so its path falls back to the class name, while a
    // component answers with its Name.
    EXPECT_EQ(Font.GetNamePath(), "TFont");
    TComponent Component(nullptr);
    Component.SetName("Button1");
    EXPECT_EQ(Component.GetNamePath(), "Button1");
}

TEST(ClassRegistry, FindsRegisteredClassesWithoutRegardToCase) {
    // The registry is shared by the tests of the program, so a test that needs it calls this
    // first. Repeated calls do no harm, and the tests can run alone or in another order.
    RegisterTestClasses();
    EXPECT_EQ(GetClass("TButton"), TButton::StaticClass());
    EXPECT_EQ(GetClass("tbutton"), TButton::StaticClass());
    EXPECT_EQ(FindClass("TPOPUPMENU"), TPopupMenu::StaticClass());
    // TFontSpec is not among the classes RegisterTestClasses registers. GetClass answers null for
    // an unknown name, where FindClass raises.
    EXPECT_EQ(GetClass("TFontSpec"), nullptr);
    try {
        FindClass("TNothing");
        FAIL();
    } catch (const EClassNotFound& E) {
        EXPECT_EQ(E.Message(), "Class TNothing not found");
    }
    EXPECT_NO_THROW(RegisterClass(TButton::StaticClass())); // again: nothing happens
}

// Another class that calls itself TButton.
namespace other {
class TButton : public TComponent {
    FD_CLASS(TButton, TComponent)
public:
    using TComponent::TComponent;
};
} // namespace other

TEST(ClassRegistry, RejectsASecondClassOfTheSameNameAndUnregisters) {
    RegisterTestClasses();
    try {
        // The clash is decided by class, not by name alone: registering the same TButton twice is
        // accepted above, a different class under that name is not.
        RegisterClass(other::TButton::StaticClass());
        FAIL();
    } catch (const EFilerError& E) {
        EXPECT_EQ(E.Message(), "A class named TButton already exists");
    }
    RegisterClass(TFontSpec::StaticClass());
    EXPECT_EQ(GetClass("TFontSpec"), TFontSpec::StaticClass());
    // Unregistering also restores the registry for the test above, which expects TFontSpec to be
    // absent.
    UnRegisterClass(TFontSpec::StaticClass());
    EXPECT_EQ(GetClass("TFontSpec"), nullptr);
}

TEST(IdentMaps, IntegersWithIdentifiersConvertBothWays) {
    RegisterTestClasses();
    const TIntToIdent ToIdent = FindIntToIdent(TypeInfoColor());
    const TIdentToInt ToInt = FindIdentToInt(TypeInfoColor());
    ASSERT_TRUE(ToIdent && ToInt);
    std::string Ident;
    EXPECT_TRUE(ToIdent(clBtnFace, Ident));
    EXPECT_EQ(Ident, "clBtnFace");
    // This colour has no entry in the map, and the false result is what tells a writer to fall
    // back to the number.
    EXPECT_FALSE(ToIdent(0x123456, Ident));
    std::int32_t Value = 0;
    EXPECT_TRUE(ToInt("CLRED", Value));
    EXPECT_EQ(Value, clRed);
    EXPECT_FALSE(ToInt("clPurple", Value));

    // Only the type that registered a map has one: a plain Integer does not.
    EXPECT_FALSE(FindIntToIdent(TypeInfo<std::int32_t>()));
    EXPECT_FALSE(FindIdentToInt(TypeInfoCardinal()));
}

TEST(IdentMaps, FunctionsReplaceAndUnregister) {
    // Static storage keeps the address valid while it serves as the key of the registered
    // functions.
    static const TTypeInfo Cursor =
        TTypeInfo::Ordinal(tkInteger, "TCursor", otSWord, -32768, 32767);
    RegisterIntegerConsts(
        &Cursor,
        [](std::string_view Ident, std::int32_t& Int) {
            return Ident == "crArrow" ? (Int = -2, true) : false;
        },
        [](std::int32_t Int, std::string& Ident) {
            return Int == -2 ? (Ident = "crArrow", true) : false;
        });
    std::string Ident;
    EXPECT_TRUE(FindIntToIdent(&Cursor)(-2, Ident));
    EXPECT_EQ(Ident, "crArrow");
    static constexpr TIdentMapEntry Cursors[] = {{-3, "crCross"}};
    // A second registration replaces the first instead of adding to it: -2 is no longer found and
    // -3 now is.
    RegisterIntegerConsts(&Cursor, Cursors);
    EXPECT_FALSE(FindIntToIdent(&Cursor)(-2, Ident));
    EXPECT_TRUE(FindIntToIdent(&Cursor)(-3, Ident));
    UnRegisterIntegerConsts(&Cursor);
    EXPECT_FALSE(FindIdentToInt(&Cursor));
}

} // namespace

// The published property tables, read from the class without an instance.

#include "TestClasses.h"

#include <gtest/gtest.h>

namespace {

using namespace vcl;
using namespace test;

// Keeps the order of GetPropList, so comparing the result checks the position of the properties as
// well as their presence.
std::vector<std::string> Names(TClass AClass) {
    std::vector<std::string> Result;
    for (const TPropInfo* Prop : GetPropList(AClass))
        Result.push_back(Prop->Name());
    return Result;
}

TEST(PropertyTable, AncestorsFirstInDeclarationOrder) {
    EXPECT_EQ(Names(TComponent::StaticClass()), (std::vector<std::string>{"Name", "Tag"}));
    // Name and Tag come from TComponent, and the rest follow in the order of
    // TControl::DeclarePublished. TButton publishes nothing more, so its list is the same.
    const std::vector<std::string> Control{"Name",  "Tag",        "Left",      "Top",
                                           "Align", "Anchors",    "Caption",   "Color",
                                           "Font",  "ParentFont", "PopupMenu", "OnClick"};
    EXPECT_EQ(Names(TControl::StaticClass()), Control);
    EXPECT_EQ(Names(TButton::StaticClass()), Control);
    EXPECT_TRUE(Names(TPersistent::StaticClass()).empty());
}

TEST(PropertyTable, RedeclaredPropertyKeepsItsPlaceWithTheNewDefault) {
    const auto Probe = Names(TProbe::StaticClass());
    // Guards the index below. Counting from zero, Name, Tag, Left and Top take places 0 to 3,
    // which puts Align at 4 even though TProbe declares it last.
    ASSERT_GT(Probe.size(), 5u);
    EXPECT_EQ(Probe[4], "Align");
    EXPECT_EQ(std::count(Probe.begin(), Probe.end(), "Align"), 1);
    // The new default belongs to TProbe's table alone; the entry of TControl still says alNone.
    EXPECT_EQ(GetPropInfo(TProbe::StaticClass(), "Align")->Default(), int(alClient));
    EXPECT_EQ(GetPropInfo(TControl::StaticClass(), "Align")->Default(), int(alNone));
}

TEST(PropertyTable, LookupIgnoresCase) {
    // The pointers themselves are compared: both spellings must lead to the same table entry, not
    // to two equal ones.
    EXPECT_EQ(GetPropInfo(TControl::StaticClass(), "caption"),
              GetPropInfo(TControl::StaticClass(), "Caption"));
    EXPECT_EQ(GetPropInfo(TControl::StaticClass(), "Nope"), nullptr);
    // A null instance has no class to search, and the lookup answers null instead of failing.
    EXPECT_EQ(GetPropInfo(static_cast<TObject*>(nullptr), "Caption"), nullptr);
}

struct TKindCase {
    TClass Class;
    const char* Prop;
    TTypeKind Kind;
    const char* TypeName;
};

TEST(PropertyTable, KindsAndTypeNamesAreDeducedOrNamed) {
    // A property declared with Type, such as Color, Cur, Date or WStr, reports the name of that
    // type, while one without it gets kind and name from its C++ type. Hence Left and Color are
    // both tkInteger but are called Integer and TColor.
    const TKindCase Cases[] = {
        {TControl::StaticClass(), "Left", tkInteger, "Integer"},
        {TControl::StaticClass(), "Align", tkEnumeration, "TAlign"},
        {TControl::StaticClass(), "Anchors", tkSet, "set of TAnchorKind"},
        {TControl::StaticClass(), "Caption", tkLString, "string"},
        {TControl::StaticClass(), "Color", tkInteger, "TColor"},
        {TControl::StaticClass(), "Font", tkClass, "TFont"},
        {TControl::StaticClass(), "ParentFont", tkBool, "Boolean"},
        {TControl::StaticClass(), "PopupMenu", tkClass, "TPopupMenu"},
        {TControl::StaticClass(), "OnClick", tkMethod, "TNotifyEvent"},
        {TProbe::StaticClass(), "Dbl", tkFloat, "Double"},
        {TProbe::StaticClass(), "Cur", tkFloat, "Currency"},
        {TProbe::StaticClass(), "Date", tkFloat, "TDateTime"},
        {TProbe::StaticClass(), "I64", tkInt64, "Int64"},
        {TProbe::StaticClass(), "Card", tkInteger, "Cardinal"},
        {TProbe::StaticClass(), "Ch", tkChar, "Char"},
        {TProbe::StaticClass(), "WCh", tkWChar, "WideChar"},
        {TProbe::StaticClass(), "WStr", tkWString, "WideString"},
    };
    for (const TKindCase& Case : Cases) {
        const TPropInfo* Prop = GetPropInfo(Case.Class, Case.Prop);
        ASSERT_NE(Prop, nullptr) << Case.Prop;
        EXPECT_EQ(Prop->Kind(), Case.Kind) << Case.Prop;
        EXPECT_EQ(Prop->PropType()->Name(), Case.TypeName) << Case.Prop;
    }
}

TEST(PropertyTable, OrdinalTypesKeepRangeAndSignedness) {
    // The bounds are 64 bits wide because the upper limit of Card, 4294967295, does not fit in a
    // signed 32-bit integer.
    struct TCase {
        const char* Prop;
        TOrdType OrdType;
        std::int64_t Min, Max;
    };
    // Sign and size give the range: 16 bits reach 65535 unsigned, but -32768 to 32767 signed. The
    // range of Charset comes from the type named in its declaration.
    const TCase Cases[] = {
        {"Card", otULong, 0, 4294967295LL},      {"W16", otUWord, 0, 65535},
        {"S16", otSWord, -32768, 32767},         {"S8", otSByte, -128, 127},
        {"Left", otSLong, INT32_MIN, INT32_MAX}, {"Charset", otUByte, 0, 255},
    };
    for (const TCase& Case : Cases) {
        // Left is declared by TControl and still found through TProbe, because the lookup covers
        // inherited properties.
        const TTypeInfo* Type = GetPropInfo(TProbe::StaticClass(), Case.Prop)->PropType();
        EXPECT_EQ(Type->OrdType(), Case.OrdType) << Case.Prop;
        EXPECT_EQ(Type->MinValue(), Case.Min) << Case.Prop;
        EXPECT_EQ(Type->MaxValue(), Case.Max) << Case.Prop;
    }
    const TTypeInfo* Float = GetPropInfo(TProbe::StaticClass(), "Sgl")->PropType();
    EXPECT_EQ(Float->FloatType(), ftSingle);
    EXPECT_EQ(GetPropInfo(TProbe::StaticClass(), "Ext")->PropType()->FloatType(), ftExtended);
    EXPECT_EQ(GetPropInfo(TProbe::StaticClass(), "Cur")->PropType()->FloatType(), ftCurr);
}

TEST(PropertyTable, DefaultsStoredAndReferences) {
    const TPropInfo* Anchors = GetPropInfo(TControl::StaticClass(), "Anchors");
    EXPECT_TRUE(Anchors->HasDefault());
    // A set default is kept as the number its bits form, so it can be compared with an ordinal
    // value.
    EXPECT_EQ(Anchors->Default(), std::int64_t(TAnchors{akLeft, akTop}.Bits()));
    EXPECT_FALSE(GetPropInfo(TControl::StaticClass(), "Left")->HasDefault());
    EXPECT_EQ(GetPropInfo(TControl::StaticClass(), "Color")->Default(), clBtnFace);

    TControl Control(nullptr);
    EXPECT_FALSE(IsStoredProp(&Control, GetPropInfo(&Control, "Name")));
    EXPECT_FALSE(IsStoredProp(&Control, GetPropInfo(&Control, "Font")));
    // Until this call the control takes its font from the parent and has no reason to store one.
    // The change makes the stored predicate of Font turn true.
    Control.Font()->SetHeight(-20); // the font's OnChange clears ParentFont
    EXPECT_TRUE(IsStoredProp(&Control, GetPropInfo(&Control, "Font")));
    EXPECT_TRUE(IsStoredProp(&Control, GetPropInfo(&Control, "Caption")));

    // A writer depends on this difference: a component reference is written by name, while an
    // object such as the font is written out property by property.
    EXPECT_TRUE(GetPropInfo(&Control, "PopupMenu")->IsComponentReference());
    EXPECT_FALSE(GetPropInfo(&Control, "Font")->IsComponentReference());
    EXPECT_EQ(GetPropInfo(&Control, "Font")->PropType()->ClassType(), TFont::StaticClass());
}

TEST(PropertyTable, DefaultValuesAreRecognised) {
    TProbe Probe(nullptr);
    // Redeclaring the default changes only the table, not the value a new TProbe starts with.
    // Align is still alNone here, so it counts as different until it is set to alClient.
    EXPECT_FALSE(
        IsDefaultPropValue(&Probe, GetPropInfo(&Probe, "Align"))); // redeclared as alClient
    Probe.SetAlign(alClient);
    EXPECT_TRUE(IsDefaultPropValue(&Probe, GetPropInfo(&Probe, "Align")));
    EXPECT_FALSE(
        IsDefaultPropValue(&Probe, GetPropInfo(&Probe, "Left"))); // no default: always written
    // A new control starts with akLeft and akTop, which is the declared default. The change to
    // akRight further down makes the same question answer false.
    EXPECT_TRUE(IsDefaultPropValue(&Probe, GetPropInfo(&Probe, "Anchors")));
    EXPECT_TRUE(IsDefaultPropValue(&Probe, GetPropInfo(&Probe, "Caption"))); // empty string
    EXPECT_TRUE(IsDefaultPropValue(&Probe, GetPropInfo(&Probe, "Dbl")));     // zero float
    EXPECT_FALSE(
        IsDefaultPropValue(&Probe, GetPropInfo(&Probe, "Cur"))); // but a Currency is written
    EXPECT_TRUE(IsDefaultPropValue(&Probe, GetPropInfo(&Probe, "PopupMenu"))); // nil
    EXPECT_TRUE(IsDefaultPropValue(&Probe, GetPropInfo(&Probe, "OnClick")));   // unassigned
    Probe.SetAnchors({akRight});
    EXPECT_FALSE(IsDefaultPropValue(&Probe, GetPropInfo(&Probe, "Anchors")));
}

TEST(PropertyTable, ANamedTypeMustCarryItsValuesTheSameWay) {
    // SameCarrier asks whether two types hold their values in the same way, whatever they are
    // called. TColor matches a 32-bit integer and WideString matches std::string, but a double or
    // an enumeration does not match an integer.
    TTypeInfo Scratch = TTypeInfo::Float("Scratch", ftDouble);
    EXPECT_FALSE(SameCarrier(&Scratch, TypeInfo<std::int32_t>()));
    EXPECT_TRUE(SameCarrier(TypeInfoColor(), TypeInfo<std::int32_t>()));
    EXPECT_TRUE(SameCarrier(TypeInfoWideString(), TypeInfo<std::string>()));
    EXPECT_FALSE(SameCarrier(TypeInfo<TAlign>(), TypeInfo<std::int32_t>()));

    // A scratch class below TControl takes the faulty declarations, which keeps them out of the
    // tables the other tests read.
    TMetaClass Meta("TScratch", TControl::StaticClass(), nullptr, nullptr);
    TClassBuilder<TControl> Builder(Meta);
    // Left holds an integer, so naming its type Double is refused when the property is declared,
    // not later when a value is read.
    EXPECT_THROW(Builder.Prop("Left", &TControl::Left, &TControl::SetLeft).Type(TypeInfoDouble()),
                 EPropertyError);
    // A property name must be an identifier, and the spaces break that rule.
    EXPECT_THROW(Builder.Prop("Not a name", &TControl::Left), EPropertyError);
}

TEST(PropertyTable, EnumerationAndSetIdentifiers) {
    const TTypeInfo* Align = TypeInfo<TAlign>();
    // Seven values have the ordinals 0 to 6, so 7 and -1 below lie just outside the range and give
    // an empty name.
    EXPECT_EQ(Align->EnumCount(), 7);
    EXPECT_EQ(GetEnumName(Align, 5), "alClient");
    EXPECT_EQ(GetEnumName(Align, 7), "");
    EXPECT_EQ(GetEnumName(Align, -1), "");
    EXPECT_EQ(GetEnumValue(Align, "ALTOP"), 1);
    // An unknown identifier gives -1, which cannot be mistaken for one of the ordinals 0 to 6.
    EXPECT_EQ(GetEnumValue(Align, "alMiddle"), -1);
    EXPECT_EQ(GetEnumName(TypeInfo<bool>(), 1), "True");

    const TTypeInfo* Anchors = TypeInfo<TAnchors>();
    EXPECT_EQ(Anchors->CompType(), TypeInfo<TAnchorKind>());
    const auto Bits = std::int64_t(TAnchors{akLeft, akBottom}.Bits());
    EXPECT_EQ(SetToString(Anchors, Bits), "akLeft,akBottom");
    // The third argument asks for the brackets; the call above leaves it out and gets the bare
    // list.
    EXPECT_EQ(SetToString(Anchors, 0, true), "[]");
    EXPECT_EQ(StringToSet(Anchors, "[akLeft, akBottom]"), Bits);
    // Order, letter case, surrounding spaces and missing brackets make no difference when a set is
    // read.
    EXPECT_EQ(StringToSet(Anchors, " akbottom,akLeft "), Bits);
    EXPECT_EQ(StringToSet(Anchors, "[]"), 0);
    EXPECT_EQ(StringToSet(Anchors, ""), 0);
    // The three texts fail for an unknown identifier, an empty element after the comma and a
    // bracket that is not closed.
    for (const char* Bad : {"[akLeft, akNowhere]", "[akLeft,]", "[akLeft"}) {
        EXPECT_THROW(StringToSet(Anchors, Bad), EPropertyConvertError) << Bad;
    }
}

} // namespace

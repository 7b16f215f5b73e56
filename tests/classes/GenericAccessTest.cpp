// Reading and writing published properties by name.

#include "TestClasses.h"

#include <gtest/gtest.h>

namespace {

using namespace vcl;
using namespace test;

TEST(GenericAccess, OrdinalsKeepTheirTypesRange) {
    TProbe Probe(nullptr);
    SetOrdProp(&Probe, "Left", -200);
    EXPECT_EQ(Probe.Left(), -200);
    // 4294967295 is the highest unsigned 32-bit value. Read back as a signed 32-bit number it
    // would be -1, so the accessors have to carry ordinals in 64 bits.
    SetOrdProp(&Probe, "Card", 4294967295LL);
    EXPECT_EQ(Probe.Card, 4294967295u);
    EXPECT_EQ(GetOrdProp(&Probe, "Card"), 4294967295LL);
    // Both 16-bit properties must widen by their own signedness: S16 keeps its sign, while W16
    // read as signed would turn 65535 into -1.
    SetOrdProp(&Probe, "S16", -32768);
    EXPECT_EQ(GetOrdProp(&Probe, "S16"), -32768);
    SetOrdProp(&Probe, "W16", 65535);
    EXPECT_EQ(GetOrdProp(&Probe, "W16"), 65535);
    SetOrdProp(&Probe, "S8", -128);
    EXPECT_EQ(GetOrdProp(&Probe, "S8"), -128);
    SetOrdProp(&Probe, "Ch", 'Z');
    EXPECT_EQ(Probe.Ch, 'Z');
    SetOrdProp(&Probe, "WCh", 0x20AC);
    EXPECT_EQ(Probe.WCh, u'\u20AC');
    SetOrdProp(&Probe, "ParentFont", 0);
    EXPECT_FALSE(Probe.ParentFont());
    SetOrdProp(&Probe, "Color", clRed);
    EXPECT_EQ(Probe.Color(), clRed);
}

TEST(GenericAccess, EnumerationsAndSetsByIdentifier) {
    TControl Control(nullptr);
    // Identifiers are matched without regard to case and read back in their declared spelling.
    SetEnumProp(&Control, "Align", "alclient");
    EXPECT_EQ(Control.Align(), alClient);
    EXPECT_EQ(GetEnumProp(&Control, "Align"), "alClient");
    // A Boolean goes through the enumeration calls too, with the identifiers True and False.
    EXPECT_EQ(GetEnumProp(&Control, "ParentFont"), "True");
    SetEnumProp(&Control, "ParentFont", "False");
    EXPECT_FALSE(Control.ParentFont());

    // Blanks between the elements are accepted on writing but not produced on reading. The third
    // argument of GetSetProp asks for the brackets; without it an empty set reads as an empty
    // string.
    SetSetProp(&Control, "Anchors", "[akRight, akBottom]");
    EXPECT_EQ(Control.Anchors(), (TAnchors{akRight, akBottom}));
    EXPECT_EQ(GetSetProp(&Control, "Anchors", true), "[akRight,akBottom]");
    SetOrdProp(&Control, "Anchors", 0);
    EXPECT_EQ(GetSetProp(&Control, "Anchors"), "");

    EXPECT_THROW(SetEnumProp(&Control, "Align", "alMiddle"), EPropertyConvertError);
    EXPECT_THROW(SetOrdProp(&Control, "Align", 7), EPropertyConvertError);
    // As an ordinal a set is a bit mask, one bit per element. 1 << 4 sets bit 4, which belongs to
    // no anchor, so the write is refused.
    EXPECT_THROW(SetOrdProp(&Control, "Anchors", 1 << 4), EPropertyConvertError);
    EXPECT_THROW(SetSetProp(&Control, "Anchors", "[akUp]"), EPropertyConvertError);
    EXPECT_EQ(Control.Align(), alClient); // a failed write leaves the value alone
}

TEST(GenericAccess, StringsFloatsAndInt64) {
    TProbe Probe(nullptr);
    SetStrProp(&Probe, "Caption", "Grüße");
    EXPECT_EQ(GetStrProp(&Probe, "caption"), "Grüße");
    SetStrProp(&Probe, "WStr", "wide");
    EXPECT_EQ(Probe.WStr, "wide");

    SetFloatProp(&Probe, "Dbl", 3.25L);
    SetFloatProp(&Probe, "Sgl", 0.5L);
    SetFloatProp(&Probe, "Ext", -2.5e-300L);
    SetFloatProp(&Probe, "Cur", 1234.5678L);
    // 3.25 and 0.5 are exact in binary and can be compared exactly. 1234.5678 is not, so Cur is
    // compared with the small tolerance of EXPECT_DOUBLE_EQ.
    EXPECT_EQ(Probe.Dbl, 3.25);
    EXPECT_EQ(Probe.Sgl, 0.5f);
    EXPECT_EQ(GetFloatProp(&Probe, "Ext"), -2.5e-300L);
    EXPECT_DOUBLE_EQ(double(GetFloatProp(&Probe, "Cur")), 1234.5678);

    // The lowest 64-bit value has no positive counterpart, so any step that negated it on the way
    // would overflow.
    SetInt64Prop(&Probe, "I64", INT64_MIN);
    EXPECT_EQ(GetInt64Prop(&Probe, "I64"), INT64_MIN);
}

TEST(GenericAccess, SubObjectsAndReferences) {
    TMainForm Form(nullptr);
    auto* Menu = new TPopupMenu(&Form);
    auto* Control = new TControl(&Form);

    auto* Font = As<TFont>(GetObjectProp(Control, "Font"));
    ASSERT_EQ(Font, Control->Font());
    // The font is reached as an object of its own, and what is written to it shows in the control
    // at once.
    SetOrdProp(Font, "Height", -16);
    SetSetProp(Font, "Style", "[fsBold]");
    EXPECT_EQ(Control->Font()->Height(), -16);

    // Declared after Form, Other is destroyed before it. A control that kept this pointer would be
    // left with a dead font.
    TFont Other;
    Other.SetName("Arial");
    SetObjectProp(Control, "Font", &Other); // the setter assigns, the font stays the control's
    EXPECT_EQ(Control->Font()->Name(), "Arial");
    EXPECT_EQ(Control->Font(), Font);

    // Unlike Font, this property keeps the reference itself, so the same menu comes back and
    // nullptr clears it.
    SetObjectProp(Control, "PopupMenu", Menu);
    EXPECT_EQ(GetObjectProp(Control, "PopupMenu"), Menu);
    // The form is a component but no TPopupMenu; the class is checked before the old reference is
    // touched.
    EXPECT_THROW(SetObjectProp(Control, "PopupMenu", &Form), EPropertyError);
    EXPECT_EQ(Control->PopupMenu(), Menu);
    SetObjectProp(Control, "PopupMenu", nullptr);
    EXPECT_EQ(Control->PopupMenu(), nullptr);
}

TEST(GenericAccess, WrongKindUnknownNameAndReadOnly) {
    TControl Control(nullptr);
    try {
        // An unknown name and a known name of the wrong kind give different messages; Left exists
        // but is no string.
        GetOrdProp(&Control, "Width");
        FAIL();
    } catch (const EPropertyError& E) {
        EXPECT_EQ(E.Message(), "Property Width does not exist");
    }
    try {
        GetStrProp(&Control, "Left");
        FAIL();
    } catch (const EPropertyError& E) {
        EXPECT_EQ(E.Message(), "Invalid property type: Left");
    }
    EXPECT_THROW(GetOrdProp(&Control, "Caption"), EPropertyError);
    EXPECT_THROW(GetFloatProp(&Control, "Left"), EPropertyError);
    EXPECT_THROW(GetObjectProp(&Control, "OnClick"), EPropertyError);
    EXPECT_THROW(GetMethodProp(&Control, "Font"), EPropertyError);
    // Being an ordinal is not enough here: Left is a plain integer without identifiers, and Align
    // on the next line is an enumeration, not a set.
    EXPECT_THROW(GetEnumProp(&Control, "Left"), EPropertyError);
    EXPECT_THROW(GetSetProp(&Control, "Align"), EPropertyError);

    TProbe Probe(nullptr);
    EXPECT_FALSE(GetPropInfo(&Probe, "Version")->IsWritable());
    EXPECT_EQ(GetOrdProp(&Probe, "Version"), 3);
    // Version is an ordinal and reads well, so the write fails only because the property is
    // read-only.
    EXPECT_THROW(SetOrdProp(&Probe, "Version", 4), EPropertyError);
}

} // namespace

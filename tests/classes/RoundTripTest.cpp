// A form written and read entirely through the generic property access: a
// small text writer and reader over the property tables, as the form streams
// use them (defaults and stored-predicates, sub-objects flattened as
// "Font.Height", component references and events by name, identifier-mapped
// integers by identifier, components created by class name).

#include "TestClasses.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

namespace {

using namespace vcl;
using namespace test;

using TValues = std::vector<std::pair<std::string, std::string>>;

// One component as text. The class name is used to create it and the name is set afterwards; the
// values stay in table order, which lets two written forms be compared directly.
struct TWrittenComponent {
    std::string ClassName;
    std::string Name;
    TValues Values;
};

void WriteProperties(TObject* Instance, const std::string& Prefix, TValues& Out);

// Turns one property value into text by its kind. ReadValue switches over the same kinds and
// undoes each format, so a change to one of them has to be made in both.
std::string WriteValue(TObject* Instance, const TPropInfo* Prop) {
    switch (Prop->Kind()) {
    case tkInteger: {
        // Narrowing to 32 bits makes large unsigned values negative: 4294967295 in Card becomes
        // -1. Setting -1 on reading gives the same 32 bits back.
        const auto Value = std::int32_t(GetOrdProp(Instance, Prop));
        std::string Ident;
        if (auto ToIdent = FindIntToIdent(Prop->PropType()); ToIdent && ToIdent(Value, Ident))
            return Ident;
        return std::to_string(Value);
    }
    case tkChar:
    case tkWChar:
        // The character is written as its code, so 'Z' becomes "#90".
        return "#" + std::to_string(GetOrdProp(Instance, Prop));
    case tkEnumeration:
    case tkBool:
        return GetEnumProp(Instance, Prop);
    case tkSet:
        return GetSetProp(Instance, Prop, true);
    case tkLString:
    case tkWString:
    case tkUString:
        // Quotes inside the text are not escaped. The reader removes exactly the first and the
        // last character, so they come back unchanged.
        return "'" + GetStrProp(Instance, Prop) + "'";
    case tkInt64:
        return std::to_string(GetInt64Prop(Instance, Prop));
    case tkFloat: {
        std::ostringstream Text;
        // The default precision of six digits would write 1234.5678 as 1234.57. A double needs at
        // most 17 significant digits to be read back exactly.
        Text.precision(21);
        Text << GetFloatProp(Instance, Prop);
        return Text.str();
    }
    case tkClass: {
        TObject* Value = GetObjectProp(Instance, Prop);
        // The cast to TComponent holds because WriteProperties sends only component references
        // here; other objects have been flattened before.
        return Value != nullptr ? As<TComponent>(Value)->Name() : "nil";
    }
    case tkMethod:
        return MethodName(GetMethodProp(Instance, Prop));
    case tkUnknown:
        break;
    }
    return {};
}

// Appends the properties worth storing to Out. The order of the tests matters: the stored
// predicate comes first, so a font taken from the parent is skipped as a whole, and sub-objects
// are entered before the default test, which is meant for single values.
void WriteProperties(TObject* Instance, const std::string& Prefix, TValues& Out) {
    for (const TPropInfo* Prop : GetPropList(Instance)) {
        if (!IsStoredProp(Instance, Prop)) continue;
        if (!Prop->IsWritable() && Prop->Kind() != tkClass) continue; // nothing could read it back
        if (Prop->Kind() == tkClass && !Prop->IsComponentReference()) {
            // The prefix grows with the depth, so Height inside Font becomes "Font.Height". A null
            // sub-object adds nothing.
            if (TObject* Sub = GetObjectProp(Instance, Prop))
                WriteProperties(Sub, Prefix + Prop->Name() + ".", Out);
            continue;
        }
        if (IsDefaultPropValue(Instance, Prop)) continue;
        if (Prop->Kind() == tkMethod && !GetMethodProp(Instance, Prop)) continue;
        Out.emplace_back(Prefix + Prop->Name(), WriteValue(Instance, Prop));
    }
}

std::vector<TWrittenComponent> WriteForm(TComponent* Root) {
    // The root takes the first place, and ReadForm relies on that to tell it from the components
    // to be created.
    std::vector<TWrittenComponent> Form{{Root->ClassName(), Root->Name(), {}}};
    WriteProperties(Root, "", Form[0].Values);
    // Lists the components the root owns directly, in the order of its component list.
    for (int I = 0; I < Root->ComponentCount(); ++I) {
        TComponent* Component = Root->Components(I);
        Form.push_back({Component->ClassName(), Component->Name(), {}});
        WriteProperties(Component, "", Form.back().Values);
    }
    return Form;
}

// Sets one "Path = Value" on Instance, walking "Font.Height" through sub-objects.
// References are set once every component exists (Fixups).
void ReadValue(TComponent* Root, TObject* Instance, const std::string& Path,
               const std::string& Value, std::vector<std::function<void()>>& Fixups) {
    // Splits at the first dot: "Font.Height" fetches the object in Font and calls again with
    // "Height". Longer paths are resolved one level per call.
    const auto Dot = Path.find('.');
    if (Dot != std::string::npos) {
        TObject* Sub = GetObjectProp(Instance, Path.substr(0, Dot));
        ReadValue(Root, Sub, Path.substr(Dot + 1), Value, Fixups);
        return;
    }
    const TPropInfo* Prop = GetPropInfo(Instance, Path);
    if (Prop == nullptr) throw EReadError("Error reading " + Path + ": Property does not exist");
    switch (Prop->Kind()) {
    case tkInteger: {
        std::int32_t Int = 0;
        // The identifier is tried first, so "clRed" is found in the map, while "1193046" is not
        // and is read as a number.
        if (auto ToInt = FindIdentToInt(Prop->PropType()); ToInt && ToInt(Value, Int))
            SetOrdProp(Instance, Prop, Int);
        else
            SetOrdProp(Instance, Prop, std::stoll(Value));
        break;
    }
    case tkChar:
    case tkWChar:
        SetOrdProp(Instance, Prop, std::stoll(Value.substr(1)));
        break;
    case tkEnumeration:
    case tkBool:
        SetEnumProp(Instance, Prop, Value);
        break;
    case tkSet:
        SetSetProp(Instance, Prop, Value);
        break;
    case tkLString:
    case tkWString:
    case tkUString:
        // Drops the two quotes: "'OK'" has four characters, and two are taken starting at index 1.
        SetStrProp(Instance, Prop, Value.substr(1, Value.size() - 2));
        break;
    case tkInt64:
        SetInt64Prop(Instance, Prop, std::stoll(Value));
        break;
    case tkFloat:
        SetFloatProp(Instance, Prop, std::stold(Value));
        break;
    case tkClass:
        // The menu named here may not have been created yet, so the lookup waits. The lambda
        // captures by copy, which includes the text of Value, because it runs after this call has
        // returned.
        Fixups.push_back([=] { SetObjectProp(Instance, Prop, Root->FindComponent(Value)); });
        break;
    case tkMethod: {
        // The handler belongs to the root, not to the component that fires the event, so the root
        // is both searched for the name and bound as the object. The signature is checked before
        // the method is set, since a call through the wrong one would be undefined.
        const TMethod Method{Root, FindMethod(Root, Value)};
        if (!MethodFitsProp(Prop, Method)) throw EReadError("Invalid property value: " + Value);
        SetMethodProp(Instance, Prop, Method);
        break;
    }
    case tkUnknown:
        break;
    }
}

// Works in two passes: components are created and given their values first, then the collected
// references are set. This lets a component refer to one that comes later in the form.
void ReadForm(TComponent* Root, const std::vector<TWrittenComponent>& Form) {
    std::vector<std::function<void()>> Fixups;
    for (const TWrittenComponent& Written : Form) {
        TComponent* Instance = Root;
        // Compares addresses, which works because Written is a reference into Form. The caller
        // supplies the root, so the first entry creates nothing.
        if (&Written != &Form.front()) {
            // Creating the component with Root as owner leaves its release to Root. FindClass
            // raises if the class is not registered.
            Instance = FindClass(Written.ClassName)->Create(Root);
            Instance->SetName(Written.Name);
        }
        for (const auto& [Path, Value] : Written.Values)
            ReadValue(Root, Instance, Path, Value, Fixups);
    }
    for (auto& Fixup : Fixups)
        Fixup();
}

class RoundTrip : public ::testing::Test {
protected:
    // The order of creation fixes the places in the written form: the root at 0, the menu at 1,
    // the button at 2 and the probe at 3.
    void SetUp() override {
        RegisterTestClasses();
        Source = std::make_unique<TMainForm>(nullptr);
        Source->SetName("MainForm");
        Source->SetTag(5);
        Menu = new TPopupMenu(Source.get());
        Menu->SetName("PopupMenu1");
        Menu->SetAutoPopup(false);
        Menu->SetOnPopup(Bind(Source.get(), &TMainForm::PopupMenu1Popup));
        Button = new TButton(Source.get());
        Button->SetName("Button1");
        Button->SetLeft(8);
        Button->SetCaption("OK");
        Button->SetAlign(alBottom);
        Button->SetAnchors({akLeft, akBottom});
        Button->SetColor(clRed);
        // Changing the font also clears ParentFont, which is why both the font and "ParentFont"
        // appear in the written button.
        Button->Font()->SetHeight(-16);
        Button->Font()->SetStyle({fsBold, fsItalic});
        Button->SetPopupMenu(Menu);
        Button->SetOnClick(Bind(Source.get(), &TMainForm::Button1Click));
        auto* Probe = new TProbe(Source.get());
        Probe->SetName("Probe1");
        Probe->SetColor(0x123456);
        Probe->Dbl = 3.14159265358979;
        Probe->Cur = 1234.5678;
        // The values from here on test the limits of their types: beyond 32 bits, the largest
        // unsigned 32-bit number and the smallest signed byte.
        Probe->I64 = -3000000000LL;
        Probe->Card = 4294967295u;
        Probe->S8 = -128;
        Probe->Ch = 'Z';
        Probe->WStr = "wide";
        Probe->Charset = 0;
    }

    std::unique_ptr<TMainForm> Source;
    // Menu and Button belong to Source, which frees them; these pointers only give the tests
    // access.
    TPopupMenu* Menu = nullptr;
    TButton* Button = nullptr;
};

TEST_F(RoundTrip, WritesOnlyWhatDiffersFromTheDefaults) {
    const auto Form = WriteForm(Source.get());
    ASSERT_EQ(Form.size(), 4u);
    EXPECT_EQ(Form[0].Values, (TValues{{"Tag", "5"}}));
    EXPECT_EQ(Form[1].ClassName, "TPopupMenu");
    EXPECT_EQ(Form[1].Values, (TValues{{"AutoPopup", "False"}, {"OnPopup", "PopupMenu1Popup"}}));
    // Top was not set but has no default, so it is written as 0. The charset and colour of the
    // font are still at their defaults and are left out.
    const TValues ButtonValues{{"Left", "8"},
                               {"Top", "0"},
                               {"Align", "alBottom"},
                               {"Anchors", "[akLeft,akBottom]"},
                               {"Caption", "'OK'"},
                               {"Color", "clRed"},
                               {"Font.Height", "-16"},
                               {"Font.Name", "'MS Sans Serif'"},
                               {"Font.Style", "[fsBold,fsItalic]"},
                               {"ParentFont", "False"},
                               {"PopupMenu", "PopupMenu1"},
                               {"OnClick", "Button1Click"}};
    EXPECT_EQ(Form[2].Values, ButtonValues);
    const TValues& Probe = Form[3].Values;
    const std::map<std::string, std::string> ProbeMap(Probe.begin(), Probe.end());
    EXPECT_EQ(ProbeMap.at("Color"), "1193046"); // no identifier: a number
    EXPECT_EQ(ProbeMap.at("Charset"), "ANSI_CHARSET");
    EXPECT_EQ(ProbeMap.at("Align"), "alNone");    // differs from the redeclared default
    EXPECT_EQ(ProbeMap.at("Card"), "-1");         // 32 bits as the stream writes them
    EXPECT_EQ(ProbeMap.count("Font.Height"), 0u); // ParentFont: the font is not stored
    EXPECT_EQ(ProbeMap.count("Sgl"), 0u);         // zero float
    EXPECT_EQ(ProbeMap.count("Cur"), 1u);
}

TEST_F(RoundTrip, ReadingTheWrittenFormGivesTheSameForm) {
    const auto Written = WriteForm(Source.get());
    TMainForm Target(nullptr);
    ReadForm(&Target, Written);

    ASSERT_EQ(Target.ComponentCount(), 3);
    auto* Read = As<TButton>(Target.FindComponent("button1"));
    ASSERT_NE(Read, nullptr);
    EXPECT_EQ(Read->Font()->Style(), (TFontStyles{fsBold, fsItalic}));
    EXPECT_EQ(Read->Color(), clRed);
    EXPECT_EQ(Read->PopupMenu(), Target.FindComponent("PopupMenu1"));
    EXPECT_EQ(As<TProbe>(Target.FindComponent("Probe1"))->I64, -3000000000LL);
    EXPECT_EQ(As<TProbe>(Target.FindComponent("Probe1"))->Card, 4294967295u);

    // The entry in Target.Clicks shows that the handler ran on the new form and not on Source.
    Read->OnClick()(Read); // bound to the new root's published method
    EXPECT_EQ(Target.Clicks, std::vector<std::string>{"Button1Click:Button1"});
    EXPECT_EQ(WriteForm(&Target).size(), Written.size());
    // Writing the form that was read must give the same text, which also covers the properties not
    // checked one by one above.
    const auto Again = WriteForm(&Target);
    for (std::size_t I = 0; I < Written.size(); ++I)
        EXPECT_EQ(Again[I].Values, Written[I].Values) << I;
}

TEST_F(RoundTrip, AMethodOfTheWrongShapeIsReported) {
    auto Written = WriteForm(Source.get());
    // Changes the written text of the button at index 2 to a published method whose signature does
    // not fit OnClick.
    for (auto& [Path, Value] : Written[2].Values)
        if (Path == "OnClick") Value = "WrongShape";
    TMainForm Target(nullptr);
    EXPECT_THROW(ReadForm(&Target, Written), EReadError);
}

TEST_F(RoundTrip, FreeingTheReferencedMenuClearsTheReference) {
    // The menu tells the button that it is going away, and TControl::Notification clears the
    // reference. With the menu gone, the button moves from index 2 to index 1 of the written form.
    delete Menu;
    EXPECT_EQ(Button->PopupMenu(), nullptr);
    const auto Form = WriteForm(Source.get());
    for (const auto& [Path, Value] : Form[1].Values)
        EXPECT_NE(Path, "PopupMenu");
}

} // namespace

// The sample dialog through the form streams: written, read into a new form
// created by class name, and compared property by property through the
// published-property access alone (values, references, events, sub-objects
// such as Font, Items, Lines and Glyph data), also by way of the text form.

#include <algorithm>
#include <iomanip>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "SampleForm.h"
#include "StdCtrlsFixture.h"
#include "classes/ClassRegistry.h"
#include "classes/ObjectConversions.h"
#include "classes/Reader.h"
#include "classes/StringList.h"
#include "classes/TypInfo.h"
#include "classes/Writer.h"
#include "rtl/Streams.h"

namespace fdtest {
namespace {

using namespace vcl;

std::string Hex(TMemoryStream& Stream) {
    std::ostringstream Out;
    for (std::int64_t I = 0; I < Stream.Size(); ++I)
        Out << std::hex << std::setw(2) << std::setfill('0') << int(Stream.Memory()[I]);
    return Out.str();
}

// "Path=Value" for every published property of Instance, sub-objects expanded
// (string lists by their lines, graphics by their image data), components by
// name.
void Describe(TObject* Instance, const std::string& Path, std::vector<std::string>& Out,
              int Depth = 0) {
    ASSERT_LT(Depth, 8) << Path;
    if (auto* Strings = dynamic_cast<TStrings*>(Instance))
        Out.push_back(Path + ".Text=" + Strings->Text());
    if (auto* Graphic = dynamic_cast<TGraphic*>(Instance)) {
        TMemoryStream Data;
        Graphic->SaveToStream(Data);
        Out.push_back(Path + ".Image=" + Hex(Data));
    }
    if (auto* Picture = dynamic_cast<TPicture*>(Instance);
        Picture != nullptr && Picture->Graphic() != nullptr)
        Describe(Picture->Graphic(), Path + ".Graphic", Out, Depth + 1);
    for (const TPropInfo* Prop : GetPropList(Instance)) {
        const std::string Name = Path + "." + Prop->Name();
        std::string Value;
        switch (Prop->Kind()) {
        case tkInteger:
        case tkChar:
        case tkWChar:
        case tkEnumeration:
        case tkBool:
        case tkSet:
            Value = std::to_string(GetOrdProp(Instance, Prop));
            break;
        case tkInt64:
            Value = std::to_string(GetInt64Prop(Instance, Prop));
            break;
        case tkFloat:
            Value = std::to_string(double(GetFloatProp(Instance, Prop)));
            break;
        case tkLString:
        case tkWString:
        case tkUString:
            Value = GetStrProp(Instance, Prop);
            break;
        case tkMethod:
            Value = MethodName(GetMethodProp(Instance, Prop));
            break;
        case tkClass: {
            TObject* Object = GetObjectProp(Instance, Prop);
            if (Object == nullptr)
                Value = "nil";
            else if (auto* Component = dynamic_cast<TComponent*>(Object))
                Value = "@" + Component->Name();
            else {
                Value = Object->ClassName();
                Describe(Object, Name, Out, Depth + 1);
            }
            break;
        }
        default:
            Value = "?";
            break;
        }
        Out.push_back(Name + "=" + Value);
    }
}

// The form, then its components by name (the reader creates them in the
// stream's order, children within their parents, not in the order they were made).
std::vector<std::string> DescribeForm(TComponent* Form) {
    std::vector<std::string> Out;
    Describe(Form, Form->ClassName(), Out);
    std::vector<TComponent*> Owned;
    for (int I = 0; I < Form->ComponentCount(); ++I)
        Owned.push_back(Form->Components(I));
    std::sort(Owned.begin(), Owned.end(),
              [](TComponent* A, TComponent* B) { return A->Name() < B->Name(); });
    for (TComponent* C : Owned) {
        Out.push_back(C->Name() + ":" + C->ClassName());
        Describe(C, C->Name(), Out);
    }
    return Out;
}

// Reports the lines that differ (a whole-vector message would hide them).
void ExpectSameDescription(const std::vector<std::string>& Actual,
                           const std::vector<std::string>& Expected) {
    EXPECT_EQ(Actual.size(), Expected.size());
    int Reported = 0;
    for (std::size_t I = 0; I < std::min(Actual.size(), Expected.size()) && Reported < 10; ++I)
        if (Actual[I] != Expected[I]) {
            ADD_FAILURE() << "read: " << Actual[I] << "\nwritten: " << Expected[I];
            ++Reported;
        }
}

void Write(TComponent* Root, TMemoryStream& Binary) {
    TWriter Writer(Binary, 4096);
    Writer.WriteRootComponent(Root);
}

// A new form made from the stream by its class name.
std::unique_ptr<TComponent> Read(TMemoryStream& Binary) {
    Binary.SetPosition(0);
    TReader Reader(Binary, 4096);
    return std::unique_ptr<TComponent>(Reader.ReadRootComponent(nullptr));
}

class SampleFormStreamingTest : public StdCtrlsTest {
protected:
    void SetUp() override {
        StdCtrlsTest::SetUp();
        RegisterClass(TSampleForm::StaticClass());
        Source = new TSampleForm(Application);
        sample::Populate(Source);
    }
    void TearDown() override {
        UnRegisterClass(TSampleForm::StaticClass());
        StdCtrlsTest::TearDown();
    }

    TSampleForm* Source = nullptr;
};

TEST_F(SampleFormStreamingTest, EveryPublishedPropertySurvivesTheBinaryForm) {
    TMemoryStream Binary;
    Write(Source, Binary);
    std::unique_ptr<TComponent> Copy = Read(Binary);
    ASSERT_NE(dynamic_cast<TSampleForm*>(Copy.get()), nullptr);
    const std::vector<std::string> Expected = DescribeForm(Source),
                                   Actual = DescribeForm(Copy.get());
    ExpectSameDescription(Actual, Expected);
    // The description sees what matters: the lines, the items, the glyph bytes.
    const auto Has = [&](const std::string& Prefix) {
        return std::any_of(Actual.begin(), Actual.end(),
                           [&](const std::string& S) { return S.starts_with(Prefix); });
    };
    EXPECT_TRUE(Has("NotesMemo.Lines.Text=First line of the notes"));
    EXPECT_TRUE(Has("ColorList.Items.Text=Red"));
    EXPECT_TRUE(Has("NewButton.Glyph.Image=424d"));
    EXPECT_TRUE(Has("OkButton.OnClick=OkClick"));
    EXPECT_TRUE(Has("NameLabel.FocusControl=@NameEdit"));
    EXPECT_TRUE(Has("TSampleForm.Menu=@MainMenu1"));
    ASSERT_NE(static_cast<TSampleForm*>(Copy.get())->Menu(), nullptr);
    EXPECT_NE(static_cast<TSampleForm*>(Copy.get())->Menu()->MenuBar(), nullptr);

    // Writing the copy gives the same bytes, and its handler is bound to it.
    TMemoryStream Again;
    Write(Copy.get(), Again);
    EXPECT_EQ(Hex(Again), Hex(Binary));
    static_cast<TButton*>(Copy->FindComponent("OkButton"))->Click();
    EXPECT_EQ(static_cast<TSampleForm*>(Copy.get())->OkClicks, 1);
    EXPECT_EQ(Source->OkClicks, 0);
}

TEST_F(SampleFormStreamingTest, EveryPublishedPropertySurvivesTheTextForm) {
    TMemoryStream Binary;
    Write(Source, Binary);
    Binary.SetPosition(0);
    TStringStream Text;
    ObjectBinaryToText(Binary, Text);
    EXPECT_NE(Text.DataString().find("object SampleForm: TSampleForm"), std::string::npos);
    EXPECT_NE(Text.DataString().find("Glyph.Data = {"), std::string::npos);

    Text.SetPosition(0);
    TMemoryStream FromText;
    ObjectTextToBinary(Text, FromText);
    EXPECT_EQ(Hex(FromText), Hex(Binary));
    std::unique_ptr<TComponent> Copy = Read(FromText);
    ExpectSameDescription(DescribeForm(Copy.get()), DescribeForm(Source));
}

// A program that only reads forms finds the standard classes registered by
// InitApplication, even after they were unregistered.
TEST_F(SampleFormStreamingTest, InitApplicationRegistersTheStandardClasses) {
    UnRegisterClasses(
        {TButton::StaticClass(), TSpeedButton::StaticClass(), TBitmap::StaticClass()});
    EXPECT_EQ(GetClass("TButton"), nullptr);
    Session.TearDown();
    Session.SetUp();
    for (const char* Name :
         {"TButton", "TSpeedButton", "TBitmap", "TFont", "TMainMenu", "TRadioGroup"})
        EXPECT_NE(GetClass(Name), nullptr) << Name;
    Source = new TSampleForm(Application);
    sample::Populate(Source);
    TMemoryStream Binary;
    Write(Source, Binary);
    EXPECT_NE(Read(Binary), nullptr);
}

} // namespace
} // namespace fdtest

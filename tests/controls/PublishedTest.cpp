// Published properties: what TControl publishes itself, the one-line helpers
// a descendant publishes the rest with, and their defaults and stored rules.

#include "ControlsFixture.h"
#include "classes/TypInfo.h"

namespace fdtest {
namespace {

using namespace vcl;

// Checks which properties the class information lists for a control, which values count as default
// or as stored, and how colour, font and caption follow the parent or the name. A small panel
// class publishes a dozen inherited properties through the helper calls; the first test reads its
// property list from the class alone, the second works on an instance placed on a form. The later
// tests use the fixture's box and shape, and change the form or the name to see what is taken
// over.
class TPublishingPanel : public TCustomControl {
    FD_CLASS(TPublishingPanel, TCustomControl)
public:
    explicit TPublishingPanel(TComponent* AOwner) : TCustomControl(AOwner) {}
    static void DeclarePublished(TClassBuilder<TPublishingPanel>& c) {
        Publish::Align(c);
        Publish::Anchors(c);
        Publish::Caption(c);
        Publish::Color(c, clBtnFace);
        Publish::Enabled(c);
        Publish::Font(c);
        Publish::ParentColor(c);
        Publish::ParentFont(c);
        Publish::ShowHint(c);
        Publish::TabOrder(c);
        Publish::Visible(c);
        Publish::OnClick(c);
    }
};

std::vector<std::string> Names(const TPropList& List) {
    std::vector<std::string> Result;
    for (const TPropInfo* Prop : List)
        Result.push_back(Prop->Name());
    return Result;
}

TEST(PublishedControls, TControlPublishesBoundsCursorAndHintAndHelpersAddTheRestInOrder) {
    EXPECT_EQ(Names(GetPropList(TControl::StaticClass())),
              (std::vector<std::string>{"Name", "Tag", "Left", "Top", "Width", "Height", "Cursor",
                                        "Hint"}));
    const auto Panel = Names(GetPropList(TPublishingPanel::StaticClass()));
    // The eight names TControl publishes, Name to Hint, come first, so index 8 is the first one
    // the panel adds. The order is that of the calls in DeclarePublished; moving one of them
    // breaks this comparison.
    EXPECT_EQ(std::vector<std::string>(Panel.begin() + 8, Panel.end()),
              (std::vector<std::string>{"Align", "Anchors", "Caption", "Color", "Enabled", "Font",
                                        "ParentColor", "ParentFont", "ShowHint", "TabOrder",
                                        "Visible", "OnClick"}));
}

TEST_F(ControlsTest, DefaultsAndStoredRulesFollowTheParentFlags) {
    TForm* Form = MakeForm();
    auto* Panel = new TPublishingPanel(Form);
    Panel->SetParent(Form);
    auto Default = [&](const char* Name) {
        return IsDefaultPropValue(Panel, GetPropInfo(Panel, Name));
    };
    auto Stored = [&](const char* Name) { return IsStoredProp(Panel, GetPropInfo(Panel, Name)); };
    EXPECT_TRUE(Default("Align"));
    EXPECT_TRUE(Default("Anchors"));
    EXPECT_TRUE(Default("Enabled"));
    EXPECT_TRUE(Default("Visible"));
    EXPECT_TRUE(Default("Cursor"));
    // Colour and font come from the parent and are not stored...
    EXPECT_EQ(Panel->Color(), Form->Color());
    EXPECT_FALSE(Stored("Color"));
    EXPECT_FALSE(Stored("Font"));
    EXPECT_FALSE(Stored("ShowHint"));
    // ...until the control gets its own.
    SetOrdProp(Panel, "Color", clRed);
    // Changing the font object in place is enough to turn ParentFont off; no separate call
    // replaces the font.
    Panel->Font()->SetHeight(-20);
    EXPECT_FALSE(Panel->ParentColor());
    EXPECT_FALSE(Panel->ParentFont());
    EXPECT_TRUE(Stored("Color"));
    EXPECT_TRUE(Stored("Font"));
    SetSetProp(Panel, "Anchors", "[akLeft,akRight]");
    EXPECT_EQ(Panel->Anchors(), (TAnchors{akLeft, akRight}));
    SetEnumProp(Panel, "Align", "alClient");
    // The alignment set by name takes effect at once: the panel fills the form's client area.
    EXPECT_EQ(Panel->BoundsRect(), Form->ClientRect());
    EXPECT_EQ(GetOrdProp(Panel, "TabOrder"), 0);
}

TEST_F(ControlsTest, ParentColorAndParentFontFollowTheParent) {
    TForm* Form = MakeForm();
    auto* Panel = new TColorBox(Form);
    Panel->SetParent(Form);
    auto* Shape = new TColorShape(Form);
    Shape->SetParent(Panel);
    Form->SetColor(clYellow);
    Form->Font()->SetName("Arial");
    EXPECT_EQ(Panel->Color(), clYellow);
    EXPECT_EQ(Shape->Color(), clYellow);
    // The name comes down two levels, from the form through the panel, which has no font of its
    // own.
    EXPECT_EQ(Shape->EffectiveFont()->Name(), "Arial");
    // Setting only the size detaches the whole font: the name it had at that moment, Arial, stays
    // when the form turns to Courier New.
    Shape->Font()->SetSize(14); // its own font now
    Form->Font()->SetName("Courier New");
    EXPECT_EQ(Panel->EffectiveFont()->Name(), "Courier New");
    EXPECT_EQ(Shape->Font()->Name(), "Arial");
    Shape->SetParentFont(true);
    EXPECT_EQ(Shape->Font()->Name(), "Courier New");
}

TEST_F(ControlsTest, CaptionFollowsTheNameUntilSet) {
    TForm* Form = MakeForm();
    auto* Box = new TColorBox(Form);
    Box->SetName("Box1");
    EXPECT_EQ(Box->Caption(), "Box1");
    Box->SetName("Box2");
    EXPECT_EQ(Box->Caption(), "Box2");
    Box->SetCaption("OK");
    // Renaming moved the caption from Box1 to Box2, but after an explicit caption it no longer
    // does.
    Box->SetName("Box3");
    EXPECT_EQ(Box->Caption(), "OK");
    Box->SetParent(Form);
    // The box had its caption before it had a parent, so its window must take the text when it is
    // made; the form below already has a window that the new text must reach.
    EXPECT_EQ(win::GetWindowText(Box->Handle()), "OK");
    Form->SetCaption("Main");
    EXPECT_EQ(win::GetWindowText(Form->Handle()), "Main");
}

} // namespace
} // namespace fdtest

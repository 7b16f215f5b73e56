// TFormDesigner's published face: registered by name, its 40 properties and
// events in their order with their defaults, and a form that owns a designer
// written to a form stream and read back.

#include "DesignerFixture.h"
#include "classes/ClassRegistry.h"
#include "classes/ObjectConversions.h"
#include "classes/PropInfo.h"
#include "classes/Reader.h"
#include "classes/TypInfo.h"
#include "classes/Writer.h"
#include "rtl/Streams.h"

namespace fdtest {
namespace {

using namespace fd;
using namespace vcl;

// Checks what the designer shows to the streaming system, first as metadata and then by a round
// trip. The first test compares the published names and their order with a literal list, and a
// fresh designer's values with the declared defaults. The second changes several values, writes
// the form, looks at the text form of the stream and reads the same bytes into another form. Both
// lean on one rule: a property whose value equals its declared default is left out of the stream,
// so a wrong default would lose or add data there.
TEST_F(DesignerTest, PublishedPropertiesInOrderWithTheirDefaults) {
    EXPECT_EQ(GetClass("TFormDesigner"), TFormDesigner::StaticClass());
    // Names are compared as whole vectors, so a property that is added, removed, renamed or moved
    // fails the test. A new one must be entered here at its place in the published order.
    const std::vector<std::string> Expected = {"Name",
                                               "Tag",
                                               "ClearBeforeLoad",
                                               "MessageProcessor",
                                               "LockedControls",
                                               "LockedInverse",
                                               "LockChildren",
                                               "ProtectedControls",
                                               "ProtectedInverse",
                                               "ProtectChildren",
                                               "ProtectMode",
                                               "TransparentControls",
                                               "TransparentInverse",
                                               "TransparentChildren",
                                               "PopupMenu",
                                               "GridStep",
                                               "SnapToGrid",
                                               "DisplayGrid",
                                               "DesignerColor",
                                               "GridColor",
                                               "ShowMoveSizeHint",
                                               "GrabSize",
                                               "AlignmentPalette",
                                               "NormalGrabBorder",
                                               "NormalGrabFill",
                                               "LockedGrabBorder",
                                               "LockedGrabFill",
                                               "OnMoveSizeControl",
                                               "OnLoadControl",
                                               "OnSaveControl",
                                               "OnSelectControl",
                                               "OnControlDblClick",
                                               "OnAddControl",
                                               "OnDeleteControl",
                                               "OnActivate",
                                               "OnDeactivate",
                                               "OnKeyDown",
                                               "OnKeyUp",
                                               "OnMessage",
                                               "OnMoveLimit",
                                               "OnSizeLimit",
                                               "OnReadError",
                                               "SmartGuides",
                                               "GuideThreshold",
                                               "SnapToGridPoints",
                                               "ReparentByDrag",
                                               "LayoutOptions",
                                               "LayoutVersion",
                                               "OnLayoutMerged",
                                               "OnHideControl",
                                               "OnRestoreControl"};
    std::vector<std::string> Names;
    for (const TPropInfo* Prop : GetPropList(TFormDesigner::StaticClass()))
        Names.push_back(Prop->Name());
    EXPECT_EQ(Names, Expected);

    // A new designer holds every declared default (the lists are sub-objects,
    // written by their own content), so nothing of it is written.
    for (const TPropInfo* Prop : GetPropList(Designer)) {
        // The designer already has a name (the next test finds it as FormDesigner1), so Name
        // cannot be at an empty default.
        if (Prop->Name() == "Name" || Prop->PropType()->Kind() == tkClass) continue;
        EXPECT_TRUE(IsDefaultPropValue(Designer, Prop)) << Prop->Name();
    }
    // The loop only proves that values and declared defaults agree. These literals fix the values
    // themselves, so a change made to both at once is still noticed.
    EXPECT_EQ(GetOrdProp(Designer, "GridStep"), 8);
    EXPECT_EQ(GetOrdProp(Designer, "LockedGrabFill"), clGray);
    EXPECT_EQ(GetOrdProp(Designer, "DesignerColor"), clNone);
    // As a property string the set has bare names joined by commas; the text stream below shows a
    // set with brackets and a space after each comma.
    EXPECT_EQ(GetSetProp(Designer, "AlignmentPalette"), "apStayOnTop,apShowHints");
    EXPECT_TRUE(Designer->ShowMoveSizeHint());
    EXPECT_EQ(Designer->ProtectMode(), pmUnselect);
}

TEST_F(DesignerTest, AFormStreamsItsDesigner) {
    // Every value set here has to differ from its default, or it would not reach the stream: the
    // grid step is 16 against 8, the colour clAqua against clNone.
    Designer->SetGridStep(16);
    Designer->SetMessageProcessor(mpHook);
    Designer->SetAlignmentPalette({apAutoShow, apFlatButtons});
    // The list holds names, not controls. This test makes no Button1, and the entry must still be
    // streamed.
    Designer->LockedControls()->Add("Button1");
    Designer->SetLockChildren(cmRecurse);
    Designer->SetDesignerColor(clAqua);

    TMemoryStream Binary;
    {
        // The writer collects output in a 4096 byte buffer. The block destroys it, which flushes
        // the rest, before the stream is read.
        TWriter Writer(Binary, 4096);
        Writer.WriteRootComponent(Form);
    }
    // Writing leaves the position at the end, and the conversion reads from the current position.
    // It moves the position again, hence the second rewind before the reader.
    Binary.SetPosition(0);
    TMemoryStream Text;
    ObjectBinaryToText(Binary, Text);
    // The stream's memory has no terminating zero, so the length is passed explicitly.
    const std::string Dfm(reinterpret_cast<const char*>(Text.Memory()), std::size_t(Text.Size()));
    for (const char* Line : {"object FormDesigner1: TFormDesigner", "MessageProcessor = mpHook",
                             "LockChildren = cmRecurse", "GridStep = 16", "DesignerColor = clAqua",
                             "AlignmentPalette = [apAutoShow, apFlatButtons]", "'Button1'"})
        EXPECT_NE(Dfm.find(Line), std::string::npos) << Line << "\n" << Dfm;
    // No other published name contains this text, so a match could only come from the property
    // itself.
    EXPECT_EQ(Dfm.find("GrabSize"), std::string::npos); // defaults are not written

    // The new form starts without a designer, so the one found later was created by the reader,
    // which looks the class up by its registered name.
    auto* Copy = new TForm(Application);
    Binary.SetPosition(0);
    {
        TReader Reader(Binary, 4096);
        Reader.ReadRootComponent(Copy);
    }
    // The cast gives null both when nothing has that name and when the component is of another
    // class, so one assertion covers both before the pointer is used.
    auto* Read = dynamic_cast<TFormDesigner*>(Copy->FindComponent("FormDesigner1"));
    ASSERT_NE(Read, nullptr);
    EXPECT_EQ(Read->GridStep(), 16);
    EXPECT_EQ(Read->MessageProcessor(), mpHook);
    EXPECT_EQ(Read->LockChildren(), cmRecurse);
    EXPECT_EQ(Read->DesignerColor(), clAqua);
    EXPECT_EQ(Read->AlignmentPalette(), (TAlignmentPaletteOptions{apAutoShow, apFlatButtons}));
    ASSERT_EQ(Read->LockedControls()->Count(), 1);
    EXPECT_EQ(Read->LockedControls()->Strings(0), "Button1");
}

} // namespace
} // namespace fdtest

// The sample dialog with every standard control, drawn on the headless screen
// and written as a PNG (sample-form.png in the test output folder) for a person
// to look at; the test checks a few things a tidy dialog shows.

#include <filesystem>
#include <set>

#include "SampleForm.h"
#include "StdCtrlsFixture.h"

namespace fdtest {
namespace {

using namespace vcl;

TEST_F(StdCtrlsTest, TheSampleDialogIsDrawnAndSavedAsAPicture) {
    auto* Form = new TSampleForm(Application);
    sample::Populate(Form);
    Form->Show();
    Session.Pump();
    const std::string Path = std::string(FD_TEST_TMP_DIR) + "/sample-form.png";
    Backend().SaveWindowScreenshot(Form->Handle(), Path);
    EXPECT_TRUE(std::filesystem::exists(Path));

    auto Find = [&](const char* Name) { return static_cast<TControl*>(Form->FindComponent(Name)); };
    const auto Colors = [&](TControl* Control) {
        std::set<win::COLORREF> Seen;
        for (int Y = 0; Y < Control->Height(); ++Y)
            for (int X = 0; X < Control->Width(); ++X)
                Seen.insert(Session.Pixel(Control, X, Y));
        return Seen;
    };
    // Only the default button wears the dark outer frame (the edit has the focus).
    EXPECT_EQ(Session.Pixel(Find("OkButton"), 0, 12), ColorToRGB(clWindowFrame));
    EXPECT_NE(Session.Pixel(Find("CancelButton"), 0, 12), ColorToRGB(clWindowFrame));
    // A disabled glyph is embossed in the highlight and shadow colours only.
    const std::set<win::COLORREF> Disabled = Colors(Find("SaveButton"));
    EXPECT_FALSE(Disabled.contains(ColorToRGB(clNavy)));
    EXPECT_TRUE(Disabled.contains(ColorToRGB(clBtnShadow)));
    EXPECT_TRUE(Colors(Find("OpenButton")).contains(ColorToRGB(clYellow)));
    // The box of a grayed check box has the face colour inside, a checked one
    // the window colour (the corner inside the box's 2-pixel edge).
    EXPECT_EQ(Session.Pixel(Find("MixedCheck"), 2, 4), ColorToRGB(clBtnFace));
    EXPECT_EQ(Session.Pixel(Find("BoldCheck"), 2, 4), ColorToRGB(clWindow));
}

} // namespace
} // namespace fdtest

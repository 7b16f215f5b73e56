#pragma once
// The fixture of the layout tests: the designer fixture, active, with three
// boxes on the form, the selection set up through the designer, a log of
// OnMoveSizeControl, and the alignment palette shown for clicks on its
// buttons through the real queue.

#include <string>
#include <vector>

#include "DesignerFixture.h"
#include "dialogs/FDAlPal.h"
#include "vcl/SpeedButton.h"

namespace fdtest {

class LayoutTest : public DesignerTest {
protected:
    void SetUp() override {
        DesignerTest::SetUp();
        A = MakeBox("A", {0, 10, 10, 30});
        B = MakeBox("B", {21, 40, 51, 50});
        C = MakeBox("C", {40, 70, 60, 110});
        Designer->SetActive(true);
        Designer->SetOnMoveSizeControl([this](vcl::TObject* Sender, vcl::TControl* Control) {
            EXPECT_EQ(Sender, Designer);
            Moved.push_back(Control->Name());
        });
        Palette = Designer->PaletteForm();
        Session.Pump();
    }
    // Selects Members in this order: the first one becomes the current control.
    void Select(std::initializer_list<vcl::TControl*> Members) {
        Designer->SetControl(nullptr);
        for (auto It = std::rbegin(Members); It != std::rend(Members); ++It)
            Designer->AddControl(*It);
        Moved.clear();
    }
    void ShowPalette() {
        Designer->ShowAlignmentPalette();
        Session.Pump();
    }
    // A click on the palette's button Name, as the user gives it.
    void ClickButton(const std::string& Name) {
        auto* Button = dynamic_cast<vcl::TSpeedButton*>(Palette->FindComponent(Name));
        ASSERT_NE(Button, nullptr) << Name;
        Session.Backend().AdvanceTime(1000); // no double click
        Session.Click(Button);
    }
    std::vector<std::string> Selection() const {
        std::vector<std::string> Names;
        for (int I = 0; I < Designer->ControlCount(); ++I)
            Names.push_back(Designer->Controls(I)->Name());
        return Names;
    }
    std::vector<win::RECT> Bounds() const {
        return {A->BoundsRect(), B->BoundsRect(), C->BoundsRect()};
    }

    TBox *A = nullptr, *B = nullptr, *C = nullptr;
    fd::TfrmAlignmentPalette* Palette = nullptr;
    std::vector<std::string> Moved;
};

} // namespace fdtest

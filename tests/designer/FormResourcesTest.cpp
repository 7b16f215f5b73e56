// The dialogs' form descriptions compiled into the library, and what reading
// one into a form that does not fit it raises.

#include <gtest/gtest.h>

#include "DesignerFixture.h"
#include "classes/ObjectModel.h"
#include "dialogs/FDFormResources.h"
#include "rtl/Exceptions.h"
#include "vcl/Button.h"

namespace fdtest {
namespace {

using namespace fd;
using namespace vcl;

// The align dialog's class with one control more than its description has.
class TfrmAlignPlus : public TForm {
    FD_CLASS(TfrmAlignPlus, TForm)
public:
    explicit TfrmAlignPlus(TComponent* AOwner) : TForm(AOwner) {}
    TButton* btnHelp = nullptr;
    static void DeclarePublished(TClassBuilder<TfrmAlignPlus>& c) {
        c.Field("btnHelp", &TfrmAlignPlus::btnHelp);
    }
};

TEST_F(DesignerTest, TheDescriptionsAreTextFormsOfTheirDialogs) {
    for (const auto& [Description, Root] :
         {std::pair{resources::FDAlPal, "object frmAlignmentPalette: TfrmAlignmentPalette\n"},
          std::pair{resources::FDAlign, "object frmAlign: TfrmAlign\n"},
          std::pair{resources::FDSize, "object frmSize: TfrmSize\n"},
          std::pair{resources::FDEditor, "object frmFDEditor: TfrmFDEditor\n"},
          std::pair{resources::FDAdd, "object frmFDAdd: TfrmFDAdd\n"}})
        EXPECT_EQ(Description.substr(0, std::string_view(Root).size()), Root);
}

TEST_F(DesignerTest, AFieldTheDescriptionDoesNotFillRaises) {
    auto* Plus = new TfrmAlignPlus(Application);
    try {
        ReadFormResource(Plus, resources::FDAlign);
        FAIL() << "no error";
    } catch (const EReadError& E) {
        EXPECT_EQ(E.Message(), "The form description of TfrmAlignPlus has no component btnHelp");
    }
    delete Plus;
    auto* Bare = new TForm(Application); // no handler sbtHorClick to bind
    EXPECT_THROW(ReadFormResource(Bare, resources::FDAlPal), EReadError);
    EXPECT_THROW(ReadFormResource(Bare, "object Broken: TForm\n  Left = \n"), EParserError);
    delete Bare;
}

} // namespace
} // namespace fdtest

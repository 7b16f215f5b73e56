#pragma once
// The fixture of the standard controls tests: a fresh headless session with
// Application and Screen per test, and a shown form to put controls on.

#include <gtest/gtest.h>

#include "backend/headless/HeadlessBackend.h"
#include "testing/VclTestSession.h"
#include "vcl/Application.h"
#include "vcl/Buttons.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/Menus.h"
#include "vcl/StdCtrls.h"
#include "win/Messages.h"

namespace fdtest {

class StdCtrlsTest : public ::testing::Test {
protected:
    void SetUp() override { Session.SetUp(); }
    void TearDown() override { Session.TearDown(); }

    // A shown form at (100, 100) with a 400 x 300 client area.
    vcl::TForm* MakeForm() {
        auto* Form = new vcl::TForm(vcl::Application);
        Form->SetBounds(100, 100, 420, 340);
        Form->SetClientWidth(400);
        Form->SetClientHeight(300);
        Form->Show();
        Session.Pump();
        return Form;
    }

    template <class T> T* Put(vcl::TWinControl* Parent, int Left, int Top, int Width, int Height) {
        auto* Control = new T(Parent->GetParentForm() != nullptr
                                  ? static_cast<vcl::TComponent*>(Parent->GetParentForm())
                                  : Parent);
        Control->SetBounds(Left, Top, Width, Height);
        Control->SetParent(Parent);
        Session.Pump();
        return Control;
    }

    win::headless::THeadlessBackend& Backend() { return Session.Backend(); }

    vcl::TVclTestSession Session;
};

} // namespace fdtest

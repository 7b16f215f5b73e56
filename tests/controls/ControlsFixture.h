#pragma once
// The fixture of the controls tests: a fresh headless session with Application
// and Screen per test, and small test controls that record what reaches them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/headless/HeadlessBackend.h"
#include "testing/VclTestSession.h"
#include "vcl/Application.h"
#include "vcl/Controls.h"
#include "vcl/Forms.h"
#include "vcl/Screen.h"

namespace fdtest {

class ControlsTest : public ::testing::Test {
protected:
    void SetUp() override { Session.SetUp(); }
    void TearDown() override { Session.TearDown(); }

    // A shown form at (100, 100) with a 300 x 200 client area.
    vcl::TForm* MakeForm() {
        auto* Form = new vcl::TForm(vcl::Application);
        Form->SetBounds(100, 100, 320, 240);
        Form->SetClientWidth(300);
        Form->SetClientHeight(200);
        Form->Show();
        Session.Pump();
        return Form;
    }

    // A control of class T, owned by Parent and placed on it at the given bounds.
    template <class T>
    static T* Place(vcl::TWinControl* Parent, int Left, int Top, int Width, int Height) {
        auto* Control = new T(Parent);
        Control->SetBounds(Left, Top, Width, Height);
        Control->SetParent(Parent);
        return Control;
    }

    win::headless::THeadlessBackend& Backend() { return Session.Backend(); }

    vcl::TVclTestSession Session;
};

// Records the component messages a control receives.
template <class Base> class TRecording : public Base {
public:
    using Base::Base;
    std::vector<win::UINT> Received;
    std::vector<win::UINT> Only(std::initializer_list<win::UINT> Wanted) const {
        std::vector<win::UINT> Result;
        for (win::UINT Msg : Received)
            for (win::UINT W : Wanted)
                if (Msg == W) Result.push_back(Msg);
        return Result;
    }

protected:
    void WndProc(vcl::TMessage& Message) override {
        // Mouse enter and leave of a child pass through its parents (LParam: the
        // child); only the control's own are recorded.
        const bool FromChild =
            (Message.Msg == vcl::CM_MOUSEENTER || Message.Msg == vcl::CM_MOUSELEAVE) &&
            Message.LParam != 0;
        if (Message.Msg >= vcl::CM_BASE && Message.Msg < vcl::CM_BASE + 0x100 && !FromChild)
            Received.push_back(Message.Msg);
        Base::WndProc(Message);
    }
};

// A windowed control that fills itself with one colour.
class TColorBox : public TRecording<vcl::TCustomControl> {
public:
    explicit TColorBox(vcl::TComponent* AOwner) : TRecording(AOwner) {}
    vcl::TColor Fill = vcl::clRed;

protected:
    void Paint() override {
        Canvas()->Brush()->SetColor(Fill);
        Canvas()->FillRect(ClientRect());
    }
};

// A graphic control that fills itself with one colour.
class TColorShape : public TRecording<vcl::TGraphicControl> {
public:
    explicit TColorShape(vcl::TComponent* AOwner) : TRecording(AOwner) {}
    vcl::TColor Fill = vcl::clBlue;

protected:
    void Paint() override {
        Canvas()->Brush()->SetColor(Fill);
        Canvas()->FillRect(ClientRect());
    }
};

} // namespace fdtest

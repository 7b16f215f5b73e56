#pragma once
// The fixture of the designer tests: a fresh headless session per test with a
// shown form (white, 300 x 200 client area at screen (100, 100) plus the
// frame), a designer on it that records what reaches MessageProc, plain
// colour boxes to design, and a log of the designer's events.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/headless/HeadlessBackend.h"
#include "classes/StringList.h"
#include "designer/FDMain.h"
#include "testing/VclTestSession.h"
#include "vcl/Application.h"
#include "vcl/Bitmap.h"
#include "vcl/Brush.h"
#include "vcl/Controls.h"
#include "vcl/Forms.h"
#include "vcl/Screen.h"

namespace fdtest {

// A designer that records the messages its processor hands to MessageProc.
class TRecordingDesigner : public fd::TFormDesigner {
public:
    using fd::TFormDesigner::TFormDesigner;
    std::vector<win::MSG> Seen;
    bool SawMessage(win::UINT Message, win::HWND Wnd) const {
        for (const win::MSG& M : Seen)
            if (M.message == Message && M.hwnd == Wnd) return true;
        return false;
    }
    void MessageProc(win::MSG& Msg) override {
        Seen.push_back(Msg);
        fd::TFormDesigner::MessageProc(Msg);
    }
    int GrabsDrawn = 0;
    void DrawGrab(vcl::TCanvas* Canvas, const win::RECT& Rect, fd::TGrabType GrabType) override {
        ++GrabsDrawn;
        fd::TFormDesigner::DrawGrab(Canvas, Rect, GrabType);
    }
};

// A windowed control that fills itself with one colour; a container too
// (clipping its children, as panels do).
class TBox : public vcl::TCustomControl {
public:
    explicit TBox(vcl::TComponent* AOwner) : vcl::TCustomControl(AOwner) {
        SetControlStyle(ControlStyle() + vcl::TControlStyle{vcl::csAcceptsControls});
    }
    vcl::TColor Fill = vcl::clSilver;

protected:
    void Paint() override {
        Canvas()->Brush()->SetColor(Fill);
        Canvas()->FillRect(ClientRect());
    }
};

class DesignerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Session.SetUp();
        Form = new vcl::TForm(vcl::Application);
        Form->SetName("Form1");
        Form->SetBounds(100, 100, 320, 240);
        Form->SetClientWidth(300);
        Form->SetClientHeight(200);
        Form->SetColor(vcl::clWhite);
        Form->Show();
        Session.Pump();
        Designer = new TRecordingDesigner(Form);
        Designer->SetName("FormDesigner1");
    }
    void TearDown() override { Session.TearDown(); }

    // A control of class T named Name on Parent (the form when null), owned by the form.
    template <class T>
    T* MakeControl(const std::string& Name, win::RECT Bounds, vcl::TWinControl* Parent = nullptr) {
        auto* Control = new T(Form);
        Control->SetName(Name);
        Control->SetBoundsRect(Bounds);
        Control->SetParent(Parent != nullptr ? Parent : Form);
        return Control;
    }
    TBox* MakeBox(const std::string& Name, win::RECT Bounds, vcl::TWinControl* Parent = nullptr) {
        return MakeControl<TBox>(Name, Bounds, Parent);
    }

    // Logs the selection events and activation as "Add:B1", "Select:nil", ...
    void LogEvents() {
        auto Name = [](vcl::TControl* C) { return C != nullptr ? C->Name() : std::string("nil"); };
        Designer->SetOnAddControl(
            [this, Name](vcl::TObject*, vcl::TControl* C) { Log.push_back("Add:" + Name(C)); });
        Designer->SetOnSelectControl(
            [this, Name](vcl::TObject*, vcl::TControl* C) { Log.push_back("Select:" + Name(C)); });
        Designer->SetOnDeleteControl(
            [this, Name](vcl::TObject*, vcl::TControl* C) { Log.push_back("Delete:" + Name(C)); });
        Designer->SetOnActivate([this](vcl::TObject*) { Log.push_back("Activate"); });
        Designer->SetOnDeactivate([this](vcl::TObject*) { Log.push_back("Deactivate"); });
    }
    std::vector<std::string> TakeLog() { return std::exchange(Log, {}); }

    win::COLORREF Pixel(const vcl::TControl* Control, int X, int Y) {
        return Session.Pixel(Control, X, Y);
    }

    vcl::TVclTestSession Session;
    vcl::TForm* Form = nullptr;
    TRecordingDesigner* Designer = nullptr;
    std::vector<std::string> Log;
};

using TLog = std::vector<std::string>;

} // namespace fdtest

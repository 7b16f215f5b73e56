// fdide [--log] [FILE]: the IDE host at a display (SDL2), designing the form
// kept in FILE (Form1.dfm in the working directory when none is given).
// --log prints, for tests driving it, the screen points of the palette and
// the designed form, READY, then the host's changes and, whenever another
// form becomes active, its name and the screen centres of its buttons and of
// its list boxes' first items; the screen centres of the menu bar's captions
// ("at bar.NAME") and, whenever a menu opens, of its items ("at menu.INDEX",
// and "at menu.NAME" for a named one), so a test can choose them by mouse.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "IdeHost.h"
#include "backend/sdl/SdlBackend.h"
#include "classes/StringList.h"
#include "vcl/Application.h"
#include "vcl/Button.h"
#include "vcl/ListBox.h"
#include "vcl/MainMenu.h"
#include "vcl/MenuBar.h"
#include "vcl/MenuWindow.h"
#include "vcl/Screen.h"
#include "vcl/SpeedButton.h"
#include "vcl/Timer.h"

namespace {

// Application and Screen for the time of the run (before the backend goes).
struct TApplicationScope {
    TApplicationScope() { vcl::InitApplication(); }
    ~TApplicationScope() { vcl::DoneApplication(); }
};

bool DisplayNamed() {
    const char* X11 = std::getenv("DISPLAY");
    const char* Wayland = std::getenv("WAYLAND_DISPLAY");
    return (X11 != nullptr && *X11 != 0) || (Wayland != nullptr && *Wayland != 0);
}

void Line(const std::string& Text) {
    std::printf("%s\n", Text.c_str());
    std::fflush(stdout);
}

void At(const std::string& Name, const vcl::TControl* Control, win::POINT P) {
    const win::POINT S = Control->ClientToScreen(P);
    Line("at " + Name + " " + std::to_string(S.x) + " " + std::to_string(S.y));
}

void Center(const std::string& Name, const vcl::TControl* Control) {
    At(Name, Control, {Control->Width() / 2, Control->Height() / 2});
}

void LogForm(const vcl::TCustomForm* Form) {
    Line("active " + Form->Name());
    for (int I = 0; I < Form->ComponentCount(); ++I) {
        const vcl::TComponent* C = Form->Components(I);
        const std::string Name = Form->Name() + "." + C->Name();
        if (auto* Button = dynamic_cast<const vcl::TButton*>(C)) Center(Name, Button);
        if (auto* List = dynamic_cast<const vcl::TListBox*>(C))
            if (List->Items()->Count() > 0) {
                const win::RECT R = List->ItemRect(0);
                At(Name, List, {(R.left + R.right) / 2, (R.top + R.bottom) / 2});
            }
    }
}

void Centre(const std::string& Name, const win::RECT& R) {
    Line("at " + Name + " " + std::to_string((R.left + R.right) / 2) + " " +
         std::to_string((R.top + R.bottom) / 2));
}

// The items of the menu opened last, once for each opening.
void LogOpenMenu(win::HWND& Logged) {
    const auto& Open = vcl::TMenuWindow::Open();
    const win::HWND Now = Open.empty() ? nullptr : Open.back()->Handle();
    if (Now == Logged) return;
    Logged = Now;
    if (Now == nullptr) {
        Line("menus gone");
        return;
    }
    const vcl::TMenuWindow* Menu = Open.back();
    for (int I = 0; I < Menu->Count(); ++I) {
        const win::RECT R = Menu->ItemScreenRect(I);
        Centre("menu." + std::to_string(I), R);
        if (!Menu->Item(I)->Name().empty()) Centre("menu." + Menu->Item(I)->Name(), R);
    }
}

std::string PointLine(const std::string& Name, win::POINT S) {
    return "at " + Name + " " + std::to_string(S.x) + " " + std::to_string(S.y) + "\n";
}

std::string CentreLine(const std::string& Name, const vcl::TControl* Control) {
    return PointLine(Name, Control->ClientToScreen({Control->Width() / 2, Control->Height() / 2}));
}

// The main window's and the designed form's points; they change when a window
// manager moves a window after it was shown, and with each new designed form.
std::string HostPoints(fdide::TIdeMainForm* Main) {
    std::string Text;
    if (vcl::TMenuBar* Bar = Main->Menu()->MenuBar()) {
        const auto Items = Bar->VisibleItems();
        for (int I = 0; I < int(Items.size()); ++I) {
            const win::RECT R = Bar->ItemScreenRect(I);
            Text += PointLine("bar." + Items[std::size_t(I)]->Name(),
                              {(R.left + R.right) / 2, (R.top + R.bottom) / 2});
        }
    }
    for (const char* Page : {"Standard", "Tolvane"})
        if (auto* Tab = Main->PageTab(Page)) Text += CentreLine(std::string("tab.") + Page, Tab);
    for (const char* Class : {"TButton", "TFormDesigner"})
        if (auto* Button = Main->PaletteButton(Class))
            Text += CentreLine(std::string("palette.") + Class, Button);
    Text += PointLine("form", Main->DesignedForm()->ClientToScreen({0, 0}));
    return Text;
}

// Prints the host's points when they differ from the ones printed last.
void LogHostPoints(fdide::TIdeMainForm* Main, std::string& Printed) {
    std::string Now = HostPoints(Main);
    if (Now == Printed) return;
    Printed = std::move(Now);
    std::fputs(Printed.c_str(), stdout);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    bool Logging = false;
    std::string FileName = "Form1.dfm";
    for (int I = 1; I < argc; ++I) {
        const std::string Arg = argv[I];
        if (Arg == "--log")
            Logging = true;
        else
            FileName = Arg;
    }
    if (!DisplayNamed() || !win::sdl::DisplayAvailable()) {
        std::fprintf(stderr, "fdide: no display to show the IDE on\n");
        return 2;
    }
    std::string Points; // outlives the timer that prints them
    win::sdl::TSdlSession Sdl;
    TApplicationScope Scope;
    fdide::RegisterPackages();
    auto* Main = vcl::Application->CreateForm<fdide::TIdeMainForm>();
    Main->SetFileName(FileName);
    Main->Show();
    if (Logging) {
        Main->SetOnLog(Line);
        auto* Watch = new vcl::TTimer(Main);
        Watch->SetInterval(50);
        Watch->SetOnTimer([Active = static_cast<vcl::TCustomForm*>(nullptr),
                           Menu = static_cast<win::HWND>(nullptr), Main,
                           &Points](vcl::TObject*) mutable {
            LogOpenMenu(Menu);
            LogHostPoints(Main, Points);
            vcl::TCustomForm* Now = vcl::Screen->ActiveForm();
            if (Now == Active || Now == nullptr) return;
            Active = Now;
            LogForm(Now);
        });
        vcl::Application->ProcessMessages();
        LogHostPoints(Main, Points);
        Line("READY");
    }
    vcl::Application->Run();
    return 0;
}

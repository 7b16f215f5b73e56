// wsprobe: a top-level window with two child windows, built on the window
// system directly, that logs the messages an end-to-end test drives it with.
//
//   wsprobe                   runs on the SDL backend, logs to stdout
//   wsprobe --headless PNG    renders the same scene on the headless backend
//                             into PNG (the main window, frame included) and exits
//   wsprobe --stray-x-error   shows the scene on the SDL backend, sends an X
//                             event to a window that does not exist (as SDL's
//                             wake-up does when the window was just destroyed)
//                             and waits for the server's answer, sends one more
//                             on SDL's connection just before the backend goes,
//                             and prints SURVIVED once SDL has shut down
//
// Log lines (one per message of interest, flushed at once):
//   READY main=L,T,R,B left=L,T,R,B right=L,T,R,B     (screen rectangles)
//   MSG <window> <message> x=<client x> y=<client y> keys=0x<MK_ flags>
//   MSG <window> WM_KEYDOWN|WM_KEYUP vk=0x<key> shift=<0|1> ctrl=<0|1>
//   MSG <window> WM_CHAR ch=U+<code point>
//   MSG <window> WM_SETFOCUS
//   MSG Main WM_MOVE rect=L,T,R,B
//   CLIPBOARD set
// Ctrl+C puts ClipboardSample on the clipboard; Ctrl+Q quits.

#include <cstdio>
#include <dlfcn.h>
#include <map>
#include <string>

#include "backend/headless/HeadlessBackend.h"
#include "backend/sdl/SdlBackend.h"
#include "rtl/Exceptions.h"
#include "win/Backend.h"
#include "win/Focus.h"
#include "win/Input.h"
#include "win/Messages.h"
#include "win/Paint.h"
#include "win/Queue.h"
#include "win/Window.h"
#include "win/WindowPos.h"
#include "win/WindowSystem.h"
#include "win/gdi/Gdi.h"

using namespace win;

void* SdlXDisplay(); // SdlXDisplay.cpp

namespace {

constexpr const char* ClipboardSample = "wsprobe: Gr\u00fc\u00dfe \u2713";

std::map<std::uint32_t, std::string> GNames;

std::string NameOf(HWND Wnd) {
    auto It = GNames.find(Wnd.Value);
    return It == GNames.end() ? "?" : It->second;
}

void Log(const std::string& Line) {
    std::printf("%s\n", Line.c_str());
    std::fflush(stdout);
}

std::string RectText(const RECT& R) {
    return std::to_string(R.left) + "," + std::to_string(R.top) + "," + std::to_string(R.right) +
           "," + std::to_string(R.bottom);
}

std::string ScreenRect(HWND Wnd) {
    RECT R;
    GetWindowRect(Wnd, R);
    return RectText(R);
}

const char* MouseMessageName(UINT Msg) {
    switch (Msg) {
    case WM_MOUSEMOVE:
        return "WM_MOUSEMOVE";
    case WM_LBUTTONDOWN:
        return "WM_LBUTTONDOWN";
    case WM_LBUTTONUP:
        return "WM_LBUTTONUP";
    case WM_LBUTTONDBLCLK:
        return "WM_LBUTTONDBLCLK";
    case WM_RBUTTONDOWN:
        return "WM_RBUTTONDOWN";
    case WM_RBUTTONUP:
        return "WM_RBUTTONUP";
    default:
        return nullptr;
    }
}

bool Held(int Vk) {
    return GetKeyState(Vk) < 0;
}

// Logs what the test looks for; true when the message was a mouse, key or char message.
void LogMessage(HWND Wnd, UINT Msg, WPARAM W, LPARAM L) {
    char Hex[16];
    if (const char* Name = MouseMessageName(Msg)) {
        std::snprintf(Hex, sizeof Hex, "0x%04x", static_cast<unsigned>(W & 0xFFFF));
        Log("MSG " + NameOf(Wnd) + " " + Name + " x=" + std::to_string(GET_X_LPARAM(L)) +
            " y=" + std::to_string(GET_Y_LPARAM(L)) + " keys=" + Hex);
    } else if (Msg == WM_KEYDOWN || Msg == WM_KEYUP) {
        std::snprintf(Hex, sizeof Hex, "0x%02x", static_cast<unsigned>(W));
        Log("MSG " + NameOf(Wnd) + (Msg == WM_KEYDOWN ? " WM_KEYDOWN vk=" : " WM_KEYUP vk=") + Hex +
            " shift=" + (Held(VK_SHIFT) ? "1" : "0") + " ctrl=" + (Held(VK_CONTROL) ? "1" : "0"));
    } else if (Msg == WM_CHAR) {
        std::snprintf(Hex, sizeof Hex, "U+%04X", static_cast<unsigned>(W));
        Log("MSG " + NameOf(Wnd) + " WM_CHAR ch=" + Hex);
    } else if (Msg == WM_SETFOCUS) {
        Log("MSG " + NameOf(Wnd) + " WM_SETFOCUS");
    }
}

// Ctrl+C and Ctrl+Q, wherever the focus is.
void HandleCommandKeys(UINT Msg, WPARAM W) {
    if (Msg != WM_KEYDOWN || !Held(VK_CONTROL)) return;
    if (W == 'C') {
        CurrentBackend().SetClipboardText(ClipboardSample);
        Log("CLIPBOARD set");
    } else if (W == 'Q') {
        PostQuitMessage(0);
    }
}

void PaintChild(HWND Wnd, COLORREF Color, const char* Label) {
    PAINTSTRUCT Ps;
    HDC Dc = BeginPaint(Wnd, Ps);
    RECT R;
    GetClientRect(Wnd, R);
    HBRUSH Brush = CreateSolidBrush(Color);
    FillRect(Dc, R, Brush);
    DeleteObject(Brush);
    SetBkMode(Dc, TRANSPARENT);
    SetTextColor(Dc, RGB(255, 255, 255));
    TextOut(Dc, 8, 8, Label);
    EndPaint(Wnd, Ps);
}

LRESULT ChildProc(HWND Wnd, UINT Msg, WPARAM W, LPARAM L) {
    LogMessage(Wnd, Msg, W, L);
    HandleCommandKeys(Msg, W);
    switch (Msg) {
    case WM_LBUTTONDOWN:
        SetFocus(Wnd);
        SetCapture(Wnd);
        return 0;
    case WM_LBUTTONUP:
        ReleaseCapture();
        return 0;
    case WM_PAINT: {
        bool Left = NameOf(Wnd) == "Left";
        PaintChild(Wnd, Left ? RGB(160, 40, 40) : RGB(40, 60, 160), Left ? "Left" : "Right");
        return 0;
    }
    default:
        return DefWindowProc(Wnd, Msg, W, L);
    }
}

LRESULT MainProc(HWND Wnd, UINT Msg, WPARAM W, LPARAM L) {
    LogMessage(Wnd, Msg, W, L);
    HandleCommandKeys(Msg, W);
    if (Msg == WM_MOVE && GNames.count(Wnd.Value)) Log("MSG Main WM_MOVE rect=" + ScreenRect(Wnd));
    if (Msg == WM_DESTROY) PostQuitMessage(0);
    return DefWindowProc(Wnd, Msg, W, L);
}

struct TScene {
    HWND Main, Left, Right;
};

TScene BuildScene() {
    WNDCLASS Main;
    Main.style = CS_DBLCLKS;
    Main.lpfnWndProc = &MainProc;
    Main.hCursor = LoadCursor(nullptr, IDC_ARROW);
    Main.hbrBackground = COLOR_BTNFACE + 1;
    Main.lpszClassName = "WsProbeMain";
    WNDCLASS Child = Main;
    Child.lpfnWndProc = &ChildProc;
    Child.hCursor = LoadCursor(nullptr, IDC_CROSS);
    Child.lpszClassName = "WsProbeChild";
    if (!RegisterClass(Main) || !RegisterClass(Child))
        throw vcl::Exception("wsprobe: cannot register the window classes");
    TScene S;
    S.Main = CreateWindowEx(0, "WsProbeMain", "Probe", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 100,
                            100, 480, 320, HWND());
    GNames[S.Main.Value] = "Main";
    S.Left = CreateWindowEx(0, "WsProbeChild", "Left", WS_CHILD | WS_VISIBLE, 20, 20, 200, 200,
                            S.Main, 1);
    GNames[S.Left.Value] = "Left";
    S.Right = CreateWindowEx(0, "WsProbeChild", "Right", WS_CHILD | WS_VISIBLE, 240, 20, 200, 200,
                             S.Main, 2);
    GNames[S.Right.Value] = "Right";
    if (!S.Main || !S.Left || !S.Right) throw vcl::Exception("wsprobe: cannot create the windows");
    ShowWindow(S.Main, SW_SHOW);
    UpdateWindow(S.Main);
    return S;
}

void PumpUntilIdle() {
    MSG M;
    while (PeekMessage(M, HWND(), 0, 0, PM_REMOVE)) {
        TranslateMessage(M);
        DispatchMessage(M);
    }
}

int RunHeadless(const std::string& Png) {
    headless::THeadlessSession Session;
    TScene S = BuildScene();
    Session.Backend().PumpUntilIdle();
    Session.Backend().SaveWindowScreenshot(S.Main, Png);
    return 0;
}

// Through libX11 loaded here: its header's macros clash with the window
// system's names. The layout of XClientMessageEvent, as longs: type, serial,
// send_event, display, window, message_type, format, data. Without Display,
// on a connection of its own, waiting for the server's answer (the error
// arrives then); on Display (SDL's), only flushed: the error is still unread
// when SDL closes that connection.
bool SendToMissingWindow(void* Display = nullptr) {
    void* Lib = dlopen("libX11.so.6", RTLD_NOW);
    if (!Lib) return false;
    auto Open = reinterpret_cast<void* (*)(const char*)>(dlsym(Lib, "XOpenDisplay"));
    auto Send =
        reinterpret_cast<int (*)(void*, unsigned long, int, long, void*)>(dlsym(Lib, "XSendEvent"));
    auto Sync = reinterpret_cast<int (*)(void*, int)>(dlsym(Lib, "XSync"));
    auto Flush = reinterpret_cast<int (*)(void*)>(dlsym(Lib, "XFlush"));
    if (!Open || !Send || !Sync || !Flush) return false;
    const bool Own = Display == nullptr;
    if (Own) Display = Open(nullptr);
    if (!Display) return false;
    constexpr long ClientMessage = 33, Format = 32, MissingWindow = 0x7ffffff;
    long Event[24] = {ClientMessage};
    Event[6] = Format;
    Send(Display, MissingWindow, 0, 0, Event);
    if (Own)
        Sync(Display, 0);
    else
        Flush(Display);
    return true;
}

// Both errors of the kind SDL's wake-up causes: one answered while the
// backend runs, one still unread when SDL's video shuts down after it.
int RunStrayXError() {
    {
        sdl::TSdlSession Session;
        TScene S = BuildScene();
        PumpUntilIdle();
        if (!SendToMissingWindow()) {
            std::fprintf(stderr, "wsprobe: cannot reach libX11\n");
            return 2;
        }
        void* Display = SdlXDisplay();
        DestroyWindow(S.Main);
        GNames.clear();
        ResetWindowSystem();
        if (!Display || !SendToMissingWindow(Display)) {
            std::fprintf(stderr, "wsprobe: cannot reach SDL's connection\n");
            return 2;
        }
    }
    std::printf("SURVIVED\n");
    return 0;
}

int RunOnSdl() {
    if (!sdl::DisplayAvailable()) {
        std::fprintf(stderr, "wsprobe: no display\n");
        return 2;
    }
    sdl::TSdlSession Session;
    TScene S = BuildScene();
    PumpUntilIdle();
    Log("READY main=" + ScreenRect(S.Main) + " left=" + ScreenRect(S.Left) +
        " right=" + ScreenRect(S.Right));
    MSG M;
    while (GetMessage(M, HWND(), 0, 0)) {
        TranslateMessage(M);
        DispatchMessage(M);
    }
    if (IsWindow(S.Main)) DestroyWindow(S.Main);
    GNames.clear();
    ResetWindowSystem();
    return 0;
}

} // namespace

int main(int Argc, char** Argv) {
    try {
        if (Argc == 3 && std::string(Argv[1]) == "--headless") return RunHeadless(Argv[2]);
        if (Argc == 2 && std::string(Argv[1]) == "--stray-x-error") return RunStrayXError();
        if (Argc != 1) {
            std::fprintf(stderr, "usage: wsprobe [--headless PNG | --stray-x-error]\n");
            return 2;
        }
        return RunOnSdl();
    } catch (const vcl::Exception& E) {
        std::fprintf(stderr, "wsprobe: %s\n", E.Message().c_str());
        return 1;
    }
}

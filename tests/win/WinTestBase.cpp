/*
 * Records the messages that reach the test windows and compares them with what a test expects. The
 * constructor registers window classes whose procedure is RecorderProc, which logs a message and
 * then passes it to the window's own handler or to DefWindowProc. The log, handlers and watched
 * set are static, shared by all windows and emptied before and after each test. Small helpers
 * create windows from boxes and convert between client, screen and surface coordinates.
 */
#include "WinTestBase.h"

#include <sstream>

namespace wintest {

namespace {

// Messages every mouse move or paint brings: left out of the log unless watched.
const std::set<UINT> Noisy = {WM_NCHITTEST,     WM_SETCURSOR,  WM_GETTEXT,
                              WM_GETTEXTLENGTH, WM_NCCALCSIZE, WM_GETMINMAXINFO};

std::string Describe(const TLogEntry& E) {
    std::ostringstream S;
    // std::hex stays in force for the rest of the stream, so every number here is hexadecimal, the
    // handle included.
    S << "{hwnd " << std::hex << E.Wnd.Value << ", msg 0x" << E.Msg << ", w 0x" << E.WParam
      << ", l 0x" << E.LParam << "}";
    return S.str();
}

} // namespace

std::vector<TLogEntry>& TWinTest::Log() {
    static std::vector<TLogEntry> L;
    return L;
}

std::map<std::uint32_t, THandler>& TWinTest::Handlers() {
    static std::map<std::uint32_t, THandler> H;
    return H;
}

std::set<UINT>& TWinTest::Watched() {
    static std::set<UINT> W;
    return W;
}

LRESULT TWinTest::RecorderProc(HWND Wnd, UINT Msg, WPARAM W, LPARAM L) {
    // An empty watched set means everything but the noisy messages; otherwise exactly the watched
    // ones are logged, noisy or not.
    bool Logged = Watched().empty() ? !Noisy.count(Msg) : Watched().count(Msg) != 0;
    // Logged before it is handled, so messages sent by a handler follow the one that caused them.
    if (Logged) Log().push_back(TLogEntry{Wnd, Msg, W, L});
    auto It = Handlers().find(Wnd.Value);
    if (It != Handlers().end()) {
        THandler H = It->second; // the handler may replace itself
        return H(Wnd, Msg, W, L);
    }
    return DefWindowProc(Wnd, Msg, W, L);
}

TWinTest::TWinTest() {
    Log().clear();
    Handlers().clear();
    Watched().clear();
    for (const char* Name : {"Recorder", "DblRecorder"}) {
        WNDCLASS C;
        C.lpfnWndProc = &RecorderProc;
        C.lpszClassName = Name;
        C.style = std::string(Name) == "DblRecorder" ? CS_DBLCLKS : 0;
        C.hCursor = LoadCursor(nullptr, IDC_ARROW);
        // A system colour serves as a class brush when given as its index plus one.
        C.hbrBackground = COLOR_BTNFACE + 1;
        RegisterClass(C);
    }
}

TWinTest::~TWinTest() {
    // Handlers may hold references to a test's locals, so none may outlive the test.
    Handlers().clear();
    Log().clear();
    Watched().clear();
}

HWND TWinTest::MakeTop(RECT B, DWORD Style, DWORD ExStyle, const char* ClassName) {
    // Boxes hold edges while the call wants a size: 100,100 to 400,300 becomes 300 by 200.
    return CreateWindowEx(ExStyle, ClassName, "Top", Style | WS_VISIBLE, B.left, B.top,
                          B.right - B.left, B.bottom - B.top, HWND());
}

HWND TWinTest::MakeChild(HWND Parent, RECT B, DWORD Style, const char* ClassName) {
    return CreateWindowEx(0, ClassName, "Child", Style | WS_CHILD | WS_VISIBLE, B.left, B.top,
                          B.right - B.left, B.bottom - B.top, Parent);
}

void TWinTest::Watch(std::initializer_list<UINT> Messages) {
    Watched() = std::set<UINT>(Messages);
}

void TWinTest::ExpectLog(std::initializer_list<TExpect> Expected) {
    const auto& L = Log();
    std::ostringstream Trace;
    for (const TLogEntry& E : L)
        Trace << "  " << Describe(E) << "\n";
    // A wrong count ends the function here, which keeps L[I] below within the log.
    ASSERT_EQ(L.size(), Expected.size()) << "log:\n" << Trace.str();
    std::size_t I = 0;
    for (const TExpect& X : Expected) {
        const TLogEntry& E = L[I];
        EXPECT_EQ(E.Wnd, X.Wnd) << "entry " << I << "\n" << Trace.str();
        EXPECT_EQ(E.Msg, X.Msg) << "entry " << I << "\n" << Trace.str();
        // Parameters left out of an expectation are not compared.
        if (X.WParam) {
            EXPECT_EQ(E.WParam, *X.WParam) << "entry " << I << "\n" << Trace.str();
        }
        if (X.LParam) {
            EXPECT_EQ(E.LParam, *X.LParam) << "entry " << I << "\n" << Trace.str();
        }
        ++I;
    }
}

std::vector<UINT> TWinTest::LoggedMessages() const {
    std::vector<UINT> M;
    for (const TLogEntry& E : Log())
        M.push_back(E.Msg);
    return M;
}

POINT TWinTest::ClientPoint(HWND Wnd, int X, int Y) {
    POINT P{X, Y};
    ClientToScreen(Wnd, P);
    return P;
}

RECT TWinTest::ClientOnScreen(HWND Wnd) {
    RECT R;
    GetClientRect(Wnd, R);
    POINT O{0, 0};
    ClientToScreen(Wnd, O);
    OffsetRect(R, O.x, O.y);
    return R;
}

RECT TWinTest::OnSurfaceOf(HWND TopLevel, RECT R) {
    RECT Top;
    GetWindowRect(TopLevel, Top);
    // Measured from the window's outer corner, frame included: with the window at 50,40, screen
    // point 60,50 becomes 10,10.
    OffsetRect(R, -Top.left, -Top.top);
    return R;
}

} // namespace wintest

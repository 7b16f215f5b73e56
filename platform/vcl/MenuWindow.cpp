// TMenuWindow: layout, painting and hit testing of one open menu level.

#include "vcl/MenuWindow.h"

#include <algorithm>

#include "rtl/Exceptions.h"
#include "vcl/Canvas.h"
#include "vcl/ControlDraw.h"
#include "win/Input.h"
#include "win/Messages.h"
#include "win/Metrics.h"
#include "win/Paint.h"
#include "win/Rects.h"
#include "win/Window.h"
#include "win/WindowPos.h"
#include "win/gdi/Gdi.h"

namespace vcl {

namespace {

constexpr const char* MenuClassName = "FDMenuWindow";
constexpr int BorderWidth = 3;  // the raised edge and a pixel of menu colour
constexpr int CheckColumn = 18; // room for the check mark left of the caption
constexpr int ArrowColumn = 18; // room for the sub-menu arrow
constexpr int SeparatorHeight = 8;
constexpr int ShortCutGap = 16;

// Live menu windows in the order they were built. The pointers don't own anything: the constructor
// adds itself once its window exists, and the destructor takes itself out.
std::vector<TMenuWindow*>& OpenWindows() {
    static std::vector<TMenuWindow*> Windows;
    return Windows;
}

// Runs for every menu window, so it returns early once the class is known and registers it only
// the first time.
void RegisterMenuClass(win::WNDPROC Proc) {
    win::WNDCLASS Existing;
    if (win::GetClassInfo(nullptr, MenuClassName, Existing)) return;
    win::WNDCLASS Class;
    Class.style = win::CS_SAVEBITS;
    Class.lpfnWndProc = Proc;
    Class.hCursor = win::LoadCursor(nullptr, win::IDC_ARROW);
    Class.lpszClassName = MenuClassName;
    if (win::RegisterClass(Class) == 0)
        throw EOutOfResources("Cannot register the menu window class");
}

} // namespace

// This is the live list, not a copy: creating or destroying a menu window changes it, so don't do
// either while iterating over it.
const std::vector<TMenuWindow*>& TMenuWindow::Open() {
    return OpenWindows();
}

// Compares pointers only and never reads Item. A match as the parent or as a listed row marks the
// window stale, which makes Paint skip the rows, whose pointers may now dangle.
void TMenuWindow::ItemFreed(const TMenuItem* Item) {
    for (TMenuWindow* Window : OpenWindows())
        if (Window->FParent == Item ||
            std::ranges::find(Window->FItems, Item) != Window->FItems.end())
            Window->FStale = true;
}

// Takes the visible items once; later changes to Parent's list don't reach FItems. Layout has to
// come before the placement, which needs FWidth and FHeight.
TMenuWindow::TMenuWindow(TMenuItem* Parent, win::POINT At) : FParent(Parent) {
    for (int I = 0; I < Parent->Count(); ++I)
        if (Parent->Items(I)->Visible()) FItems.push_back(Parent->Items(I));
    Layout();
    const int ScreenW = win::GetSystemMetrics(win::SM_CXSCREEN);
    const int ScreenH = win::GetSystemMetrics(win::SM_CYSCREEN);
    // Too far right, the menu slides left until it fits: x 900 with width 200 on a 1024 screen
    // becomes 824. Too low, it flips up so that its bottom lies at the requested point: y 700 with
    // height 150 on 768 becomes 550.
    if (At.x + FWidth > ScreenW) At.x = std::max(0, ScreenW - FWidth);
    if (At.y + FHeight > ScreenH) At.y = std::max(0, At.y - FHeight);
    RegisterMenuClass(&TMenuWindow::WndProc);
    FHandle = win::CreateWindowEx(
        win::WS_EX_TOOLWINDOW | win::WS_EX_TOPMOST | win::WS_EX_NOACTIVATE, MenuClassName, "",
        win::WS_POPUP, At.x, At.y, FWidth, FHeight, nullptr, 0, nullptr, nullptr);
    if (!FHandle) throw EOutOfResources("Error creating the menu window");
    // Messages sent during CreateWindowEx come before this and find no object, hence the null test
    // in WndProc. It must precede UpdateWindow, whose immediate WM_PAINT needs the pointer.
    win::SetWindowLongPtr(FHandle, win::GWLP_USERDATA, reinterpret_cast<win::LONG_PTR>(this));
    OpenWindows().push_back(this);
    // Shows the window without activating it, so the focus stays where it was.
    win::ShowWindow(FHandle, win::SW_SHOWNA);
    win::UpdateWindow(FHandle);
}

TMenuWindow::~TMenuWindow() {
    std::erase(OpenWindows(), this);
    if (win::IsWindow(FHandle)) {
        // Cut the link first, so that messages sent by DestroyWindow don't reach an object already
        // being destroyed.
        win::SetWindowLongPtr(FHandle, win::GWLP_USERDATA, 0);
        win::DestroyWindow(FHandle);
    }
}

// Sizes the window to its widest caption and widest shortcut, each measured over all rows, so the
// shortcuts share one column. With 80 and 40 pixels, Inner is 18 + 80 + 16 + 40 + 18 = 172 and
// FWidth 178.
void TMenuWindow::Layout() {
    const int LineHeight = FontLineHeight(&FFont);
    const int ItemHeight = std::max(LineHeight + 5, 17);
    int TextWidth = 0;
    FShortCutWidth = 0;
    for (TMenuItem* Item : FItems) {
        if (Item->IsLine()) continue;
        TextWidth =
            std::max<int>(TextWidth, MeasureText(&FFont, Item->Caption(), win::DT_SINGLELINE).cx);
        const std::string Keys = ShortCutToText(Item->ShortCut());
        if (!Keys.empty())
            FShortCutWidth =
                std::max<int>(FShortCutWidth,
                              MeasureText(&FFont, Keys, win::DT_SINGLELINE | win::DT_NOPREFIX).cx);
    }
    const int Inner = CheckColumn + TextWidth +
                      (FShortCutWidth > 0 ? ShortCutGap + FShortCutWidth : 0) + ArrowColumn;
    FWidth = std::max(Inner + 2 * BorderWidth, 60);
    int Y = BorderWidth;
    FRects.clear();
    // Builds one rectangle per item, separators included, so FRects and FItems share their
    // indexes. With 18-pixel items, an item spans y 3 to 21 and a separator after it 21 to 29.
    for (TMenuItem* Item : FItems) {
        const int H = Item->IsLine() ? SeparatorHeight : ItemHeight;
        FRects.push_back({BorderWidth, Y, FWidth - BorderWidth, Y + H});
        Y += H;
    }
    FHeight = Y + BorderWidth;
    if (FItems.empty()) FHeight = 2 * BorderWidth + ItemHeight / 2;
}

// Repaints at once rather than waiting for the next WM_PAINT from the queue. An unchanged index
// costs nothing.
void TMenuWindow::SetSelected(int Index) {
    if (Index == FSelected) return;
    FSelected = Index;
    win::InvalidateRect(FHandle, nullptr, false);
    win::UpdateWindow(FHandle);
}

// Returns the next enabled item that is no separator, or -1. A negative From starts at the first
// row going forward, at the last going back.
int TMenuWindow::NextSelectable(int From, int Step) const {
    const int N = Count();
    if (N == 0) return -1;
    int I = From;
    for (int Tries = 0; Tries < N; ++Tries) {
        // Adding N keeps the dividend from going negative: with N = 4, stepping back from 0 gives
        // (0 - 1 + 4) % 4 = 3. The Nth try lands on From again, so a sole enabled item returns
        // itself.
        I = I < 0 ? (Step > 0 ? 0 : N - 1) : (I + Step + N) % N;
        const TMenuItem* Item = FItems[std::size_t(I)];
        if (!Item->IsLine() && Item->Enabled()) return I;
    }
    return -1;
}

win::RECT TMenuWindow::ScreenRect() const {
    win::RECT R;
    win::GetWindowRect(FHandle, R);
    return R;
}

bool TMenuWindow::Contains(win::POINT Screen) const {
    return win::PtInRect(ScreenRect(), Screen);
}

// Gives -1 on the border and on separators, but also returns disabled items, so the caller must
// check Enabled itself.
int TMenuWindow::ItemAt(win::POINT Screen) const {
    win::POINT P = Screen;
    win::ScreenToClient(FHandle, P);
    for (std::size_t I = 0; I < FRects.size(); ++I)
        if (win::PtInRect(FRects[I], P)) return FItems[I]->IsLine() ? -1 : int(I);
    return -1;
}

// Index must be a valid row. Mapping to a null window converts to screen coordinates.
win::RECT TMenuWindow::ItemScreenRect(int Index) const {
    win::RECT R = FRects[std::size_t(Index)];
    win::MapWindowPoints(FHandle, win::HWND{}, R);
    return R;
}

// --- Painting --------------------------------------------------------------------------------

void TMenuWindow::Paint(win::HDC DC) {
    if (FStale) return;
    TCanvas Canvas;
    Canvas.SetHandle(DC);
    Canvas.Font()->Assign(&FFont);
    win::RECT R{0, 0, FWidth, FHeight};
    // BF_ADJUST shrinks R to the inside of the edge, so the fill below leaves the edge intact.
    win::DrawEdge(DC, R, win::EDGE_RAISED, win::BF_RECT | win::BF_ADJUST);
    win::FillRect(DC, R, win::GetSysColorBrush(win::COLOR_MENU));
    for (int I = 0; I < Count(); ++I)
        PaintItem(Canvas, I);
    // Detach the canvas before it is destroyed: the DC came from BeginPaint and is given back by
    // EndPaint in WndProc.
    Canvas.SetHandle(nullptr);
}

namespace {

void DrawCheckMark(win::HDC DC, int X, int Y, win::COLORREF Color, bool Radio) {
    if (Radio) {
        // A filled dot.
        const int Rows[] = {2, 4, 6, 6, 6, 4, 2};
        // Each row is centred on its width: 2 pixels start at X + 2, 6 pixels at X.
        for (int Row = 0; Row < 7; ++Row)
            for (int Col = 0; Col < Rows[Row]; ++Col)
                win::SetPixel(DC, X + 3 - Rows[Row] / 2 + Col, Y + Row, Color);
        return;
    }
    // The classic tick, seven pixels wide and three thick.
    for (int I = 0; I < 7; ++I) {
        // The stroke falls from Y + 2 to Y + 4 over three columns, then rises to Y at the seventh.
        const int Top = I < 3 ? Y + 2 + I : Y + 6 - I;
        for (int T = 0; T < 3; ++T)
            win::SetPixel(DC, X + I, Top + T, Color);
    }
}

// A solid triangle pointing right, its columns 7, 5, 3 and 1 pixels high.
void DrawSubMenuArrow(win::HDC DC, int X, int Y, win::COLORREF Color) {
    for (int Col = 0; Col < 4; ++Col)
        for (int Row = Col; Row < 7 - Col; ++Row)
            win::SetPixel(DC, X + Col, Y + Row, Color);
}

} // namespace

void TMenuWindow::PaintItem(TCanvas& Canvas, int Index) {
    const win::HDC DC = Canvas.Handle();
    TMenuItem* Item = FItems[std::size_t(Index)];
    win::RECT R = FRects[std::size_t(Index)];
    if (Item->IsLine()) {
        // A two-pixel line in the middle of the row: for a top of 21 it covers y 24 to 26.
        win::RECT Line{R.left + 1, R.top + SeparatorHeight / 2 - 1, R.right - 1,
                       R.top + SeparatorHeight / 2 + 1};
        win::DrawEdge(DC, Line, win::EDGE_ETCHED, win::BF_TOP);
        return;
    }
    const bool Highlighted = Index == FSelected;
    const bool Enabled = Item->Enabled();
    if (Highlighted) win::FillRect(DC, R, win::GetSysColorBrush(win::COLOR_HIGHLIGHT));
    // Ink also colours the check mark and the arrow. A disabled row gets grey ink only when
    // highlighted; otherwise its text is greyed by passing false to DrawCaption.
    const win::COLORREF Ink =
        Highlighted ? win::GetSysColor(Enabled ? win::COLOR_HIGHLIGHTTEXT : win::COLOR_GRAYTEXT)
                    : win::GetSysColor(win::COLOR_MENUTEXT);
    const int MidY = (R.top + R.bottom) / 2;
    if (Item->Checked()) DrawCheckMark(DC, R.left + 5, MidY - 4, Ink, Item->RadioItem());
    win::RECT Text{R.left + CheckColumn, R.top, R.right - ArrowColumn, R.bottom};
    const win::UINT Format = win::DT_SINGLELINE | win::DT_VCENTER;
    const std::string Keys = ShortCutToText(Item->ShortCut());
    // Set for every row, since the rows share the canvas font and bold would otherwise carry over
    // from the default item.
    Canvas.Font()->SetStyle(Item->Default() ? TFontStyles{fsBold} : TFontStyles{});
    if (Enabled || Highlighted) {
        win::SetTextColor(DC, Ink);
        // Caption and shortcut share one rectangle, left and right aligned; the gap reserved in
        // Layout keeps them apart.
        DrawCaption(&Canvas, Item->Caption(), Text, Format, true);
        if (!Keys.empty())
            DrawCaption(&Canvas, Keys, Text, Format | win::DT_RIGHT | win::DT_NOPREFIX, true);
    } else {
        DrawCaption(&Canvas, Item->Caption(), Text, Format, false);
        if (!Keys.empty())
            DrawCaption(&Canvas, Keys, Text, Format | win::DT_RIGHT | win::DT_NOPREFIX, false);
    }
    if (Item->Count() > 0) DrawSubMenuArrow(DC, R.right - 10, MidY - 3, Ink);
}

win::LRESULT TMenuWindow::WndProc(win::HWND Wnd, win::UINT Msg, win::WPARAM WParam,
                                  win::LPARAM LParam) {
    auto* Self = reinterpret_cast<TMenuWindow*>(win::GetWindowLongPtr(Wnd, win::GWLP_USERDATA));
    switch (Msg) {
    case win::WM_PAINT: {
        win::PAINTSTRUCT Paint;
        // BeginPaint and EndPaint run even when nothing is drawn, because they validate the
        // window; without them WM_PAINT would keep coming.
        const win::HDC DC = win::BeginPaint(Wnd, Paint);
        if (DC && Self != nullptr) Self->Paint(DC);
        win::EndPaint(Wnd, Paint);
        return 0;
    }
    case win::WM_ERASEBKGND:
        // Claims the background is erased, as Paint fills the whole window itself; erasing first
        // would flicker.
        return 1;
    case win::WM_MOUSEACTIVATE:
        // A click doesn't activate the menu, yet its mouse message is still delivered.
        return win::MA_NOACTIVATE;
    default:
        return win::DefWindowProc(Wnd, Msg, WParam, LParam);
    }
}

} // namespace vcl

// TMenuBar: layout, painting, hit testing and the drop-down loop of a main
// menu's bar in its form's frame.

#include "vcl/MenuBar.h"

#include <algorithm>

#include "vcl/Brush.h"
#include "vcl/ControlDraw.h"
#include "vcl/Forms.h"
#include "vcl/MainMenu.h"
#include "vcl/MenuTracker.h"
#include "win/Metrics.h"
#include "win/Paint.h"
#include "win/Rects.h"
#include "win/WindowPos.h"
#include "win/gdi/Gdi.h"

namespace vcl {

namespace {

constexpr int ItemPadding = 7; // on each side of a caption
constexpr int BarIndent = 2;   // before the first caption

// A window DC lent to a canvas, both given back also when painting raises.
class TWindowCanvas {
public:
    // GetWindowDC covers the whole window, frame included, which the bar needs because it lies
    // outside the client area. When no DC is given, the canvas gets no handle and Valid tells the
    // caller not to paint.
    explicit TWindowCanvas(win::HWND Wnd) : FWnd(Wnd), FDC(win::GetWindowDC(Wnd)) {
        if (FDC) FCanvas.SetHandle(FDC);
    }
    ~TWindowCanvas() {
        // The canvas lets go of the DC before the DC is released; the FCanvas member is destroyed
        // after this body and must not still hold it.
        if (!FDC) return;
        FCanvas.SetHandle(nullptr);
        win::ReleaseDC(FWnd, FDC);
    }
    TWindowCanvas(const TWindowCanvas&) = delete;
    TWindowCanvas& operator=(const TWindowCanvas&) = delete;

    bool Valid() const { return bool(FDC); }
    TCanvas& Canvas() { return FCanvas; }

private:
    win::HWND FWnd;
    win::HDC FDC;
    TCanvas FCanvas;
};

} // namespace

TMenuBar::TMenuBar(TMainMenu* Menu) : FMenu(Menu) {}

TMenuBar::~TMenuBar() {
    // Reports to the flag on the stack of a running Run, which then leaves this object alone.
    // Outside the menu mode FGone is null.
    if (FGone != nullptr) *FGone = true;
}

int TMenuBar::Height() {
    return win::GetSystemMetrics(win::SM_CYMENU);
}

// The bar's indexes count in this list and not in the root's Items: with a hidden first item,
// index 0 is the root's item 1. The list is built anew on each call, so an index is good only
// until an item's visibility or place changes.
std::vector<TMenuItem*> TMenuBar::VisibleItems() const {
    std::vector<TMenuItem*> Items;
    TMenuItem* Root = FMenu->Items();
    for (int I = 0; I < Root->Count(); ++I)
        if (Root->Items(I)->Visible()) Items.push_back(Root->Items(I));
    return Items;
}

TCustomForm* TMenuBar::Form() const {
    return FMenu->Form();
}

win::RECT TMenuBar::BarRect() const {
    TCustomForm* Owner = Form();
    return Owner != nullptr ? Owner->MenuBarRect() : win::RECT{};
}

win::POINT TMenuBar::WindowOrigin() const {
    TCustomForm* Owner = Form();
    win::RECT Window{};
    if (Owner != nullptr && Owner->HandleAllocated()) win::GetWindowRect(Owner->Handle(), Window);
    return {Window.left, Window.top};
}

// Adds up the caption widths from the left until Index is reached. With Bar.left = 4 and a first
// text 20 wide, X starts at 6 and the caption takes 20 + 2 * 7 = 34, so it spans 6 to 40 and the
// next begins at 40. An index that is negative or past the end matches no caption and gives an
// empty rectangle, as does a caption that starts beyond the bar's right end.
win::RECT TMenuBar::ItemRect(int Index) const {
    const win::RECT Bar = BarRect();
    if (win::IsRectEmpty(Bar)) return {};
    const std::vector<TMenuItem*> Items = VisibleItems();
    int X = Bar.left + BarIndent;
    for (int I = 0; I < int(Items.size()); ++I) {
        const int W = MeasureText(&FFont, Items[std::size_t(I)]->Caption(), win::DT_SINGLELINE).cx +
                      2 * ItemPadding;
        if (I == Index) {
            // Captions past the right end of the single row are cut off there.
            const win::RECT R{X, Bar.top + 1, std::min(X + W, Bar.right), Bar.bottom - 1};
            return R.left < R.right ? R : win::RECT{};
        }
        X += W;
    }
    return {};
}

win::RECT TMenuBar::ItemScreenRect(int Index) const {
    win::RECT R = ItemRect(Index);
    // An empty rectangle is returned unmoved, so that it still reads as empty to the caller.
    if (win::IsRectEmpty(R)) return R;
    const win::POINT Origin = WindowOrigin();
    win::OffsetRect(R, Origin.x, Origin.y);
    return R;
}

int TMenuBar::ItemAtPos(win::POINT Pos) const {
    const int Count = int(VisibleItems().size());
    for (int I = 0; I < Count; ++I)
        if (win::PtInRect(ItemRect(I), Pos)) return I;
    return -1;
}

// --- Painting ----------------------------------------------------------------------------------

void TMenuBar::Paint() const {
    TCustomForm* Owner = Form();
    const win::RECT Bar = BarRect();
    if (Owner == nullptr || win::IsRectEmpty(Bar)) return;
    TWindowCanvas Window(Owner->Handle());
    if (Window.Valid()) PaintTo(Window.Canvas(), Bar);
}

void TMenuBar::PaintTo(TCanvas& Canvas, const win::RECT& Bar) const {
    const win::HDC DC = Canvas.Handle();
    // Only the bar's rows: the frame around them is the window system's.
    win::IntersectClipRect(DC, Bar.left, Bar.top, Bar.right, Bar.bottom);
    // The background is filled first, which also wipes the edge of a caption that was highlighted
    // before.
    Canvas.Brush()->SetStyle(bsSolid);
    Canvas.Brush()->SetColor(clMenu);
    Canvas.FillRect(Bar);
    // The same font that ItemRect measures with; another one here would not fit the rectangles.
    Canvas.Font()->Assign(&FFont);
    const std::vector<TMenuItem*> Items = VisibleItems();
    for (int I = 0; I < int(Items.size()); ++I) {
        win::RECT R = ItemRect(I);
        // Captions run from left to right, so once one has no room the ones after it have none
        // either.
        if (win::IsRectEmpty(R)) break;
        if (I == FHighlighted) {
            // DrawEdge gets a copy, and R stays as it was for the caption's text.
            win::RECT Edge = R;
            win::DrawEdge(DC, Edge, FDropped ? win::BDR_SUNKENOUTER : win::BDR_RAISEDINNER,
                          win::BF_RECT);
        }
        win::SetTextColor(DC, ColorToRGB(clMenuText));
        TMenuItem* Item = Items[std::size_t(I)];
        DrawCaption(&Canvas, Item->Caption(), R,
                    win::DT_SINGLELINE | win::DT_CENTER | win::DT_VCENTER, Item->Enabled());
    }
}

// --- The menu mode -----------------------------------------------------------------------------

void TMenuBar::SetHighlight(int Index, bool Dropped) {
    // No caption means no dropped menu either, so (-1, true) and (-1, false) are the same state
    // and the test below spots a repeat of it.
    if (Index < 0) Dropped = false;
    if (Index == FHighlighted && Dropped == FDropped) return;
    FHighlighted = Index;
    FDropped = Dropped;
    Paint();
}

// The first enabled match wins. The bar may have been freed by the time DropDown returns, so the
// function leaves at once without using a member.
bool TMenuBar::DropDownAccel(win::WPARAM Key) {
    const std::vector<TMenuItem*> Items = VisibleItems();
    for (int I = 0; I < int(Items.size()); ++I)
        if (Items[std::size_t(I)]->Enabled() && IsAccel(Key, Items[std::size_t(I)]->Caption())) {
            DropDown(I, true);
            return true;
        }
    return false;
}

void TMenuBar::DropDown(int Index, bool FromKeyboard) {
    Run(Index, FromKeyboard ? msKeyboard : msPressed);
}

void TMenuBar::SelectFromKeyboard() {
    const std::vector<TMenuItem*> Items = VisibleItems();
    for (int I = 0; I < int(Items.size()); ++I)
        if (Items[std::size_t(I)]->Enabled()) {
            // Run may free the items listed here, or the bar itself, hence the return right after
            // it. With no enabled caption nothing starts.
            Run(I, msBarSelected);
            return;
        }
}

void TMenuBar::Run(int Index, TMenuStart Start) {
    // One menu mode at a time: the loop keeps the keys that could start another.
    if (FGone != nullptr || Form() == nullptr) return;
    // A handler run by the loop may free the form, or the menu and with it
    // this bar: nothing of either is touched once they are gone.
    bool Gone = false;
    // From here until FGone is cleared the destructor writes to a local variable of this call, so
    // each way out on which the bar still exists must clear it.
    FGone = &Gone;
    const auto Alive = [this, &Gone] {
        // Gone is asked first: when it is set, this is dangling and Form() must not be called.
        return !Gone && Form() != nullptr && Form()->HandleAllocated();
    };
    TMenuItem* Chosen = nullptr;
    try {
        // The tracker lives inside the try block, so its menu windows are closed before the
        // highlight is taken off and before Click runs.
        TMenuTracker Tracker;
        Chosen = Tracker.TrackBar(*this, Index, Start, Alive);
    } catch (...) {
        if (!Gone) {
            FGone = nullptr;
            SetHighlight(-1, false);
        }
        throw;
    }
    if (Gone) return;
    // Cleared before Click, so that the item's handler can itself start a menu mode. Click comes
    // last because the handler may free the form and this bar with it.
    FGone = nullptr;
    SetHighlight(-1, false);
    if (Chosen != nullptr) Chosen->Click();
}

} // namespace vcl

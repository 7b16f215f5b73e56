#pragma once
// TMenuBar: the strip of a main menu's first-level captions in its form's
// non-client area, between the caption and the client area. It is no
// control: the form reserves its rows (WM_NCCALCSIZE), paints it after the
// frame (WM_NCPAINT) and answers HTMENU over it; the bar lays the captions
// out, paints them through the form's window DC, finds the caption under a
// point and runs the bar's menu mode with the menu loop (TMenuTracker: the
// keys and the mouse on the bar and in its drop-downs). Coordinates are the
// form window's (origin at its top-left corner) unless a name says screen.

#include <vector>

#include "vcl/Font.h"
#include "vcl/MenuItem.h"
#include "vcl/MenuTracker.h"
#include "win/WinTypes.h"

namespace vcl {

class TCanvas;
class TCustomForm;
class TMainMenu;

class TMenuBar {
public:
    explicit TMenuBar(TMainMenu* Menu);
    ~TMenuBar();
    TMenuBar(const TMenuBar&) = delete;
    TMenuBar& operator=(const TMenuBar&) = delete;

    // The height the bar takes off the top of the client area (one row:
    // captions that do not fit are cut off at the right instead of wrapping
    // onto a second row as Win32 does).
    static int Height();

    // The first-level items the bar shows (the visible ones).
    std::vector<TMenuItem*> VisibleItems() const;

    // The bar's rectangle in its form's window; empty when the form shows no bar.
    win::RECT BarRect() const;
    // A caption's rectangle in the form's window; empty for a bad index.
    win::RECT ItemRect(int Index) const;
    win::RECT ItemScreenRect(int Index) const;
    // The caption under a point of the form's window; -1 for none.
    int ItemAtPos(win::POINT Pos) const;
    // The caption highlighted in the menu mode (its menu dropped down or
    // not); -1 for none.
    int Highlighted() const { return FHighlighted; }
    bool HighlightDropped() const { return FDropped; }
    // Highlights a caption (-1: none), sunken when its menu is dropped down,
    // raised when only the bar is selected, and repaints.
    void SetHighlight(int Index, bool Dropped);

    // Paints the bar now through the form's window DC.
    void Paint() const;
    // Runs the menu mode from a caption, its menu dropped down, until an item
    // is chosen or the mode is left; FromKeyboard highlights the menu's first
    // item (and chooses a caption without items at once; pressed, one is
    // chosen by the release). The chosen item's OnClick runs after the menus
    // are gone.
    void DropDown(int Index, bool FromKeyboard);
    // Alt or F10 alone: runs the menu mode with the first enabled caption
    // highlighted and no menu dropped down.
    void SelectFromKeyboard();
    // Opens the enabled caption whose accelerator is Key (a WM_SYSCHAR code);
    // false when no caption has it.
    bool DropDownAccel(win::WPARAM Key);

private:
    TCustomForm* Form() const;
    win::POINT WindowOrigin() const;
    void PaintTo(TCanvas& Canvas, const win::RECT& Bar) const;
    void Run(int Index, TMenuStart Start);

    TMainMenu* FMenu;
    mutable TFont FFont; // the menu font (the drop-downs use the same)
    int FHighlighted = -1;
    bool FDropped = false;
    // Set while the menu mode runs: the destructor tells it the bar is gone.
    bool* FGone = nullptr;
};

} // namespace vcl

#pragma once
// TMenuWindow: one open level of a menu on screen, a popup window listing the
// visible sub-items of an item in the classic look (menu colour, raised
// border, highlighted item, check marks, short cuts on the right, an arrow for
// sub-menus, etched separators). Internal to the menu loop.

#include <vector>

#include "vcl/Font.h"
#include "vcl/MenuItem.h"
#include "win/WinTypes.h"

namespace vcl {

class TMenuWindow {
public:
    // Makes and shows the window with its top-left corner at At (screen),
    // moved to stay on the screen.
    TMenuWindow(TMenuItem* Parent, win::POINT At);
    ~TMenuWindow();
    TMenuWindow(const TMenuWindow&) = delete;
    TMenuWindow& operator=(const TMenuWindow&) = delete;

    win::HWND Handle() const { return FHandle; }
    TMenuItem* Parent() const { return FParent; }
    int Count() const { return int(FItems.size()); }
    TMenuItem* Item(int Index) const { return FItems[std::size_t(Index)]; }

    int Selected() const { return FSelected; }
    void SetSelected(int Index);
    // The next item from From in Step's direction that the keys highlight
    // (separators and disabled items are skipped), wrapping around; -1 when
    // there is none.
    int NextSelectable(int From, int Step) const;

    bool Contains(win::POINT Screen) const;
    // The item under a screen point; -1 for none or a separator.
    int ItemAt(win::POINT Screen) const;
    // An item's rectangle in screen coordinates.
    win::RECT ItemScreenRect(int Index) const;
    win::RECT ScreenRect() const;

    static const std::vector<TMenuWindow*>& Open();

    // An item is being freed: the open windows showing it (or its sub-items)
    // go stale, paint nothing more and are closed by the menu loop.
    static void ItemFreed(const TMenuItem* Item);
    bool Stale() const { return FStale; }

private:
    void Layout();
    void Paint(win::HDC DC);
    void PaintItem(class TCanvas& Canvas, int Index);
    static win::LRESULT WndProc(win::HWND Wnd, win::UINT Msg, win::WPARAM WParam,
                                win::LPARAM LParam);

    TMenuItem* FParent;
    std::vector<TMenuItem*> FItems;
    std::vector<win::RECT> FRects; // client coordinates
    win::HWND FHandle;
    TFont FFont;
    int FSelected = -1;
    int FWidth = 0;
    int FHeight = 0;
    int FShortCutWidth = 0;
    bool FStale = false;
};

} // namespace vcl

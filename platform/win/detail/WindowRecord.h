#pragma once
// The records behind window classes and window handles.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "rtl/TwoEndedVector.h"
#include "win/WinTypes.h"
#include "win/gdi/Region.h"
#include "win/gdi/Surface.h"

namespace win::detail {

struct TWndClass {
    std::string Name;
    ATOM Atom = 0;
    UINT Style = 0;
    WNDPROC Proc = nullptr;
    HCURSOR Cursor;
    std::uint32_t Background = 0; // HBRUSH value or COLOR_xxx + 1
    int WndExtra = 0;
    int WindowCount = 0;
};

// The window rectangles of a window's children sorted by their tops, so that
// clipping by thousands of siblings looks only at those whose rows can meet
// the area clipped. Made by the clipping code (VisibleRegion.cpp) for a parent
// whose children it scans more than once between two changes; any change to
// the children's order or rectangles makes it stale (ChildrenChanged).
struct TChildBoxes {
    struct TEntry {
        RECT Box;        // the child's window rectangle
        std::uint32_t Z; // its index in Children (0: top of the z-order)
    };
    std::vector<TEntry> ByTop;
    int MaxHeight = 0;
    bool Fresh = false;
    std::uint32_t ScansSinceChange = 0;
};

struct TWnd {
    // What the walks over thousands of siblings read (invalidation, clipping,
    // hit testing, the paint search) comes first, to share one cache line.
    HWND Handle;
    DWORD Style = 0;
    DWORD ExStyle = 0;
    HWND Parent;   // the desktop for top-level windows, null for the desktop
    RECT Window{}; // parent's client coordinates
    RECT Client{}; // parent's client coordinates
    // This window or one below it may need WM_PAINT. Set up the parent chain
    // whenever a paint becomes pending, cleared by the search for the next
    // window to paint once it has seen the whole subtree clean, so that search
    // passes over painted subtrees (a parent's flag is set whenever a child's is).
    bool PaintBelow = false;
    TWndClass* Class = nullptr;
    WNDPROC Proc = nullptr;
    std::string Text;
    HWND Owner; // top-level windows only
    // Top of the z-order first. Windows are made at the top and a form's
    // oldest controls, at the bottom, often go first: both ends are cheap.
    vcl::TTwoEndedVector<HWND> Children;
    LONG_PTR UserData = 0;
    UINT_PTR Id = 0;
    HINSTANCE Instance = nullptr;
    std::vector<LONG_PTR> Extra;

    Region Update; // client coordinates
    bool EraseNeeded = false;
    bool FrameNeeded = false;
    bool InternalPaint = false;
    // Children[0, PaintScanFrom) have no PaintBelow: the search starts after
    // them. Lowered whenever one of them may have become dirty or moved.
    std::size_t PaintScanFrom = 0;
    bool NcActive = false; // the caption is drawn active (WM_NCACTIVATE)
    RECT NormalRect{};     // a minimised or maximised top-level window's bounds to restore

    std::unique_ptr<Surface> Pixels; // top-level windows only
    bool Destroying = false;
    // A cache of the children's rectangles, not part of the window's state:
    // made on demand while clipping, which sees windows as const.
    mutable std::unique_ptr<TChildBoxes> ChildBoxes;

    bool IsChild() const { return (Style & 0x40000000u) != 0; } // WS_CHILD
    bool HasStyle(DWORD S) const { return (Style & S) == S; }
    bool Visible() const { return (Style & 0x10000000u) != 0; } // WS_VISIBLE
    bool Enabled() const { return (Style & 0x08000000u) == 0; } // not WS_DISABLED
};

// The order or a rectangle of Parent's children changed: its cached child
// rectangles are stale.
inline void ChildrenChanged(const TWnd& Parent) {
    if (Parent.ChildBoxes) {
        Parent.ChildBoxes->Fresh = false;
        Parent.ChildBoxes->ScansSinceChange = 0;
    }
}

// Child, at Old in Parent's client coordinates, now lies at its Window
// rectangle (its place in the z-order unchanged): a fresh cache moves its
// entry to its new row rather than being made again (VisibleRegion.cpp).
void ChildMoved(const TWnd& Parent, const TWnd& Child, const RECT& Old);

} // namespace win::detail

/*
 * Serves the system colours and their brushes from one fixed table indexed by the COLOR_
 * constants. Colours are read straight from the table; the brushes are made from it together on
 * the first request and registered as stock objects, so both lookups agree for each index. The
 * order of the entries therefore matters to both.
 */
#include "win/gdi/SysColors.h"

#include <array>

#include "win/gdi/GdiInternal.h"

namespace win {

namespace {

// The Windows 2000 "Windows Standard" scheme.
constexpr std::array<COLORREF, COLOR_MAX + 1> Classic = {
    RGB(212, 208, 200), // COLOR_SCROLLBAR
    RGB(58, 110, 165),  // COLOR_BACKGROUND
    RGB(10, 36, 106),   // COLOR_ACTIVECAPTION
    RGB(128, 128, 128), // COLOR_INACTIVECAPTION
    RGB(212, 208, 200), // COLOR_MENU
    RGB(255, 255, 255), // COLOR_WINDOW
    RGB(0, 0, 0),       // COLOR_WINDOWFRAME
    RGB(0, 0, 0),       // COLOR_MENUTEXT
    RGB(0, 0, 0),       // COLOR_WINDOWTEXT
    RGB(255, 255, 255), // COLOR_CAPTIONTEXT
    RGB(212, 208, 200), // COLOR_ACTIVEBORDER
    RGB(212, 208, 200), // COLOR_INACTIVEBORDER
    RGB(128, 128, 128), // COLOR_APPWORKSPACE
    RGB(10, 36, 106),   // COLOR_HIGHLIGHT
    RGB(255, 255, 255), // COLOR_HIGHLIGHTTEXT
    RGB(212, 208, 200), // COLOR_BTNFACE
    RGB(128, 128, 128), // COLOR_BTNSHADOW
    RGB(128, 128, 128), // COLOR_GRAYTEXT
    RGB(0, 0, 0),       // COLOR_BTNTEXT
    RGB(212, 208, 200), // COLOR_INACTIVECAPTIONTEXT
    RGB(255, 255, 255), // COLOR_BTNHIGHLIGHT
    RGB(64, 64, 64),    // COLOR_3DDKSHADOW
    RGB(212, 208, 200), // COLOR_3DLIGHT
    RGB(0, 0, 0),       // COLOR_INFOTEXT
    RGB(255, 255, 225), // COLOR_INFOBK
    RGB(181, 181, 181), // 25: unused
    RGB(0, 0, 128),     // COLOR_HOTLIGHT
    RGB(166, 202, 240), // COLOR_GRADIENTACTIVECAPTION
    RGB(192, 192, 192), // COLOR_GRADIENTINACTIVECAPTION
    RGB(10, 36, 106),   // COLOR_MENUHILIGHT
    RGB(212, 208, 200), // COLOR_MENUBAR
};

// Each handle is stored at the index of its colour, so GetSysColorBrush needs no search. Ownership
// of the object moves to AddStockObject and only the handle value stays here.
std::array<std::uint32_t, COLOR_MAX + 1> MakeBrushes() {
    std::array<std::uint32_t, COLOR_MAX + 1> Brushes{};
    for (std::size_t I = 0; I < Classic.size(); ++I) {
        auto O = std::make_unique<gdi::TGdiObject>();
        O->Type = OBJ_BRUSH;
        gdi::TBrush B;
        B.Color = Classic[I];
        O->Data = B;
        Brushes[I] = gdi::AddStockObject(std::move(O));
    }
    return Brushes;
}

} // namespace

// An index out of range gives 0, which is also the black of COLOR_WINDOWTEXT, so the result does
// not reveal a bad index.
COLORREF GetSysColor(int Index) {
    return Index >= 0 && Index <= COLOR_MAX ? Classic[Index] : 0;
}

HBRUSH GetSysColorBrush(int Index) {
    // Initialised once, on the first call, even when that call's index is out of range; later
    // calls return the same handles.
    static const std::array<std::uint32_t, COLOR_MAX + 1> Brushes = MakeBrushes();
    return Index >= 0 && Index <= COLOR_MAX ? HBRUSH(Brushes[Index]) : nullptr;
}

} // namespace win

/*
 * Answers size queries from a single switch with no state of its own: the screen indices ask the
 * current backend on each call, the other listed ones give fixed pixel sizes, and the rest give 0.
 */
#include "win/Metrics.h"

#include "win/Backend.h"

namespace win {

int GetSystemMetrics(int Index) {
    switch (Index) {
    // The full-screen size equals the whole screen; no caption height is taken off.
    case SM_CXSCREEN:
    case SM_CXFULLSCREEN:
        return CurrentBackend().ScreenSize().cx;
    case SM_CYSCREEN:
    case SM_CYFULLSCREEN:
        return CurrentBackend().ScreenSize().cy;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
        return 16;
    case SM_CYCAPTION:
        return 19;
    case SM_CXBORDER:
    case SM_CYBORDER:
        return 1;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME:
        return 3;
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXCURSOR:
    case SM_CYCURSOR:
        return 32;
    case SM_CYMENU:
        return 19;
    case SM_CXMIN:
        return 112;
    case SM_CYMIN:
        return 27;
    case SM_CXSIZE:
    case SM_CYSIZE:
        return 18;
    case SM_CXFRAME:
    case SM_CYFRAME:
        return 4;
    case SM_CXMINTRACK:
        return 112;
    case SM_CYMINTRACK:
        return 27;
    // Mouse input keeps its own copy, DoubleClickBox, and accepts half of it, 2 pixels, to each
    // side of the first press.
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK:
        return 4;
    case SM_CXEDGE:
    case SM_CYEDGE:
        return 2;
    case SM_CYSMCAPTION:
        return 15;
    case SM_CXSMSIZE:
    case SM_CYSMSIZE:
        return 12;
    case SM_CXDRAG:
    case SM_CYDRAG:
        return 4;
    default:
        return 0;
    }
}

} // namespace win

// The display half of fdemo in a build without the SDL2 backend: there is
// never a display, so the demo always takes its tour.

#include "DisplayRun.h"

#include "rtl/Exceptions.h"

namespace fdemo {

bool DisplayReachable() {
    return false;
}

int RunOnDisplay(TEventLog&) {
    throw vcl::EInvalidOperation("This build of fdemo has no SDL2 backend");
}

} // namespace fdemo

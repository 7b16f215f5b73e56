#pragma once
// The tour's world: a headless window system with the class library's
// Application and Screen on it (pumped like a running application), and
// pictures of the screen around a window.

#include <string>

#include "backend/headless/HeadlessBackend.h"
#include "testing/VclTestSession.h"

namespace fdemo {

class TTourSession {
public:
    static constexpr win::SIZE ScreenSize{1024, 768};

    TTourSession();
    TTourSession(const TTourSession&) = delete;
    TTourSession& operator=(const TTourSession&) = delete;

    win::headless::THeadlessBackend& Backend() { return FSession.Backend(); }
    // Handles every pending message.
    void Pump() { FSession.Pump(); }
    // A PNG of the screen around Window's frame (Margin pixels of desktop on
    // each side, as far as the screen goes).
    void Snapshot(win::HWND Window, const std::string& Path, int Margin = 16);
    // The same around several windows' frames together.
    void Snapshot(std::initializer_list<win::HWND> Windows, const std::string& Path,
                  int Margin = 16);

private:
    vcl::TVclTestSession FSession;
};

} // namespace fdemo

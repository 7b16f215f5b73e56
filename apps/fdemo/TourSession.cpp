/*
 * Starts the headless session at a fixed screen size and cuts PNG pictures out of its screen. The
 * single-window Snapshot forwards to the list version, which joins the windows' frames, widens the
 * result by the margin, clips it to the screen and writes that part.
 */
#include "TourSession.h"

#include <algorithm>

#include "win/Rects.h"
#include "win/WindowPos.h"
#include "win/gdi/Images.h"

namespace fdemo {

TTourSession::TTourSession() {
    FSession.SetUp(ScreenSize);
}

void TTourSession::Snapshot(win::HWND Window, const std::string& Path, int Margin) {
    Snapshot({Window}, Path, Margin);
}

void TTourSession::Snapshot(std::initializer_list<win::HWND> Windows, const std::string& Path,
                            int Margin) {
    const win::Surface Screen = Backend().Screen();
    win::RECT R{};
    for (win::HWND Window : Windows) {
        win::RECT Frame{};
        win::GetWindowRect(Window, Frame);
        if (Window == *Windows.begin())
            R = Frame;
        else
            win::UnionRect(R, R, Frame);
    }
    const int Left = std::max(0, R.left - Margin);
    const int Top = std::max(0, R.top - Margin);
    const int Right = std::min(Screen.Width(), R.right + Margin);
    const int Bottom = std::min(Screen.Height(), R.bottom + Margin);
    // Frames that lie off the screen even with the margin leave an empty area, and then the whole
    // screen is written instead.
    if (Right <= Left || Bottom <= Top) {
        win::WritePng(Screen, Path);
        return;
    }
    win::Surface Part(Right - Left, Bottom - Top);
    for (int Y = Top; Y < Bottom; ++Y)
        std::copy(Screen.Row(Y) + Left, Screen.Row(Y) + Right, Part.Row(Y - Top));
    win::WritePng(Part, Path);
}

} // namespace fdemo

// The virtual screen: composition of the top-level surfaces and screenshots.

#include "backend/headless/HeadlessBackend.h"

#include "win/Paint.h"
#include "win/Rects.h"
#include "win/Window.h"
#include "win/WindowPos.h"
#include "win/gdi/GdiTypes.h"
#include "win/gdi/Images.h"

namespace win::headless {

namespace {

void Blit(Surface& Dst, const Surface& Src, POINT At) {
    RECT Target;
    // Source and target offsets both come from the clipped rectangle. With At.x = -10 and a source
    // 100 wide, Placed spans -10 to 90, Target.left becomes 0, and copying starts at source column
    // 10. Without the clipping, Row and the copy would reach outside the surfaces.
    RECT Placed{At.x, At.y, At.x + Src.Width(), At.y + Src.Height()};
    if (!IntersectRect(Target, Placed, Dst.Bounds())) return;
    for (int Y = Target.top; Y < Target.bottom; ++Y) {
        const std::uint32_t* From = Src.Row(Y - At.y) + (Target.left - At.x);
        std::copy(From, From + RectWidth(Target), Dst.Row(Y) + Target.left);
    }
}

} // namespace

Surface THeadlessBackend::Screen() const {
    Surface Out(FScreenSize.cx, FScreenSize.cy, PixelFromColor(FDesktop));
    // FZOrder is top first, so it is walked backwards: lower windows are painted first and higher
    // ones overwrite them.
    for (auto It = FZOrder.rbegin(); It != FZOrder.rend(); ++It) {
        auto Info = FTopLevels.find(It->Value);
        const Surface* Pixels = GetWindowSurface(*It);
        if (Info == FTopLevels.end() || !Info->second.Visible || !Pixels) continue;
        Blit(Out, *Pixels, POINT{Info->second.Bounds.left, Info->second.Bounds.top});
    }
    return Out;
}

// Finds one pixel without composing the whole screen: the list is walked from the top and the
// first hit wins, the reverse of the painting order in Screen().
COLORREF THeadlessBackend::ScreenPixel(int X, int Y) const {
    if (X < 0 || Y < 0 || X >= FScreenSize.cx || Y >= FScreenSize.cy) return 0xFFFFFFFF;
    // Topmost visible window holding the point, else the desktop.
    for (HWND Wnd : FZOrder) {
        auto Info = FTopLevels.find(Wnd.Value);
        const Surface* Pixels = GetWindowSurface(Wnd);
        if (Info == FTopLevels.end() || !Info->second.Visible || !Pixels) continue;
        const RECT& B = Info->second.Bounds;
        // Bounds and surface size can differ, so both are checked before the pixel is read. A
        // point inside Bounds but beyond the surface falls through to the windows below.
        if (PtInRect(B, POINT{X, Y}) && X - B.left < Pixels->Width() &&
            Y - B.top < Pixels->Height())
            return ColorFromPixel(Pixels->Pixel(X - B.left, Y - B.top));
    }
    return FDesktop;
}

COLORREF THeadlessBackend::WindowPixel(HWND Wnd, int X, int Y) const {
    const Surface* Pixels = GetWindowSurface(Wnd);
    HWND Top = GetAncestor(Wnd, GA_ROOT);
    RECT TopRect;
    POINT P{X, Y};
    // The client point goes through screen coordinates to become relative to the root window's
    // corner. If (5, 6) maps to screen (115, 136) and the root is at (100, 100), pixel (15, 36) is
    // read.
    if (!Pixels || !GetWindowRect(Top, TopRect) || !ClientToScreen(Wnd, P)) return 0xFFFFFFFF;
    P.x -= TopRect.left;
    P.y -= TopRect.top;
    if (!PtInRect(Pixels->Bounds(), P)) return 0xFFFFFFFF;
    return ColorFromPixel(Pixels->Pixel(P.x, P.y));
}

void THeadlessBackend::SaveScreenshot(const std::string& Path) const {
    WritePng(Screen(), Path);
}

void THeadlessBackend::SaveWindowScreenshot(HWND Wnd, const std::string& Path) const {
    // The surface is taken from the root ancestor, so a child window's screenshot shows its whole
    // top-level window.
    const Surface* Pixels = GetWindowSurface(GetAncestor(Wnd, GA_ROOT));
    if (!Pixels)
        WritePng(Surface(), Path);
    else
        WritePng(*Pixels, Path);
}

} // namespace win::headless

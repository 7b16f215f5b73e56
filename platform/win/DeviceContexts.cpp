// Window device contexts: GetDC, GetWindowDC, GetDCEx, ReleaseDC, and the
// hand-over of changed surface rectangles to the backend.

#include "win/Paint.h"
#include "win/Window.h"
#include "win/detail/Internals.h"
#include "win/gdi/Dc.h"

namespace win {

using namespace detail;

namespace detail {

// Makes device contexts for windows and presents what was drawn through them. The pixels belong to
// the top-level window; its descendants draw on the same surface, shifted and clipped to their
// visible part. GetDC and its variants work out flags and regions, then MakeWindowDc creates the
// context and enters it in WindowDcs. ReleaseDC needs that entry to find the window, present its
// dirty rectangles and free the context.
HDC MakeWindowDc(HWND Wnd, DWORD Flags, const Region* Extra) {
    TWindowSystem& S = Sys();
    TWnd* W = Find(Wnd);
    if (!W) return HDC();
    TWnd* Top = Wnd == S.Desktop ? nullptr : TopLevelOf(*W);
    HDC Dc;
    if (!Top) {
        // The desktop has no surface of its own. Its context gets an empty clip on the dead
        // surface, so callers hold a real handle but draw nothing.
        Dc = CreateSurfaceDC(&S.DeadSurface, POINT{}, Region());
    } else {
        const RECT ExtraBounds = Extra ? Extra->Bounds() : RECT{};
        Region Clip = VisibleRegion(*W, Flags, Extra ? &ExtraBounds : nullptr);
        // The bounds passed above are only a box around Extra, so its exact shape still has to be
        // cut out here.
        if (Extra) Clip.Intersect(*Extra);
        // Chooses where the context's (0, 0) lies. For a top-level window at (100, 50) with its
        // client area at (104, 73), the surface origin is (4, 23), or (0, 0) with DCX_WINDOW.
        POINT Screen = (Flags & DCX_WINDOW) ? WindowOrigin(*W) : ClientOrigin(*W);
        Dc = CreateSurfaceDC(Top->Pixels.get(), ScreenToSurface(*W, Screen), Clip);
    }
    if (Dc) {
        SetDCOwnerData(Dc, Wnd.Value);
        S.WindowDcs[Dc.Value] = Wnd;
    }
    return Dc;
}

void PresentDirty(TWnd& TopLevel) {
    if (!TopLevel.Pixels || TopLevel.Pixels->Dirty().empty()) return;
    // Taken before the visibility test, so a hidden window's list is emptied too.
    std::vector<RECT> Dirty = TopLevel.Pixels->TakeDirty();
    if (IsShown(TopLevel)) CurrentBackend().Present(TopLevel.Handle, *TopLevel.Pixels, Dirty);
}

void DetachDcs(HWND Wnd) {
    TWindowSystem& S = Sys();
    TWnd* W = Find(Wnd);
    // When the window owns a surface, contexts of its descendants draw there as well and must be
    // detached with its own. This only works while Pixels is still set.
    Surface* Own = W && W->Pixels ? W->Pixels.get() : nullptr;
    for (auto& [Value, Owner] : S.WindowDcs) {
        HDC Dc(Value);
        if (Owner == Wnd || (Own && GetDCSurface(Dc) == Own)) {
            // The entry stays in WindowDcs, so the holder can still pass the context to ReleaseDC.
            SetSurfaceDCTarget(Dc, &S.DeadSurface);
            SetSurfaceDCClip(Dc, Region());
        }
    }
}

} // namespace detail

HDC GetDC(HWND Wnd) {
    if (!Wnd) return MakeWindowDc(Sys().Desktop, DCX_CACHE, nullptr);
    TWnd* W = Find(Wnd);
    return W ? MakeWindowDc(Wnd, DCX_CACHE | StyleClipFlags(*W), nullptr) : HDC();
}

HDC GetWindowDC(HWND Wnd) {
    if (!Wnd) return GetDC(Wnd);
    TWnd* W = Find(Wnd);
    return W ? MakeWindowDc(Wnd, DCX_CACHE | DCX_WINDOW | StyleClipFlags(*W), nullptr) : HDC();
}

HDC GetDCEx(HWND Wnd, HRGN Clip, DWORD Flags) {
    TWnd* W = Find(Wnd ? Wnd : Sys().Desktop);
    if (!W) return HDC();
    const Region* Extra = Clip ? GetRegion(Clip) : nullptr;
    if (!(Flags & (DCX_INTERSECTRGN | DCX_EXCLUDERGN)) || !Extra)
        return MakeWindowDc(W->Handle, Flags, nullptr);
    // Clip is in screen coordinates; the DC's regions are on the surface.
    Region OnSurface = *Extra;
    // Mapping the screen's (0, 0) gives the shift: for a top-level window at (100, 50) it is
    // (-100, -50), so a region at (120, 60) lands at (20, 10).
    POINT O = ScreenToSurface(*W, POINT{0, 0});
    OnSurface.Offset(O.x, O.y);
    if (Flags & DCX_INTERSECTRGN) return MakeWindowDc(W->Handle, Flags, &OnSurface);
    // Exclusion is turned into intersection: the visible part minus Clip becomes the extra region.
    // If both flags are set, the intersection above wins.
    Region Visible = VisibleRegion(*W, Flags);
    Visible.Subtract(OnSurface);
    return MakeWindowDc(W->Handle, Flags, &Visible);
}

int ReleaseDC(HWND, HDC Dc) {
    TWindowSystem& S = Sys();
    auto It = S.WindowDcs.find(Dc.Value);
    if (It == S.WindowDcs.end()) return 0;
    // Presenting comes before the erase, which would invalidate the iterator that names the
    // window.
    if (TWnd* W = Find(It->second); W && It->second != S.Desktop)
        if (TWnd* Top = TopLevelOf(*W)) PresentDirty(*Top);
    S.WindowDcs.erase(It);
    ReleaseSurfaceDC(Dc);
    return 1;
}

HWND WindowFromDC(HDC Dc) {
    auto It = Sys().WindowDcs.find(Dc.Value);
    return It == Sys().WindowDcs.end() || !IsWindow(It->second) ? HWND() : It->second;
}

std::size_t WindowDcCount() {
    return Sys().WindowDcs.size();
}

const Surface* GetWindowSurface(HWND Wnd) {
    TWnd* W = Find(Wnd);
    if (!W || Wnd == Sys().Desktop) return nullptr;
    TWnd* Top = TopLevelOf(*W);
    return Top ? Top->Pixels.get() : nullptr;
}

} // namespace win

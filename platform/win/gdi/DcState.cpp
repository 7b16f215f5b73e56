// The saved and restorable state of a DC: colours, modes, origins, the
// current position and the SaveDC stack.

#include <utility>

#include "win/gdi/Dc.h"
#include "win/gdi/GdiInternal.h"

namespace win {

using namespace gdi;

namespace {

// Shared setter for the POINT members of the state, picked by member pointer. Values are stored as
// given, without conversion; Previous is written only for a live DC.
bool SetOrg(HDC Dc, POINT TDcState::*Field, int X, int Y, POINT* Previous) {
    TDc* D = FindDc(Dc);
    if (!D) return false;
    if (Previous) *Previous = D->State.*Field;
    D->State.*Field = POINT{X, Y};
    return true;
}

bool GetOrg(HDC Dc, POINT TDcState::*Field, POINT& Out) {
    TDc* D = FindDc(Dc);
    if (!D) return false;
    Out = D->State.*Field;
    return true;
}

} // namespace

int SaveDC(HDC Dc) {
    TDc* D = FindDc(Dc);
    if (!D) return 0;
    // The whole state is copied and the current one stays in force. The first save returns 1,
    // which is the Level that restores it.
    D->Saved.push_back(D->State);
    return static_cast<int>(D->Saved.size());
}

bool RestoreDC(HDC Dc, int Level) {
    TDc* D = FindDc(Dc);
    if (!D) return false;
    const int Depth = static_cast<int>(D->Saved.size());
    // Negative levels count back from the top: with three saves, -1 gives 3 and -3 gives 1, while
    // -4 gives 0 and is rejected below.
    const int Target = Level < 0 ? Depth + Level + 1 : Level;
    if (Level == 0 || Target < 1 || Target > Depth) return false;
    // The current bitmap gives up its owner while State still holds its handle. Claiming the
    // restored bitmap afterwards also works when both are the same one.
    if (D->Memory) SetBitmapOwner(D->State.Bitmap, 0);
    D->State = std::move(D->Saved[Target - 1]);
    // Drops the restored entry, which has just been moved from, and every later save. Restoring
    // level 1 of 3 empties the stack.
    D->Saved.resize(Target - 1);
    if (D->Memory) SetBitmapOwner(D->State.Bitmap, Dc.Value);
    // The restored state brings its own application clip and, in a memory DC, possibly another
    // bitmap with other bounds.
    D->InvalidateClip();
    return true;
}

int SetROP2(HDC Dc, int Mode) {
    TDc* D = FindDc(Dc);
    // 0 can signal failure because it lies outside the accepted range of modes.
    if (!D || Mode < R2_BLACK || Mode > R2_WHITE) return 0;
    return std::exchange(D->State.Rop2, Mode);
}

int GetROP2(HDC Dc) {
    TDc* D = FindDc(Dc);
    return D ? D->State.Rop2 : 0;
}

COLORREF SetTextColor(HDC Dc, COLORREF Color) {
    TDc* D = FindDc(Dc);
    // Clearing the top byte keeps a stored colour distinct from CLR_INVALID: passing 0xFFFFFFFF
    // stores 0x00FFFFFF.
    return D ? std::exchange(D->State.TextColor, Color & 0x00FFFFFF) : CLR_INVALID;
}

COLORREF GetTextColor(HDC Dc) {
    TDc* D = FindDc(Dc);
    return D ? D->State.TextColor : CLR_INVALID;
}

COLORREF SetBkColor(HDC Dc, COLORREF Color) {
    TDc* D = FindDc(Dc);
    return D ? std::exchange(D->State.BkColor, Color & 0x00FFFFFF) : CLR_INVALID;
}

COLORREF GetBkColor(HDC Dc) {
    TDc* D = FindDc(Dc);
    return D ? D->State.BkColor : CLR_INVALID;
}

int SetBkMode(HDC Dc, int Mode) {
    TDc* D = FindDc(Dc);
    if (!D || (Mode != TRANSPARENT && Mode != OPAQUE)) return 0;
    return std::exchange(D->State.BkMode, Mode);
}

int GetBkMode(HDC Dc) {
    TDc* D = FindDc(Dc);
    return D ? D->State.BkMode : 0;
}

bool SetBrushOrgEx(HDC Dc, int X, int Y, POINT* Previous) {
    return SetOrg(Dc, &TDcState::BrushOrg, X, Y, Previous);
}
bool GetBrushOrgEx(HDC Dc, POINT& Org) {
    return GetOrg(Dc, &TDcState::BrushOrg, Org);
}
bool MoveToEx(HDC Dc, int X, int Y, POINT* Previous) {
    return SetOrg(Dc, &TDcState::CurrentPos, X, Y, Previous);
}
bool GetCurrentPositionEx(HDC Dc, POINT& Pos) {
    return GetOrg(Dc, &TDcState::CurrentPos, Pos);
}
// Neither this nor SetViewportOrgEx invalidates the clip: the application clip is in device
// coordinates, so moving these origins does not shift it.
bool SetWindowOrgEx(HDC Dc, int X, int Y, POINT* Previous) {
    return SetOrg(Dc, &TDcState::WindowOrg, X, Y, Previous);
}
bool GetWindowOrgEx(HDC Dc, POINT& Org) {
    return GetOrg(Dc, &TDcState::WindowOrg, Org);
}
bool SetViewportOrgEx(HDC Dc, int X, int Y, POINT* Previous) {
    return SetOrg(Dc, &TDcState::ViewportOrg, X, Y, Previous);
}
bool GetViewportOrgEx(HDC Dc, POINT& Org) {
    return GetOrg(Dc, &TDcState::ViewportOrg, Org);
}

bool OffsetWindowOrgEx(HDC Dc, int Dx, int Dy, POINT* Previous) {
    POINT Org;
    // A dead DC stops at the first call, leaving Previous untouched. Moving (10, 10) by (5, -3)
    // stores (15, 7) and reports (10, 10).
    return GetWindowOrgEx(Dc, Org) && SetWindowOrgEx(Dc, Org.x + Dx, Org.y + Dy, Previous);
}

bool OffsetViewportOrgEx(HDC Dc, int Dx, int Dy, POINT* Previous) {
    POINT Org;
    return GetViewportOrgEx(Dc, Org) && SetViewportOrgEx(Dc, Org.x + Dx, Org.y + Dy, Previous);
}

bool LPtoDP(HDC Dc, POINT* Points, int Count) {
    TDc* D = FindDc(Dc);
    // Points may be null only when Count is zero or negative, in which case nothing is converted
    // and the call succeeds.
    if (!D || (Count > 0 && !Points)) return false;
    for (int I = 0; I < Count; ++I)
        Points[I] = ToDevice(*D, Points[I].x, Points[I].y);
    return true;
}

bool DPtoLP(HDC Dc, POINT* Points, int Count) {
    TDc* D = FindDc(Dc);
    if (!D || (Count > 0 && !Points)) return false;
    for (int I = 0; I < Count; ++I) {
        // Inverse of LPtoDP, summed in 64 bits and then clamped. With WindowOrg.x 10 and
        // ViewportOrg.x 30, device x 50 becomes logical 30.
        Points[I].x =
            ClampCoord(std::int64_t{Points[I].x} + D->State.WindowOrg.x - D->State.ViewportOrg.x);
        Points[I].y =
            ClampCoord(std::int64_t{Points[I].y} + D->State.WindowOrg.y - D->State.ViewportOrg.y);
    }
    return true;
}

} // namespace win

#pragma once
// Rectangle and point helpers with Win32 semantics: a RECT covers the pixels
// left <= x < right and top <= y < bottom, so right and bottom are exclusive and
// a rectangle with right <= left or bottom <= top is empty.

#include "win/WinTypes.h"

namespace win {

bool SetRect(RECT& R, int Left, int Top, int Right, int Bottom);
bool SetRectEmpty(RECT& R);
bool CopyRect(RECT& Dst, const RECT& Src);
// Grows R by Dx on the left and right and Dy on the top and bottom (shrinks when negative).
bool InflateRect(RECT& R, int Dx, int Dy);
// Dst := the smallest rectangle holding A and B; empty inputs are ignored.
bool UnionRect(RECT& Dst, const RECT& A, const RECT& B);
// Dst := A minus B when B cuts A by a whole side (the result is a rectangle);
// otherwise Dst := A. False when Dst is empty.
bool SubtractRect(RECT& Dst, const RECT& A, const RECT& B);

// The helpers below run in the inner loops of clipping, invalidation and hit
// testing, so they are inline.
inline bool IsRectEmpty(const RECT& R) {
    return R.right <= R.left || R.bottom <= R.top;
}
inline bool EqualRect(const RECT& A, const RECT& B) {
    return A == B;
}
inline bool PtInRect(const RECT& R, POINT P) {
    return P.x >= R.left && P.x < R.right && P.y >= R.top && P.y < R.bottom;
}
inline bool OffsetRect(RECT& R, int Dx, int Dy) {
    R.left += Dx;
    R.right += Dx;
    R.top += Dy;
    R.bottom += Dy;
    return true;
}
// Dst := A ∩ B; false (and Dst empty) when they do not overlap.
inline bool IntersectRect(RECT& Dst, const RECT& A, const RECT& B) {
    const RECT R{A.left > B.left ? A.left : B.left, A.top > B.top ? A.top : B.top,
                 A.right < B.right ? A.right : B.right, A.bottom < B.bottom ? A.bottom : B.bottom};
    if (IsRectEmpty(R)) {
        Dst = RECT{};
        return false;
    }
    Dst = R;
    return true;
}

constexpr int RectWidth(const RECT& R) {
    return R.right - R.left;
}
constexpr int RectHeight(const RECT& R) {
    return R.bottom - R.top;
}
constexpr RECT MakeRect(int Left, int Top, int Right, int Bottom) {
    return RECT{Left, Top, Right, Bottom};
}

} // namespace win

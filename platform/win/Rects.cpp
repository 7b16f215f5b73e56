/*
 * Fills, grows, joins and cuts rectangles. UnionRect and SubtractRect return whether any pixel is
 * left and store all zeros when none is; the others return true whatever the result.
 */
#include "win/Rects.h"

#include <algorithm>

namespace win {

bool SetRect(RECT& R, int Left, int Top, int Right, int Bottom) {
    R = RECT{Left, Top, Right, Bottom};
    return true;
}

bool SetRectEmpty(RECT& R) {
    R = RECT{};
    return true;
}

bool CopyRect(RECT& Dst, const RECT& Src) {
    Dst = Src;
    return true;
}

// Nothing is normalised: a width of 10 with Dx -6 leaves left past right, which IsRectEmpty counts
// as empty.
bool InflateRect(RECT& R, int Dx, int Dy) {
    R.left -= Dx;
    R.right += Dx;
    R.top -= Dy;
    R.bottom += Dy;
    return true;
}

bool UnionRect(RECT& Dst, const RECT& A, const RECT& B) {
    if (IsRectEmpty(A)) {
        Dst = IsRectEmpty(B) ? RECT{} : B;
    } else if (IsRectEmpty(B)) {
        Dst = A;
    } else {
        Dst = RECT{std::min(A.left, B.left), std::min(A.top, B.top), std::max(A.right, B.right),
                   std::max(A.bottom, B.bottom)};
    }
    return !IsRectEmpty(Dst);
}

bool SubtractRect(RECT& Dst, const RECT& A, const RECT& B) {
    // Works on a copy, so Dst may be the same object as A or B.
    RECT R = A;
    RECT Cut;
    // A = (0,0,10,10) less B = (0,0,10,4) cuts the full width at the top, so top becomes 4. A
    // corner or middle cut matches no branch and leaves A whole.
    if (!IsRectEmpty(A) && IntersectRect(Cut, A, B)) {
        const bool FullWidth = Cut.left == A.left && Cut.right == A.right;
        const bool FullHeight = Cut.top == A.top && Cut.bottom == A.bottom;
        if (FullWidth && FullHeight) {
            R = RECT{};
        } else if (FullWidth && Cut.top == A.top) {
            R.top = Cut.bottom;
        } else if (FullWidth && Cut.bottom == A.bottom) {
            R.bottom = Cut.top;
        } else if (FullHeight && Cut.left == A.left) {
            R.left = Cut.right;
        } else if (FullHeight && Cut.right == A.right) {
            R.right = Cut.left;
        }
    }
    Dst = IsRectEmpty(R) ? RECT{} : R;
    return !IsRectEmpty(Dst);
}

} // namespace win

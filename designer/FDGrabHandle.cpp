// TGrabHandle: one of the eight handle windows, centred on a corner or an
// edge middle of the surrounded control, painted with the designer's normal
// or locked grab image.

#include "designer/FDMain.h"
#include "vcl/Bitmap.h"
#include "vcl/Canvas.h"
#include "vcl/Screen.h"
#include "win/WindowPos.h"

namespace fd {

using namespace vcl;

// Turns a grab position and the control's rectangle into the place, cursor and picture of one
// small window. The owning set gives the position once, then the parent, rectangle and lock state
// whenever the control changes; position and rectangle both end in UpdateCoords, which does
// nothing until there is a parent. Size and images come from the designer, found through the chain
// of owners. Opposite corners share a cursor because they size along the same diagonal.
TCursor GrabCursor(TGrabPosition Position) {
    switch (Position) {
    case gpLeftTop:
    case gpRightBottom:
        return crSizeNWSE;
    case gpLeftMiddle:
    case gpRightMiddle:
        return crSizeWE;
    case gpLeftBottom:
    case gpRightTop:
        return crSizeNESW;
    case gpMiddleTop:
    case gpMiddleBottom:
        return crSizeNS;
    case gpNone:
        break;
    }
    return crArrow;
}

TGrabHandle::TGrabHandle(TComponent* AOwner) : TCustomControl(AOwner) {
    const int Size = GrabSize();
    SetBounds(FLeft, FTop, Size, Size);
}

TGrabHandles* TGrabHandle::GrabHandles() const {
    return dynamic_cast<TGrabHandles*>(Owner());
}

TCustomFormDesigner* TGrabHandle::Designer() const {
    TGrabHandles* Handles = GrabHandles();
    return Handles != nullptr ? Handles->GetDesigner() : nullptr;
}

int TGrabHandle::GrabSize() const {
    const TCustomFormDesigner* D = Designer();
    return D != nullptr ? D->GrabSize() : 5;
}

void TGrabHandle::SetPosition(TGrabPosition Value) {
    if (Value == FPosition) return;
    FPosition = Value;
    SetCursor(GrabCursor(Value));
    UpdateCoords();
}

// Places the window even when the rectangle is unchanged, because the parent or the grab size may
// have changed since the last call.
void TGrabHandle::SetRect(const win::RECT& Value) {
    FRect = Value;
    UpdateCoords();
}

void TGrabHandle::SetLocked(bool Value) {
    if (Value == FLocked) return;
    FLocked = Value;
    SetCursor(Value ? crArrow : GrabCursor(FPosition));
    if (Visible()) Invalidate();
}

// With a grab size of 5, H is 2. For a control from 10 to 50, the left handle starts at 8, the
// middle one at (10 + 50 - 5) / 2 = 27 and the right one at 47.
void TGrabHandle::UpdateCoords() {
    if (Parent() == nullptr) return;
    const int G = GrabSize();
    const int H = G / 2;
    const auto [L, T, R, B] = FRect;
    SetWidth(G);
    SetHeight(G);
    int X = 0;
    int Y = 0;
    switch (FPosition) {
    case gpLeftTop:
    case gpLeftMiddle:
    case gpLeftBottom:
        X = L - H;
        break;
    case gpMiddleTop:
    case gpMiddleBottom:
        X = (L + R - G) / 2;
        break;
    case gpRightTop:
    case gpRightMiddle:
    case gpRightBottom:
        // The right edge is exclusive, so the extra 1 centres the handle on the control's last
        // pixel: 47 to 51 around 49.
        X = R - H - 1;
        break;
    case gpNone:
        break;
    }
    switch (FPosition) {
    case gpLeftTop:
    case gpMiddleTop:
    case gpRightTop:
        Y = T - H;
        break;
    case gpLeftMiddle:
    case gpRightMiddle:
        Y = (T + B - G) / 2;
        break;
    case gpLeftBottom:
    case gpMiddleBottom:
    case gpRightBottom:
        Y = B - H - 1;
        break;
    case gpNone:
        break;
    }
    win::SetWindowPos(Handle(), win::HWND(), X, Y, 0, 0, win::SWP_NOSIZE | win::SWP_NOZORDER);
}

void TGrabHandle::SetArrowCursor() {
    if (vcl::Screen != nullptr) vcl::Screen->SetCursor(crArrow);
}

void TGrabHandle::Paint() {
    const TCustomFormDesigner* D = Designer();
    if (D == nullptr) return;
    Canvas()->Draw(0, 0, FLocked ? D->LockedGrabBitmap() : D->NormalGrabBitmap());
}

void TGrabHandle::WndProc(TMessage& Message) {
    TCustomControl::WndProc(Message);
    // A locked handle leaves the screen cursor as the designer set it.
    if (FLocked) return;
    // A screen cursor other than crDefault overrides those of the controls, so it is lifted here
    // to let the handle's size cursor show.
    if (Message.Msg == CM_MOUSEENTER) {
        if (vcl::Screen != nullptr) vcl::Screen->SetCursor(crDefault);
    } else if (Message.Msg == CM_MOUSELEAVE) {
        SetArrowCursor();
    }
}

} // namespace fd

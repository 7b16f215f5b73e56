// The rubber band: a Ctrl-press, or a press on the form's empty area, drags
// a dotted XOR frame over the form and its child windows; the release
// selects the direct children of the container under the press that the
// frame covers or touches. The anchor is where the cursor was at the first
// move after the press.

#include "designer/FDShared.h"
#include "vcl/Application.h"
#include "vcl/Canvas.h"
#include "vcl/Forms.h"
#include "win/Input.h"
#include "win/Paint.h"
#include "win/Rects.h"

namespace fd {

using namespace vcl;
using detail::PumpMessages;

void TCustomFormDesigner::DrawSelectRect() {
    TCustomForm* Form = GetParentForm();
    if (Form == nullptr) return;
    const detail::TLentDc Dc(*FDrawCanvas, Form->Handle(), win::DCX_CACHE | win::DCX_CLIPSIBLINGS);
    TPen* Pen = FDrawCanvas->Pen();
    Pen->SetMode(pmXor);
    Pen->SetWidth(1);
    Pen->SetStyle(psDot);
    Pen->SetColor(clWhite);
    FDrawCanvas->Brush()->SetStyle(bsClear);
    const win::POINT A = Form->ScreenToClient({FSelectRect.left, FSelectRect.top});
    const win::POINT B = Form->ScreenToClient({FSelectRect.right, FSelectRect.bottom});
    FDrawCanvas->Rectangle(A.x + 1, A.y + 1, B.x, B.y);
}

void TCustomFormDesigner::StartRubberBand(win::MSG& Msg) {
    TCustomForm* Form = GetParentForm();
    if (FGrabHandles != nullptr) FGrabHandles->SetEnabled(false);
    win::POINT Cursor;
    win::GetCursorPos(Cursor);
    FSelectRect = {Cursor.x, Cursor.y, Cursor.x, Cursor.y};
    FSelectCount = 0;
    SetControl(nullptr);
    FSelectContainer = FindWinControl(Msg.hwnd);
    if (FSelectContainer == nullptr) FSelectContainer = Form;
    while (FSelectContainer->Parent() != nullptr &&
           !FSelectContainer->ControlStyle().Contains(csAcceptsControls))
        FSelectContainer = FSelectContainer->Parent();
    const win::RECT Client = FSelectContainer->ClientRect();
    const win::POINT TopLeft = FSelectContainer->ClientToScreen({Client.left, Client.top});
    const win::POINT BottomRight = FSelectContainer->ClientToScreen({Client.right, Client.bottom});
    const win::RECT Clip{TopLeft.x, TopLeft.y, BottomRight.x, BottomRight.y};
    win::SetCapture(Form->Handle());
    win::ClipCursor(&Clip);
    FMouseAction = maSelecting;
    if (Form->ActiveControl() != nullptr && IsProtected(Form->ActiveControl()))
        Form->SetActiveControl(nullptr);
    Msg.message = win::WM_NULL;
}

void TCustomFormDesigner::RubberBandMove() {
    if (FSelectCount > 0) DrawSelectRect();
    win::POINT Cursor;
    win::GetCursorPos(Cursor);
    FSelectRect.right = Cursor.x;
    FSelectRect.bottom = Cursor.y;
    if (FSelectCount == 0) {
        FSelectRect.left = Cursor.x;
        FSelectRect.top = Cursor.y;
    }
    if (FSelectCount > 0) DrawSelectRect();
    ++FSelectCount;
}

void TCustomFormDesigner::ReleaseRubberBand(win::MSG& Msg) {
    TCustomForm* Form = GetParentForm();
    FMouseAction = maNone;
    DrawSelectRect();
    const detail::TMouseRelease Release(*this);
    {
        // Handlers of the selection events pump under the lock: their traffic goes to OnMessage.
        const detail::TLockGuard Lock(*this);
        SelectInBand();
    }
    // The band crossed child windows too: what it covered is painted afresh
    // (children that repainted under the band would keep XOR pixels), then
    // the marks that painting wiped come back.
    const win::RECT Band = detail::NormalizeRect(FSelectRect);
    const win::POINT A = Form->ScreenToClient({Band.left, Band.top});
    const win::POINT B = Form->ScreenToClient({Band.right, Band.bottom});
    const win::RECT Covered{A.x - 1, A.y - 1, B.x + 1, B.y + 1};
    win::RedrawWindow(Form->Handle(), &Covered, win::HRGN(),
                      win::RDW_INVALIDATE | win::RDW_ERASE | win::RDW_ALLCHILDREN);
    PumpMessages();
    detail::RedrawMultiSelect(*this);
    Msg.message = win::WM_NULL;
}

// Adds the children of the band's container that the band covers or touches.
void TCustomFormDesigner::SelectInBand() {
    TWinControl* Container = FSelectContainer;
    if (Container != nullptr) {
        FSelectRect = detail::NormalizeRect(FSelectRect);
        const win::POINT A = Container->ScreenToClient({FSelectRect.left, FSelectRect.top});
        const win::POINT B = Container->ScreenToClient({FSelectRect.right, FSelectRect.bottom});
        const win::RECT Band{A.x, A.y, B.x, B.y};
        for (int I = 0; FSelectContainer == Container && I < Container->ControlCount(); ++I) {
            TControl* X = Container->Controls(I);
            if (IsTransparent(X) || IsProtected(X) || !X->Visible() || X->Parent() == nullptr ||
                !X->Parent()->Showing())
                continue;
            win::RECT Common;
            if (win::IntersectRect(Common, Band, X->BoundsRect())) AddControl(X);
        }
    }
    if (Container != nullptr && ControlCount() > 1) {
        // Enabled again (hidden for a selection of several) so that they
        // come back when the selection is down to one.
        if (FGrabHandles != nullptr) FGrabHandles->SetEnabled(true);
        detail::RedrawMultiSelect(*this);
    } else if (FGrabHandles != nullptr) {
        FGrabHandles->SetEnabled(true);
        FGrabHandles->Update(false);
    }
}

} // namespace fd

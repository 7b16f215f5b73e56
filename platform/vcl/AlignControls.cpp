// TWinControl: alignment of the children (Align) and anchors (Anchors).
//
// The class library's order: top, bottom, left, right, then client. Within one
// alignment the controls are taken by position (the top ones by Top, the bottom
// ones from the bottom edge up, ...), the control that asked first; each takes
// its strip of the space that is left.

#include <algorithm>
#include <vector>

#include "vcl/WinControl.h"

namespace vcl {

namespace {

bool InsertBefore(const TControl* C1, const TControl* C2, TAlign Align) {
    switch (Align) {
    case alTop:
        return C1->Top() < C2->Top();
    case alBottom:
        return C1->Top() + C1->Height() >= C2->Top() + C2->Height();
    case alLeft:
        return C1->Left() < C2->Left();
    case alRight:
        return C1->Left() + C1->Width() >= C2->Left() + C2->Width();
    default:
        return false;
    }
}

void DoPosition(TControl* Control, TAlign Align, win::RECT& Rect) {
    int NewWidth = Rect.right - Rect.left;
    if (NewWidth < 0 || Align == alLeft || Align == alRight) NewWidth = Control->Width();
    int NewHeight = Rect.bottom - Rect.top;
    if (NewHeight < 0 || Align == alTop || Align == alBottom) NewHeight = Control->Height();
    int NewLeft = Rect.left;
    int NewTop = Rect.top;
    switch (Align) {
    case alTop:
        Rect.top += NewHeight;
        break;
    case alBottom:
        Rect.bottom -= NewHeight;
        NewTop = Rect.bottom;
        break;
    case alLeft:
        Rect.left += NewWidth;
        break;
    case alRight:
        Rect.right -= NewWidth;
        NewLeft = Rect.right;
        break;
    default:
        break;
    }
    Control->SetBounds(NewLeft, NewTop, NewWidth, NewHeight);
}

} // namespace

void TWinControl::DisableAlign() {
    ++FAlignLevel;
}

void TWinControl::EnableAlign() {
    if (FAlignLevel > 0) --FAlignLevel;
    if (FAlignLevel == 0 && FControlState.Contains(csAlignmentNeeded)) Realign();
}

void TWinControl::Realign() {
    AlignControl(nullptr);
}

void TWinControl::AlignControl(TControl* AControl) {
    if (ComponentState().Contains(csDestroying)) return;
    if (FAlignLevel != 0 || ComponentState().Contains(csLoading)) {
        FControlState.Include(csAlignmentNeeded);
        return;
    }
    DisableAlign();
    struct TRestore {
        TWinControl* Self;
        ~TRestore() {
            Self->FControlState.Exclude(csAlignmentNeeded);
            Self->EnableAlign();
        }
    } Restore{this};
    win::RECT Rect = ClientRect();
    AdjustClientRect(Rect);
    AlignControls(AControl, Rect);
}

void TWinControl::AlignControls(TControl* AControl, win::RECT& Rect) {
    AnchorChildren(FAnchorWidth, FAnchorHeight);
    // Most parents align nothing: one look at the children instead of a pass
    // for each alignment (this runs whenever a child moves).
    const auto Aligned = [this](const TControl* Control) {
        return Control != nullptr && Control->FAlign != alNone && Control->FVisible &&
               Control->FParent == this;
    };
    if (!Aligned(AControl) && std::none_of(FControls.begin(), FControls.end(), Aligned)) return;
    std::vector<TControl*> List;
    for (TAlign Align : {alTop, alBottom, alLeft, alRight, alClient}) {
        List.clear();
        if (AControl != nullptr && AControl->FAlign == Align && AControl->FVisible &&
            AControl->FParent == this)
            List.push_back(AControl);
        for (TControl* Control : FControls) {
            if (Control == AControl || Control->FAlign != Align || !Control->FVisible) continue;
            std::size_t J = 0;
            while (J < List.size() && !InsertBefore(Control, List[J], Align))
                ++J;
            List.insert(List.begin() + std::ptrdiff_t(J), Control);
        }
        for (TControl* Control : List)
            DoPosition(Control, Align, Rect);
    }
}

// Children with anchors other than left and top follow the client area's
// change of size since the last alignment.
void TWinControl::AnchorChildren(int OldClientWidth, int OldClientHeight) {
    const win::RECT Client = ClientRect();
    FAnchorWidth = Client.right;
    FAnchorHeight = Client.bottom;
    if (OldClientWidth < 0 || ComponentState().Contains(csLoading)) return;
    const int DX = Client.right - OldClientWidth;
    const int DY = Client.bottom - OldClientHeight;
    if (DX == 0 && DY == 0) return;
    for (TControl* Control : std::vector<TControl*>(FControls.begin(), FControls.end())) {
        if (Control->FAlign != alNone) continue;
        const TAnchors A = Control->FAnchors;
        int L = Control->FLeft, T = Control->FTop, W = Control->FWidth, H = Control->FHeight;
        if (A.Contains(akRight)) {
            if (A.Contains(akLeft))
                W += DX;
            else
                L += DX;
        } else if (!A.Contains(akLeft)) {
            L += DX / 2;
        }
        if (A.Contains(akBottom)) {
            if (A.Contains(akTop))
                H += DY;
            else
                T += DY;
        } else if (!A.Contains(akTop)) {
            T += DY / 2;
        }
        Control->SetBounds(L, T, W, H);
    }
}

} // namespace vcl

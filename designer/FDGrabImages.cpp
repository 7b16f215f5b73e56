// The two grab images (normal and locked), drawn at GrabSize by UpdateGrabs
// through the virtual DrawGrab, and the properties that feed them.

#include <algorithm>

#include "designer/FDShared.h"
#include "vcl/Bitmap.h"
#include "vcl/Canvas.h"

namespace fd {

using namespace vcl;

// Draws the normal and locked grab images that the handles copy when they paint. A changed colour
// or size leads to UpdateGrabs, which resizes both bitmaps, redraws them through DrawGrab and has
// shown handles placed again. DrawGrab has to fill the whole rectangle, since the bitmaps are not
// cleared before it.
void TCustomFormDesigner::DrawGrab(TCanvas* Canvas, const win::RECT& Rect, TGrabType GrabType) {
    const bool Normal = GrabType == gtNormal;
    Canvas->Pen()->SetColor(Normal ? FNormalGrabBorder : FLockedGrabBorder);
    Canvas->Brush()->SetColor(Normal ? FNormalGrabFill : FLockedGrabFill);
    Canvas->Rectangle(Rect.left, Rect.top, Rect.right, Rect.bottom);
}

void TCustomFormDesigner::UpdateGrabs() {
    const win::RECT Rect{0, 0, FGrabSize, FGrabSize};
    FNormalGrabBitmap->SetWidth(FGrabSize);
    FNormalGrabBitmap->SetHeight(FGrabSize);
    DrawGrab(FNormalGrabBitmap->Canvas(), Rect, gtNormal);
    FLockedGrabBitmap->SetWidth(FGrabSize);
    FLockedGrabBitmap->SetHeight(FGrabSize);
    DrawGrab(FLockedGrabBitmap->Canvas(), Rect, gtLocked);
    // Update reaches UpdateCoords in each handle, which takes up the new size. Hidden handles get
    // it when they are next placed.
    if (FGrabHandles != nullptr && FGrabHandles->Visible()) FGrabHandles->Update(true);
}

void TCustomFormDesigner::SetGrabSize(int Value) {
    // Clamped before the comparison, so 40 while the size is already 32 redraws nothing.
    Value = std::clamp(Value, 3, 32);
    if (Value == FGrabSize) return;
    FGrabSize = Value;
    UpdateGrabs();
}

void TCustomFormDesigner::SetNormalGrabBorder(TColor Value) {
    if (detail::Change(FNormalGrabBorder, Value)) UpdateGrabs();
}
void TCustomFormDesigner::SetNormalGrabFill(TColor Value) {
    if (detail::Change(FNormalGrabFill, Value)) UpdateGrabs();
}
void TCustomFormDesigner::SetLockedGrabBorder(TColor Value) {
    if (detail::Change(FLockedGrabBorder, Value)) UpdateGrabs();
}
void TCustomFormDesigner::SetLockedGrabFill(TColor Value) {
    if (detail::Change(FLockedGrabFill, Value)) UpdateGrabs();
}

} // namespace fd

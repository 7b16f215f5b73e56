#pragma once
// Reparenting by drag: while the selection is moved, the container under the
// cursor that would take it is highlighted (an XOR frame inside its client
// area), and the drop moves the selection into it, keeping the controls'
// places on the screen.

#include "designer/FDMain.h"
#include "vcl/Canvas.h"
#include "vcl/Control.h"

#include <memory>

namespace fd::detail {

class TReparentDrag {
public:
    explicit TReparentDrag(TCustomFormDesigner& Designer);
    ~TReparentDrag();
    TReparentDrag(const TReparentDrag&) = delete;
    TReparentDrag& operator=(const TReparentDrag&) = delete;

    // The container under the cursor (screen coordinates) becomes the target.
    void Track(const win::POINT& Cursor);
    // The highlight erased; the target, or null when the drop stays put.
    vcl::TWinControl* Finish();

private:
    void ToggleHighlight();

    TCustomFormDesigner& FDesigner;
    vcl::TWinControl* FHome;
    vcl::TWinControl* FTarget = nullptr;
    std::unique_ptr<vcl::TControlGuard> FTargetGuard;
    std::unique_ptr<vcl::TCanvas> FCanvas;
};

// C given the bounds R (in its parent's coordinates) and, when Target is not
// null and not its parent, moved into Target at the same place on the screen.
void SetDroppedBounds(vcl::TControl* C, win::RECT R, vcl::TWinControl* Target);

} // namespace fd::detail

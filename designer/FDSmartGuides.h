#pragma once
// Smart guides on the design surface: the guide index of one drag, the
// snapping of the dragged frame and of key moves and resizes, and the XOR
// lines that show the guides met and the equal gaps while the drag lasts.

#include <memory>
#include <vector>

#include "designer/FDGuideGeometry.h"
#include "designer/FDMain.h"
#include "vcl/Colors.h"
#include "vcl/Control.h"

namespace fd::detail {

class TGuideDrag {
public:
    // The guides among the primary control's siblings (the selection left
    // out); Clip is the rectangle the cursor is confined to, in screen
    // coordinates: no snap may take the frame where the cursor could not go.
    TGuideDrag(TCustomFormDesigner& Designer, const win::RECT& Clip);
    ~TGuideDrag();
    TGuideDrag(const TGuideDrag&) = delete;
    TGuideDrag& operator=(const TGuideDrag&) = delete;

    // The pen colour of the guides, XOR-ed on the parent.
    static constexpr vcl::TColor GuideColor = vcl::clRed;

    // The frame for the cursor's displacement: Raw before the grid snapped
    // it, Gridded after; a guide within the threshold wins over the grid on
    // its axis. Records the guides to show for the result.
    win::RECT Place(const win::RECT& Raw, const win::RECT& Gridded, const win::POINT& DragStart,
                    TGrabPosition Position);

    // Toggles the lines drawn for the last placing (XOR: twice leaves no trace).
    void Toggle();
    // Toggles the lines drawn so far off and those of the last placing on.
    void Redraw();

private:
    void ToggleLines(const std::vector<guides::TGuideLine>& Lines,
                     const std::vector<guides::TGapMark>& Gaps);

    TCustomFormDesigner& FDesigner;
    vcl::TWinControl* FParent;
    vcl::TControlGuard FParentGuard;
    guides::TGuideIndex FIndex;
    win::RECT FClip;
    win::RECT FClient;
    // The selection's bounding box and the primary control's bounds at the start.
    win::RECT FGroup;
    win::RECT FPrimary;
    std::vector<guides::TGuideLine> FLines, FShownLines;
    std::vector<guides::TGapMark> FGaps, FShownGaps;
    std::unique_ptr<vcl::TCanvas> FCanvas;
};

// The edges a drag of the grab handle moves (all four for gpNone).
guides::TMovingEdges EdgesOf(TGrabPosition Position);

// A key move of the selection by (Dx, Dy) taken on to a guide ahead of it.
void SnapKeyMove(TCustomFormDesigner& Designer, int& Dx, int& Dy);
// A key resize of C from Old to R taken on to a guide ahead of its edge.
void SnapKeySize(TCustomFormDesigner& Designer, vcl::TControl* C, const win::RECT& Old,
                 win::RECT& R);

} // namespace fd::detail

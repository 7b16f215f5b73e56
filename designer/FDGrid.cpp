// The design grid: one tile of the design surface (the background colour
// with a dot at every multiple of GridStep) painted into a bitmap that is the
// form's brush while the designer is active, so the form's own background
// painting repeats it from the client origin.

#include <algorithm>

#include "designer/FDShared.h"
#include "vcl/Bitmap.h"
#include "vcl/Brush.h"
#include "vcl/Canvas.h"
#include "vcl/Forms.h"
#include "win/Paint.h"

namespace fd {

using namespace vcl;

void TCustomFormDesigner::UpdateGrid() {
    TCustomForm* Form = GetParentForm();
    if (Form == nullptr) return;
    const int Step = FGridStep;
    // Never smaller than 8 x 8: small steps repeat eight times in the tile.
    const TTileLook Look{
        Step < 8 ? Step * 8 : Step, FDesignerColor == clNone ? Form->Color() : FDesignerColor,
        FGridColor == clNone ? Form->Font()->Color() : FGridColor, FDisplayGrid, Step};
    FGridBitmap->SetWidth(Look.Size);
    FGridBitmap->SetHeight(Look.Size);
    TCanvas* Canvas = FGridBitmap->Canvas();
    Canvas->Brush()->SetColor(Look.Background);
    Canvas->Brush()->SetStyle(bsSolid);
    Canvas->FillRect({0, 0, Look.Size, Look.Size});
    if (Look.Dots) {
        if (Step < 8) {
            for (int Row = 0; Row < 8; ++Row)
                for (int Column = 0; Column < 8; ++Column)
                    Canvas->SetPixels(Column * Step, Row * Step, Look.Dot);
        } else {
            Canvas->SetPixels(0, 0, Look.Dot);
        }
    }
    const bool Changed = !(Look == FTileLook);
    FTileLook = Look;
    if (FActive && FGridInstalled) {
        // Set anew so the brush takes up the repainted tile.
        Form->Brush()->SetBitmap(nullptr);
        Form->Brush()->SetBitmap(FGridBitmap.get());
        // The tile shows where the background is erased: a new look needs
        // the erase; an unchanged one leaves the form's pending painting
        // (and its pending erase) alone.
        if (Changed && Form->HandleAllocated())
            win::RedrawWindow(Form->Handle(), nullptr, win::HRGN(),
                              win::RDW_INVALIDATE | win::RDW_ERASE | win::RDW_NOCHILDREN);
    }
}

void TCustomFormDesigner::SetGridStep(int Value) {
    if (detail::Change(FGridStep, std::clamp(Value, 2, 128))) UpdateGrid();
}

void TCustomFormDesigner::SetDisplayGrid(bool Value) {
    if (detail::Change(FDisplayGrid, Value)) UpdateGrid();
}

void TCustomFormDesigner::SetDesignerColor(TColor Value) {
    if (detail::Change(FDesignerColor, Value)) UpdateGrid();
}

void TCustomFormDesigner::SetGridColor(TColor Value) {
    if (detail::Change(FGridColor, Value)) UpdateGrid();
}

} // namespace fd

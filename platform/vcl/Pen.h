#pragma once
// TPen: the pen a canvas draws lines and outlines with. Mode is the raster
// operation the pen (and the brush of filled shapes) combines with what is
// there: the canvas applies it as the DC's ROP2 (pmXor: R2_XORPEN, pmNot: R2_NOT).
// Published, with the class library's defaults: Color (clBlack), Mode (pmCopy),
// Style (psSolid), Width (1).

#include <cstdint>

#include "classes/ClassBuilder.h"
#include "vcl/Colors.h"
#include "vcl/GraphicsObject.h"
#include "win/gdi/GdiTypes.h"

namespace vcl {

FD_ENUM(TPenStyle, psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame);
FD_ENUM(TPenMode, pmBlack, pmWhite, pmNop, pmNot, pmCopy, pmNotCopy, pmMergePenNot, pmMaskPenNot,
        pmMergeNotPen, pmMaskNotPen, pmMerge, pmNotMerge, pmMask, pmNotMask, pmXor, pmNotXor);

// The ROP2 code (R2_...) of a pen mode.
int PenModeToRop2(TPenMode Mode);

class TPen : public TGraphicsObject {
    FD_CLASS(TPen, TGraphicsObject)
public:
    TPen() = default;
    ~TPen() override;

    // Copies colour, mode, style and width of another TPen (OnChange once when
    // any changed); other sources raise EConvertError.
    void Assign(TPersistent* Source) override;

    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    TPenMode Mode() const { return FMode; }
    void SetMode(TPenMode Value);
    TPenStyle Style() const { return FStyle; }
    void SetStyle(TPenStyle Value);
    // A negative width is ignored, as the class library does.
    std::int32_t Width() const { return FWidth; }
    void SetWidth(std::int32_t Value);

    // The window system's pen, made on first use and owned by the pen; valid
    // until the next change of colour, style or width.
    win::HPEN Handle();

    static void DeclarePublished(TClassBuilder<TPen>& c);

protected:
    void FreeHandle() override;

private:
    TColor FColor = clBlack;
    TPenMode FMode = pmCopy;
    TPenStyle FStyle = psSolid;
    std::int32_t FWidth = 1;
    win::HPEN FHandle;
};

} // namespace vcl

#pragma once
// TBrush: how a canvas fills areas. With a Bitmap the brush is a pattern brush
// that repeats the bitmap from the brush origin (a window's client origin);
// the brush does not own the bitmap, and the handle takes a copy of the
// bitmap's pixels when it is made, so a bitmap repainted later shows only once
// it is set again (Bitmap := nullptr, then := the bitmap). A bitmap that is
// destroyed while a brush uses it leaves the brush (which then fills with its
// colour again). Published, with the class library's defaults: Color (clWhite),
// Style (bsSolid).
//
// The hatch styles are made as 8 x 8 patterns of the brush colour on white.

#include <cstdint>

#include "classes/ClassBuilder.h"
#include "vcl/Colors.h"
#include "vcl/GraphicsObject.h"
#include "win/gdi/GdiTypes.h"

namespace vcl {

class TBitmap;

FD_ENUM(TBrushStyle, bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross,
        bsDiagCross);

class TBrush : public TGraphicsObject {
    FD_CLASS(TBrush, TGraphicsObject)
public:
    TBrush() = default;
    ~TBrush() override;

    // Copies colour, style and bitmap of another TBrush (OnChange once when any
    // changed); other sources raise EConvertError.
    void Assign(TPersistent* Source) override;

    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    TBrushStyle Style() const { return FStyle; }
    void SetStyle(TBrushStyle Value);
    TBitmap* Bitmap() const { return FBitmap; }
    void SetBitmap(TBitmap* Value);

    // The window system's brush, made on first use and owned by the brush;
    // valid until the next change.
    win::HBRUSH Handle();

    static void DeclarePublished(TClassBuilder<TBrush>& c);

protected:
    void FreeHandle() override;

private:
    friend class TBitmap;
    // Called by a bitmap this brush uses when it is destroyed.
    void BitmapDestroyed(TBitmap* Bitmap);

    win::HBRUSH MakeHandle() const;

    TColor FColor = clWhite;
    TBrushStyle FStyle = bsSolid;
    TBitmap* FBitmap = nullptr;
    win::HBRUSH FHandle;
};

} // namespace vcl

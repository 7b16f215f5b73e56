/*
 * Keeps a colour, a style and an optional bitmap, and turns them into one window-system brush when
 * Handle is first called. The setters, Assign and BitmapDestroyed store a new value and then call
 * Changed, and do neither when nothing differs. The brush registers with its bitmap through
 * AddBrush and RemoveBrush, so that BitmapDestroyed can clear FBitmap when the bitmap goes first.
 */
#include "vcl/Brush.h"

#include "vcl/Bitmap.h"
#include "win/gdi/Objects.h"

namespace vcl {

namespace {

// Whether pixel (X, Y) of the 8 x 8 tile of a hatch style is a line pixel.
bool HatchPixel(TBrushStyle Style, int X, int Y) {
    const bool Horizontal = Y == 7;
    const bool Vertical = X == 7;
    // The diagonals join across tiles: (7, 7) is followed by (8, 8), which is (0, 0) of the next
    // tile.
    const bool Forward = X == Y;
    const bool Backward = X + Y == 7;
    switch (Style) {
    case bsHorizontal:
        return Horizontal;
    case bsVertical:
        return Vertical;
    case bsFDiagonal:
        return Forward;
    case bsBDiagonal:
        return Backward;
    case bsCross:
        return Horizontal || Vertical;
    case bsDiagCross:
        return Forward || Backward;
    default:
        return false;
    }
}

win::HBRUSH MakeHatchBrush(TBrushStyle Style, win::COLORREF Color) {
    win::Surface Tile(8, 8, 0x00FFFFFF);
    for (int Y = 0; Y < 8; ++Y)
        for (int X = 0; X < 8; ++X)
            if (HatchPixel(Style, X, Y)) Tile.SetPixel(X, Y, win::PixelFromColor(Color));
    const win::HBITMAP Bitmap = win::CreateBitmapFromSurface(Tile);
    const win::HBRUSH Brush = win::CreatePatternBrush(Bitmap);
    // The pattern brush does not depend on the bitmap, so only the brush is left for the caller to
    // delete.
    win::DeleteObject(Bitmap);
    return Brush;
}

} // namespace

TBrush::~TBrush() {
    // Without this the bitmap could later call BitmapDestroyed on a dead brush.
    if (FBitmap != nullptr) FBitmap->RemoveBrush(this);
    FreeHandle();
}

void TBrush::Assign(TPersistent* Source) {
    auto* Brush = dynamic_cast<TBrush*>(Source);
    if (Brush == nullptr) return inherited::Assign(Source);
    if (FColor == Brush->FColor && FStyle == Brush->FStyle && FBitmap == Brush->FBitmap) return;
    FColor = Brush->FColor;
    FStyle = Brush->FStyle;
    if (FBitmap != Brush->FBitmap) {
        if (FBitmap != nullptr) FBitmap->RemoveBrush(this);
        FBitmap = Brush->FBitmap;
        if (FBitmap != nullptr) FBitmap->AddBrush(this);
    }
    // One call covers all three values, where the separate setters would notify up to three times.
    Changed();
}

void TBrush::SetColor(TColor Value) {
    if (FColor == Value) return;
    FColor = Value;
    Changed();
}

void TBrush::SetStyle(TBrushStyle Value) {
    if (FStyle == Value) return;
    FStyle = Value;
    Changed();
}

void TBrush::SetBitmap(TBitmap* Value) {
    if (FBitmap == Value) return;
    if (FBitmap != nullptr) FBitmap->RemoveBrush(this);
    FBitmap = Value;
    if (FBitmap != nullptr) FBitmap->AddBrush(this);
    Changed();
}

void TBrush::BitmapDestroyed(TBitmap* Bitmap) {
    if (FBitmap != Bitmap) return;
    // No RemoveBrush here: the bitmap is already on its way out.
    FBitmap = nullptr;
    Changed();
}

win::HBRUSH TBrush::MakeHandle() const {
    // A bitmap takes precedence over the style, as in the class library.
    if (FBitmap != nullptr && !FBitmap->Empty())
        return win::CreatePatternBrush(FBitmap->HandleNeeded());
    switch (FStyle) {
    case bsSolid:
        return win::CreateSolidBrush(ColorToRGB(FColor));
    case bsClear:
        return win::GetStockBrush(win::NULL_BRUSH);
    default:
        return MakeHatchBrush(FStyle, ColorToRGB(FColor));
    }
}

win::HBRUSH TBrush::Handle() {
    if (!FHandle) FHandle = MakeHandle();
    return FHandle;
}

void TBrush::FreeHandle() {
    if (FHandle) win::DeleteObject(FHandle);
    FHandle = nullptr;
}

void TBrush::DeclarePublished(TClassBuilder<TBrush>& c) {
    // The defaults repeat the initial values of FColor and FStyle and must stay equal to them.
    c.Prop("Color", &TBrush::Color, &TBrush::SetColor).Type(TypeInfoColor()).Default(clWhite);
    c.Prop("Style", &TBrush::Style, &TBrush::SetStyle).Default(bsSolid);
}

} // namespace vcl

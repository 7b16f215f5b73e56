// Painting, checked on the screen's pixels: the background from the brush
// (a brush bitmap tiles from the client origin), graphic children painted by
// their parent, and what a move uncovers painted again.

#include "ControlsFixture.h"
#include "vcl/Bitmap.h"
#include "win/gdi/Gdi.h"

namespace fdtest {
namespace {

using namespace vcl;

constexpr win::COLORREF Red = win::RGB(255, 0, 0);
constexpr win::COLORREF Blue = win::RGB(0, 0, 255);
constexpr win::COLORREF White = win::RGB(255, 255, 255);
constexpr win::COLORREF Green = win::RGB(0, 255, 0);

TEST_F(ControlsTest, FormBackgroundIsTiledFromItsBrushBitmap) {
    TForm* Form = MakeForm();
    // A 3 x 2 tile: one green pixel at (0, 0), the rest white.
    TBitmap Tile(3, 2);
    Tile.Canvas()->Brush()->SetColor(clWhite);
    Tile.Canvas()->FillRect({0, 0, 3, 2});
    Tile.Canvas()->SetPixels(0, 0, clLime);
    Form->Brush()->SetBitmap(&Tile);
    Form->Invalidate();
    for (auto [X, Y] : {std::pair{0, 0}, {3, 0}, {6, 2}, {297, 198}})
        EXPECT_EQ(Session.Pixel(Form, X, Y), Green) << X << "," << Y;
    for (auto [X, Y] : {std::pair{1, 0}, {0, 1}, {4, 1}, {298, 199}})
        EXPECT_EQ(Session.Pixel(Form, X, Y), White) << X << "," << Y;
    Form->Brush()->SetBitmap(nullptr);
}

TEST_F(ControlsTest, SetBoundsMovesChildrenAndTheParentRepaintsWhatTheyUncover) {
    TForm* Form = MakeForm();
    Form->SetColor(clWhite);
    auto* Box = Place<TColorBox>(Form, 10, 10, 40, 40);
    auto* Shape = Place<TColorShape>(Form, 100, 10, 40, 40);
    EXPECT_EQ(Session.Pixel(Form, 20, 20), Red);
    EXPECT_EQ(Session.Pixel(Form, 110, 20), Blue);

    Box->SetBoundsRect({10, 100, 50, 140});
    Shape->SetBounds(100, 100, 40, 40);
    EXPECT_EQ(Session.Pixel(Form, 20, 20), White);
    EXPECT_EQ(Session.Pixel(Form, 110, 20), White);
    EXPECT_EQ(Session.Pixel(Form, 20, 110), Red);
    EXPECT_EQ(Session.Pixel(Form, 110, 110), Blue);
    EXPECT_EQ(Session.Pixel(Form, 139, 139), Blue);
    EXPECT_EQ(Session.Pixel(Form, 140, 140), White);
    EXPECT_EQ(Box->BoundsRect(), (win::RECT{10, 100, 50, 140}));

    // Hiding a graphic control shows the background again.
    Shape->Hide();
    EXPECT_EQ(Session.Pixel(Form, 110, 110), White);
}

// A control freed on a parent that stays is painted over by it; one freed
// with its parent (children of a parent being freed hide without telling it)
// is painted over by what lies under the parent.
TEST_F(ControlsTest, WhatAFreedControlCoveredIsPaintedAgain) {
    TForm* Form = MakeForm();
    Form->SetColor(clWhite);
    auto* Outer = Place<TColorBox>(Form, 10, 10, 100, 100);
    Outer->Fill = clLime;
    auto* Gone = Place<TColorBox>(Outer, 10, 10, 30, 30);
    auto* Owned = Place<TColorBox>(Outer, 50, 10, 30, 30); // owned by Outer
    auto* Held = new TColorBox(Form);                      // owned by the form
    Held->SetBounds(10, 50, 30, 30);
    Held->SetParent(Outer);
    EXPECT_EQ(Session.Pixel(Form, 30, 30), Red);

    delete Gone;
    EXPECT_EQ(Session.Pixel(Form, 30, 30), Green);
    EXPECT_EQ(Session.Pixel(Form, 70, 30), Red);

    delete Outer;
    for (auto [X, Y] : {std::pair{30, 30}, {70, 30}, {30, 70}, {100, 100}})
        EXPECT_EQ(Session.Pixel(Form, X, Y), White) << X << "," << Y;
    (void)Owned;
    (void)Held;
}

TEST_F(ControlsTest, GraphicChildrenPaintInChildOrderClippedToTheirBounds) {
    TForm* Form = MakeForm();
    Form->SetColor(clWhite);
    auto* Lower = new TColorShape(Form);
    Lower->Fill = clRed;
    Lower->SetBounds(10, 10, 40, 40);
    Lower->SetParent(Form);
    auto* Upper = new TColorShape(Form);
    Upper->Fill = clBlue;
    Upper->SetBounds(30, 30, 40, 40);
    Upper->SetParent(Form);
    EXPECT_EQ(Session.Pixel(Form, 35, 35), Blue);
    EXPECT_EQ(Session.Pixel(Form, 15, 15), Red);
    EXPECT_EQ(Session.Pixel(Form, 75, 75), White); // each painted only inside its bounds
    Lower->BringToFront();
    EXPECT_EQ(Session.Pixel(Form, 35, 35), Red);
}

TEST_F(ControlsTest, ControlCanvasDrawsOnTheControlOutsidePainting) {
    TForm* Form = MakeForm();
    Form->SetColor(clWhite);
    auto* Shape = Place<TColorShape>(Form, 100, 100, 40, 40);
    Session.Pump();
    TControlCanvas Canvas;
    Canvas.SetControl(Shape);
    Canvas.Brush()->SetColor(clLime);
    Canvas.FillRect({-10, -10, 5, 5}); // clipped to the shape
    Canvas.FreeHandle();
    const win::POINT Inside = Session.ScreenPoint(Shape, {2, 2});
    const win::POINT Outside = Session.ScreenPoint(Shape, {-2, -2});
    EXPECT_EQ(Backend().ScreenPixel(Inside.x, Inside.y), Green);
    EXPECT_EQ(Backend().ScreenPixel(Outside.x, Outside.y), White);
    // A canvas outliving its control forgets it (and its DC).
    Canvas.FillRect({0, 0, 1, 1});
    delete Shape;
    EXPECT_EQ(Canvas.Control(), nullptr);
    EXPECT_FALSE(Canvas.HandleAllocated());
}

} // namespace
} // namespace fdtest

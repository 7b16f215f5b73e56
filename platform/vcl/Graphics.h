#pragma once
// The class library's graphics in one include: colours, charsets, cursors,
// fonts, pens, brushes, canvases, graphics, bitmaps and pictures.

#include "vcl/Bitmap.h"
#include "vcl/Brush.h"
#include "vcl/Canvas.h"
#include "vcl/Charsets.h"
#include "vcl/Colors.h"
#include "vcl/Cursors.h"
#include "vcl/Font.h"
#include "vcl/Graphic.h"
#include "vcl/GraphicsObject.h"
#include "vcl/Pen.h"
#include "vcl/Picture.h"

namespace vcl {

// Registers TFont, TPen, TBrush, TBitmap and TPicture with the class registry
// (GetClass) and the colour, charset and cursor identifier maps. Safe to call
// often; linking the graphics runs it once at start-up.
void RegisterGraphicsClasses();

} // namespace vcl

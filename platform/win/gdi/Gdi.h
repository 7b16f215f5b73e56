#pragma once
// The whole drawing interface: regions, surfaces, objects, device contexts,
// drawing, text, system colours, images and edges.

#include "win/Rects.h"
#include "win/gdi/Dc.h"
#include "win/gdi/Draw.h"
#include "win/gdi/Edges.h"
#include "win/gdi/GdiTypes.h"
#include "win/gdi/Images.h"
#include "win/gdi/Objects.h"
#include "win/gdi/Region.h"
#include "win/gdi/Surface.h"
#include "win/gdi/SysColors.h"
#include "win/gdi/Text.h"

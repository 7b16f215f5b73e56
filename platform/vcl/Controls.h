#pragma once
// The controls core in one include: TControl, TWinControl, TGraphicControl,
// TCustomControl, TControlCanvas, the component messages and the publishing
// helpers.

#include "vcl/Control.h"
#include "vcl/ControlCanvas.h"
#include "vcl/ControlMessages.h"
#include "vcl/ControlPublish.h"
#include "vcl/ControlTypes.h"
#include "vcl/CustomControl.h"
#include "vcl/GraphicControl.h"
#include "vcl/WinControl.h"

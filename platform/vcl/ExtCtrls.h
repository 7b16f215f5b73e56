#pragma once
// The extra controls (the class library's ExtCtrls unit in one include):
// panels, radio groups, shapes, bevels and timers.

#include "vcl/Bevel.h"
#include "vcl/Panel.h"
#include "vcl/RadioGroup.h"
#include "vcl/Shape.h"
#include "vcl/Timer.h"

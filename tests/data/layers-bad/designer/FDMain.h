#pragma once
#include "designer/FDTypes.h"
#include "dialogs/FDAlPal.h"
#include "vcl/Control.h"

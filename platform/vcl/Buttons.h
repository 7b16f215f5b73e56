#pragma once
// The class library's Buttons unit: the speed button.

#include "vcl/SpeedButton.h"

#pragma once
#include "vcl/Control.h"

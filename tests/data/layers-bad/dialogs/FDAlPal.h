#pragma once
#include "designer/FDMain.h"

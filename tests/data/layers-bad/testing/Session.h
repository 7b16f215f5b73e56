#pragma once
#include "backend/headless/HeadlessBackend.h"
#include "designer/FDMain.h"

#pragma once
#include <SDL.h>

#include "backend/headless/HeadlessBackend.h"
#include "win/Window.h"

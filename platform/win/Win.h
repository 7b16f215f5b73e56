#pragma once
// The whole window system: windows, placement, messages, input, focus,
// painting, device contexts and drawing, metrics, backends.

#include "win/Backend.h"
#include "win/Clipboard.h"
#include "win/Focus.h"
#include "win/Input.h"
#include "win/Messages.h"
#include "win/Metrics.h"
#include "win/Paint.h"
#include "win/Queue.h"
#include "win/Rects.h"
#include "win/Window.h"
#include "win/WindowPos.h"
#include "win/WindowSystem.h"
#include "win/gdi/Gdi.h"

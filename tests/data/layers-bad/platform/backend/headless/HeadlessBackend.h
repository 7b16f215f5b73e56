#pragma once
#include "win/Window.h"

#pragma once
#include "dialogs/FDAlPal.h"

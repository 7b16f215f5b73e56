#pragma once
#include "Missing.h"

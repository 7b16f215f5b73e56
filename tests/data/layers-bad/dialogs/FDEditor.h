#pragma once
#include "ide/FDReg.h"

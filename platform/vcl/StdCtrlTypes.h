#pragma once
// The small enumerations the standard controls share, with the class
// library's names and order (they stream as identifiers).

#include <cstdint>

#include "classes/TypeInfo.h"
#include "vcl/ControlTypes.h"

namespace vcl {

FD_ENUM(TAlignment, taLeftJustify, taRightJustify, taCenter);
// Check boxes and radio buttons keep their box on the other side of this.
using TLeftRight = TAlignment;
FD_ENUM(TTextLayout, tlTop, tlCenter, tlBottom);
FD_ENUM(TCheckBoxState, cbUnchecked, cbChecked, cbGrayed);
FD_ENUM(TScrollStyle, ssNone, ssHorizontal, ssVertical, ssBoth);
FD_ENUM(TEditCharCase, ecNormal, ecUpperCase, ecLowerCase);
FD_ENUM(TBevelCut, bvNone, bvLowered, bvRaised, bvSpace);
using TPanelBevel = TBevelCut;

// The class library's TBorderStyle is the bsNone..bsSingle part of
// TFormBorderStyle; controls keep only those two values.
using TBorderStyle = TFormBorderStyle;

} // namespace vcl

#pragma once
// Cursors as the class library numbers them: TCursor is a 16-bit value, the
// standard cursors negative (crArrow -2), crDefault 0 meaning "the control's
// parent or class decides". Cursor properties stream as identifiers ("crArrow")
// when the value has one; TypeInfoCursor() is the type to give such a property,
// and it registers the identifier map the first time it is asked for.

#include <cstdint>
#include <string>
#include <string_view>

#include "classes/TypeInfo.h"
#include "win/WinTypes.h"

namespace vcl {

using TCursor = std::int16_t;

inline constexpr TCursor crDefault = 0;
inline constexpr TCursor crNone = -1;
inline constexpr TCursor crArrow = -2;
inline constexpr TCursor crCross = -3;
inline constexpr TCursor crIBeam = -4;
inline constexpr TCursor crSizeNESW = -6;
inline constexpr TCursor crSizeNS = -7;
inline constexpr TCursor crSizeNWSE = -8;
inline constexpr TCursor crSizeWE = -9;
inline constexpr TCursor crUpArrow = -10;
inline constexpr TCursor crHourGlass = -11;
inline constexpr TCursor crDrag = -12;
inline constexpr TCursor crNoDrop = -13;
inline constexpr TCursor crHSplit = -14;
inline constexpr TCursor crVSplit = -15;
inline constexpr TCursor crMultiDrag = -16;
inline constexpr TCursor crSQLWait = -17;
inline constexpr TCursor crNo = -18;
inline constexpr TCursor crAppStart = -19;
inline constexpr TCursor crHelp = -20;
inline constexpr TCursor crHandPoint = -21;
inline constexpr TCursor crSizeAll = -22;
inline constexpr TCursor crSize = -22;

// Identifier conversions; identifiers compare without regard to case. -22 is
// written "crSizeAll"; "crSize" is read as well.
bool CursorToIdent(std::int32_t Cursor, std::string& Ident);
bool IdentToCursor(std::string_view Ident, std::int32_t& Cursor);

// The run-time type of TCursor properties (a signed 16-bit integer type named
// "TCursor" that carries the cursor identifier map).
const TTypeInfo* TypeInfoCursor();

// The window system's standard cursor (an IDC_ value) that shows Cursor; 0 for
// crNone (no cursor). crDefault and cursors without a shape of their own show
// the arrow.
int CursorShapeId(TCursor Cursor);
// The window system's cursor handle for Cursor (LoadCursor of its shape); null
// for crNone.
win::HCURSOR CursorHandle(TCursor Cursor);

} // namespace vcl

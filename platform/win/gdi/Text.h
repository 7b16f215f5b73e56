#pragma once
// Text output and measurement with the DC's selected font (FreeType glyphs from
// fonts found by fontconfig; see FontEngine.h). Strings are UTF-8. Text is
// drawn in the text colour; in OPAQUE mode the text cell (advance width x font
// height) is first filled with the background colour. Text ignores ROP2, as in
// Win32. GetTextExtentPoint32 measures exactly what TextOut draws: the sum of
// the glyph advances by the font height.

#include <string_view>

#include "win/gdi/Dc.h"

namespace win {

// ExtTextOut options.
inline constexpr UINT ETO_OPAQUE = 0x0002;
inline constexpr UINT ETO_CLIPPED = 0x0004;

// DrawText formats.
inline constexpr UINT DT_TOP = 0x00000000;
inline constexpr UINT DT_LEFT = 0x00000000;
inline constexpr UINT DT_CENTER = 0x00000001;
inline constexpr UINT DT_RIGHT = 0x00000002;
inline constexpr UINT DT_VCENTER = 0x00000004;
inline constexpr UINT DT_BOTTOM = 0x00000008;
inline constexpr UINT DT_WORDBREAK = 0x00000010;
inline constexpr UINT DT_SINGLELINE = 0x00000020;
inline constexpr UINT DT_EXPANDTABS = 0x00000040;
inline constexpr UINT DT_TABSTOP = 0x00000080;
inline constexpr UINT DT_NOCLIP = 0x00000100;
inline constexpr UINT DT_EXTERNALLEADING = 0x00000200;
inline constexpr UINT DT_CALCRECT = 0x00000400;
inline constexpr UINT DT_NOPREFIX = 0x00000800;
inline constexpr UINT DT_HIDEPREFIX = 0x00100000;
inline constexpr UINT DT_PREFIXONLY = 0x00200000;
inline constexpr UINT DT_END_ELLIPSIS = 0x00008000;
inline constexpr UINT DT_PATH_ELLIPSIS = 0x00004000;
inline constexpr UINT DT_WORD_ELLIPSIS = 0x00040000;

// Draws Text with its top-left corner (the top of the cell) at (X, Y).
bool TextOut(HDC Dc, int X, int Y, std::string_view Text);
// Rect (may be nullptr): with ETO_OPAQUE filled with the background colour
// first, with ETO_CLIPPED the text is clipped to it.
bool ExtTextOut(HDC Dc, int X, int Y, UINT Options, const RECT* Rect, std::string_view Text);
// Formats Text in R: lines break at CR, LF and CR LF (unless DT_SINGLELINE) and,
// with DT_WORDBREAK, at spaces where a line would get wider than R (a longer
// word stays whole); DT_VCENTER and DT_BOTTOM apply to DT_SINGLELINE only.
// Without DT_NOPREFIX "&x" underlines x and "&&" shows "&". Tabs expand to
// multiples of 8 average character widths with DT_EXPANDTABS. Unless
// DT_NOCLIP the text is clipped to R. In OPAQUE mode each line's cell is
// filled with the background colour.
// Returns the height of the text (with DT_VCENTER or DT_BOTTOM the offset from
// R.top to the bottom of the text, as Win32), 0 on failure. With DT_CALCRECT
// nothing is drawn: R.right becomes R.left + the widest line and R.bottom
// R.top + the height (wrapping still uses the width R had).
int DrawText(HDC Dc, std::string_view Text, RECT& R, UINT Format);

bool GetTextExtentPoint32(HDC Dc, std::string_view Text, SIZE& Size);
bool GetTextMetrics(HDC Dc, TEXTMETRIC& Metrics);
// The face name actually used for the DC's font (after fontconfig's matching).
std::string GetTextFace(HDC Dc);

} // namespace win

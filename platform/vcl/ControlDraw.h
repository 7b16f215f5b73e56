#pragma once
// Drawing helpers of the standard controls in the classic look: captions with
// "&" accelerators (embossed when disabled), button faces, focus rectangles,
// and text measurement without a window. Internal to the controls.

#include <string>
#include <string_view>

#include "vcl/Canvas.h"
#include "vcl/Colors.h"
#include "vcl/StdCtrlTypes.h"
#include "win/WinTypes.h"

namespace vcl {

class TFont;

// The DrawText format of an alignment (DT_LEFT, DT_RIGHT, DT_CENTER).
win::UINT AlignmentFormat(TAlignment Alignment);

// Draws Text into R with DrawText's Format on a transparent background in the
// canvas's font. Disabled text is drawn embossed (highlight, then shadow), as
// the classic look shows it. Returns the text height.
int DrawCaption(TCanvas* Canvas, std::string_view Text, win::RECT R, win::UINT Format,
                bool Enabled);

// The size DrawText would give Text in Font (DT_CALCRECT with Format); for
// word wrapping, MaxWidth is the width to wrap at.
win::SIZE MeasureText(TFont* Font, std::string_view Text, win::UINT Format, int MaxWidth = 0);
// The height of a line of text in Font (the text metric's cell height).
int FontLineHeight(TFont* Font);

// The accelerator of a caption: the character after a single "&",
// upper-cased; 0 when there is none.
char GetHotkey(std::string_view Caption);
// Whether the character Key (a WM_CHAR / WM_SYSCHAR code) is the caption's
// accelerator (case-insensitive).
bool IsAccel(win::WPARAM Key, std::string_view Caption);
// The caption without its "&" markers ("&&" stays one "&").
std::string StripHotkey(std::string_view Caption);

// A push button's face in R: raised, or sunken while Down; with Framed the
// black outer frame of the default (or focused) button.
void DrawButtonFace(TCanvas* Canvas, const win::RECT& R, bool Down, bool Framed,
                    TColor Face = clBtnFace);

// A check box or radio button with its caption: the 13 x 13 box on the left
// (Alignment taRightJustify) or on the right (taLeftJustify), the caption
// beside it and, when Focused, a focus rectangle around the caption.
struct TCheckDrawing {
    bool Radio = false;
    TCheckBoxState State = cbUnchecked;
    bool Pressed = false;
    bool Enabled = true;
    bool Focused = false;
    TAlignment Alignment = taRightJustify;
};
void DrawCheckControl(TCanvas* Canvas, const win::RECT& R, std::string_view Caption,
                      const TCheckDrawing& How);

// The raised or lowered 3D frame of width Width along R (shrinking R).
void DrawBevel(TCanvas* Canvas, win::RECT& R, TBevelCut Cut, int Width);

} // namespace vcl

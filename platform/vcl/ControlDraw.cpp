// Drawing helpers of the standard controls.

#include "vcl/ControlDraw.h"

#include <algorithm>
#include <cctype>

#include "vcl/Font.h"
#include "vcl/StdCtrls.h"
#include "win/Paint.h"
#include "win/Rects.h"
#include "win/gdi/Gdi.h"

namespace vcl {

namespace {
// Every standard control draws through these helpers, so linking any of them
// links this file and registers the classes.
const bool Registered = (RegisterStdControls(), true);
} // namespace

win::UINT AlignmentFormat(TAlignment Alignment) {
    switch (Alignment) {
    case taRightJustify:
        return win::DT_RIGHT;
    case taCenter:
        return win::DT_CENTER;
    default:
        return win::DT_LEFT;
    }
}

// R is a private copy, so the caller's rectangle never changes. The background mode and text
// colour set here are put back before returning, since the canvas's DC outlives the call. Enabled
// text uses the colour already selected in the DC.
int DrawCaption(TCanvas* Canvas, std::string_view Text, win::RECT R, win::UINT Format,
                bool Enabled) {
    const win::HDC DC = Canvas->Handle();
    const int OldMode = win::SetBkMode(DC, win::TRANSPARENT);
    int Height = 0;
    if (Enabled) {
        Height = win::DrawText(DC, Text, R, Format);
    } else {
        const win::COLORREF Old = win::SetTextColor(DC, ColorToRGB(clBtnHighlight));
        win::RECT Shifted = R;
        // The highlight copy goes first, one pixel right and down, so that the shadow copy drawn
        // over it at R stays whole and only a light rim shows.
        win::OffsetRect(Shifted, 1, 1);
        win::DrawText(DC, Text, Shifted, Format);
        win::SetTextColor(DC, ColorToRGB(clBtnShadow));
        Height = win::DrawText(DC, Text, R, Format);
        win::SetTextColor(DC, Old);
    }
    win::SetBkMode(DC, OldMode);
    return Height;
}

namespace {

// A screen DC with Font selected, for measuring; released on scope exit.
class TMeasureDC {
public:
    explicit TMeasureDC(TFont* Font) : FDC(win::GetDC(nullptr)) {
        if (FDC) FOld = win::SelectObject(FDC, Font->Handle());
    }
    ~TMeasureDC() {
        if (!FDC) return;
        // The old font goes back before the release: a font still selected in a DC can't be
        // deleted by its owner.
        win::SelectObject(FDC, FOld);
        win::ReleaseDC(nullptr, FDC);
    }
    TMeasureDC(const TMeasureDC&) = delete;
    TMeasureDC& operator=(const TMeasureDC&) = delete;
    win::HDC DC() const { return FDC; }

private:
    win::HDC FDC;
    win::HFONT FOld;
};

} // namespace

// Without a DC the result is 0 x 0. Empty text gives width 0 but the height of "W", so callers can
// still centre or stack an empty line.
win::SIZE MeasureText(TFont* Font, std::string_view Text, win::UINT Format, int MaxWidth) {
    TMeasureDC Measure(Font);
    if (!Measure.DC()) return {};
    win::RECT R{0, 0, MaxWidth, 0};
    // An empty caption still has a line's height, as the class library sizes labels.
    const std::string_view Measured = Text.empty() ? std::string_view("W") : Text;
    win::DrawText(Measure.DC(), Measured, R, Format | win::DT_CALCRECT);
    return {Text.empty() ? 0 : R.right - R.left, R.bottom - R.top};
}

int FontLineHeight(TFont* Font) {
    TMeasureDC Measure(Font);
    win::TEXTMETRIC Metrics;
    // 13 stands in as the height when there is no DC or the metrics can't be read, so callers
    // don't get 0.
    if (!Measure.DC() || !win::GetTextMetrics(Measure.DC(), Metrics)) return 13;
    return Metrics.tmHeight;
}

// For "R&&D &Go" the pair is skipped whole and the result is 'G'. A lone "&" at the end marks
// nothing, because the loop stops one character short.
char GetHotkey(std::string_view Caption) {
    for (std::size_t I = 0; I + 1 < Caption.size(); ++I) {
        if (Caption[I] != '&') continue;
        if (Caption[I + 1] == '&') {
            ++I;
            continue;
        }
        return static_cast<char>(std::toupper(static_cast<unsigned char>(Caption[I + 1])));
    }
    return 0;
}

bool IsAccel(win::WPARAM Key, std::string_view Caption) {
    const char Hotkey = GetHotkey(Caption);
    // The test for 0 keeps a caption without accelerator from matching Key 0. The 0x80 limit
    // restricts matches to ASCII and keeps the argument within the range toupper accepts.
    return Hotkey != 0 && Key < 0x80 && std::toupper(static_cast<int>(Key)) == Hotkey;
}

std::string StripHotkey(std::string_view Caption) {
    std::string Result;
    Result.reserve(Caption.size());
    for (std::size_t I = 0; I < Caption.size(); ++I) {
        if (Caption[I] == '&') {
            if (I + 1 < Caption.size() && Caption[I + 1] == '&') Result += '&';
            // Steps onto the character after the marker. A second "&" was already added above and
            // is skipped below; another character falls through and is appended. "R&&D &Go"
            // becomes "R&D Go", and a trailing "&" is dropped.
            if (I + 1 < Caption.size())
                ++I;
            else
                break;
            if (Caption[I] == '&') continue;
        }
        Result += Caption[I];
    }
    return Result;
}

// Works from the outside in, with R shrinking after each border so the fill doesn't cover it. A
// framed, pressed button of 75 x 25 has 73 x 23 left inside the outer frame and 71 x 21 to fill
// inside the shadow frame.
void DrawButtonFace(TCanvas* Canvas, const win::RECT& Bounds, bool Down, bool Framed, TColor Face) {
    const win::HDC DC = Canvas->Handle();
    win::RECT R = Bounds;
    if (Framed) {
        win::FrameRect(DC, R, win::GetSysColorBrush(win::COLOR_WINDOWFRAME));
        win::InflateRect(R, -1, -1);
    }
    const win::HBRUSH FaceBrush = win::CreateSolidBrush(ColorToRGB(Face));
    if (Down && Framed) {
        // The pressed default button is flat with a shadow frame.
        win::FrameRect(DC, R, win::GetSysColorBrush(win::COLOR_BTNSHADOW));
        win::InflateRect(R, -1, -1);
        win::FillRect(DC, R, FaceBrush);
    } else {
        // BF_ADJUST shrinks R to the inside of the edge, which the fill below relies on.
        win::DrawEdge(DC, R, Down ? win::EDGE_SUNKEN : win::EDGE_RAISED,
                      win::BF_RECT | win::BF_ADJUST);
        win::FillRect(DC, R, FaceBrush);
    }
    // Only the brush created here is deleted; the system colour brushes above belong to the
    // system.
    win::DeleteObject(FaceBrush);
}

void DrawCheckControl(TCanvas* Canvas, const win::RECT& R, std::string_view Caption,
                      const TCheckDrawing& How) {
    constexpr int BoxSize = 13;
    const win::HDC DC = Canvas->Handle();
    // Centres the box vertically: in a rectangle from 0 to 17 it starts at (0 + 17 - 13) / 2 = 2.
    const int BoxTop = (R.top + R.bottom - BoxSize) / 2;
    const bool BoxLeft = How.Alignment != taLeftJustify;
    const int BoxX = BoxLeft ? R.left : R.right - BoxSize;
    win::UINT State = How.Radio ? win::DFCS_BUTTONRADIO : win::DFCS_BUTTONCHECK;
    if (How.State == cbChecked) State |= win::DFCS_CHECKED;
    // The grayed state: a gray check on the face colour (the inactive look).
    if (How.State == cbGrayed)
        State |= win::DFCS_CHECKED | win::DFCS_BUTTON3STATE | win::DFCS_INACTIVE;
    if (How.Pressed) State |= win::DFCS_PUSHED;
    if (!How.Enabled) State |= win::DFCS_INACTIVE;
    win::DrawFrameControl(DC, {BoxX, BoxTop, BoxX + BoxSize, BoxTop + BoxSize}, win::DFC_BUTTON,
                          State);

    // Measured with the same single-line prefix handling that draws it, so a "&" marker adds no
    // width.
    const win::SIZE Size = MeasureText(Canvas->Font(), Caption, win::DT_SINGLELINE);
    win::RECT Text{BoxLeft ? R.left + BoxSize + 4 : R.left, R.top,
                   BoxLeft ? R.right : R.right - BoxSize - 4, R.bottom};
    const int TextTop = (R.top + R.bottom - Size.cy) / 2;
    // The line ends at the text or at the available space, whichever comes first, so the focus
    // rectangle follows a cut-off caption too.
    win::RECT Line{Text.left, TextTop, std::min<int>(Text.left + Size.cx, Text.right),
                   TextTop + Size.cy};
    DrawCaption(Canvas, Caption, Line, win::DT_SINGLELINE | win::DT_LEFT, How.Enabled);
    if (How.Focused && !Caption.empty()) {
        win::RECT Focus{Line.left - 1, Line.top - 1, Line.right + 1, Line.bottom + 1};
        Canvas->DrawFocusRect(Focus);
    }
}

// R comes back as the area inside the bevel, so successive calls nest. bvSpace takes up the width
// without drawing, and bvNone leaves R alone.
void DrawBevel(TCanvas* Canvas, win::RECT& R, TBevelCut Cut, int Width) {
    if (Cut == bvNone) return;
    if (Cut == bvSpace) {
        win::InflateRect(R, -Width, -Width);
        return;
    }
    const win::COLORREF Light = ColorToRGB(clBtnHighlight);
    const win::COLORREF Dark = ColorToRGB(clBtnShadow);
    win::Frame3D(Canvas->Handle(), R, Cut == bvRaised ? Light : Dark,
                 Cut == bvRaised ? Dark : Light, Width);
}

} // namespace vcl

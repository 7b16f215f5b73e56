// Drawing of the non-client area in the classic look: raised 3D frame, a
// flat blue caption with the title in bold white, the close box, and the
// one-pixel border or sunken client edge of child windows.

#include "win/Messages.h"
#include "win/Paint.h"
#include "win/Rects.h"
#include "win/Window.h"
#include "win/detail/Internals.h"
#include "win/gdi/Gdi.h"

namespace win::detail {

namespace {

// R shrinks by Width on each side and is handed back, so the next drawing starts inside the ring.
void FillRing(HDC Dc, RECT& R, int Width, HBRUSH Brush) {
    for (int I = 0; I < Width; ++I) {
        FrameRect(Dc, R, Brush);
        InflateRect(R, -1, -1);
    }
}

void PaintBorder(HDC Dc, const TWnd& W, RECT& R) {
    int F = FrameThickness(W.Style, W.ExStyle);
    if (F >= 3) {
        // The raised edge takes 2 pixels and BF_ADJUST moves R inside it, leaving F - 2 rings to
        // fill: two for a frame of 4, one for a frame of 3.
        DrawEdge(Dc, R, EDGE_RAISED, BF_RECT | BF_ADJUST);
        FillRing(Dc, R, F - 2, GetSysColorBrush(F == 4 ? COLOR_ACTIVEBORDER : COLOR_BTNFACE));
    } else if (F == 1) {
        FillRing(Dc, R, 1, GetSysColorBrush(COLOR_WINDOWFRAME));
    }
}

void PaintCaption(HDC Dc, const TWnd& W) {
    RECT Bar = CaptionRect(W);
    if (IsRectEmpty(Bar)) return;
    bool Active = W.NcActive;
    FillRect(Dc, Bar, GetSysColorBrush(Active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION));
    // One line in the button colour under the bar; with the normal caption height of 18 this makes
    // the 19 that SM_CYCAPTION reports.
    RECT Line{Bar.left, Bar.bottom, Bar.right, Bar.bottom + 1};
    FillRect(Dc, Line, GetSysColorBrush(COLOR_BTNFACE));

    RECT Close = CloseBoxRect(W);
    RECT Min = MinBoxRect(W);
    // The title stops at the leftmost box present, so Min is asked before Close. With Min starting
    // at 144 the text ends at 142.
    LONG TextEnd = !IsRectEmpty(Min) ? Min.left : IsRectEmpty(Close) ? Bar.right : Close.left;
    RECT Text{Bar.left + 3, Bar.top, TextEnd - 2, Bar.bottom};
    LOGFONT Lf;
    // A negative height asks for the character height rather than the cell height.
    Lf.lfHeight = -11;
    Lf.lfWeight = FW_BOLD;
    Lf.lfFaceName = "Tahoma";
    HFONT Font = CreateFontIndirect(Lf);
    HFONT OldFont = SelectObject(Dc, Font);
    SetBkMode(Dc, TRANSPARENT);
    SetTextColor(Dc, GetSysColor(Active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
    // DT_NOPREFIX keeps an ampersand in the title as it is instead of underlining the next letter.
    DrawText(Dc, W.Text, Text, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
    // The old font goes back first, because a font must not be deleted while it is selected into a
    // DC.
    SelectObject(Dc, OldFont);
    DeleteObject(Font);

    // Both the window and the hit-test code must match, so a press shows on one box of one window.
    const auto Pushed = [&](LRESULT Box) {
        return Sys().Input.BoxPressed == W.Handle && Sys().Input.PressedBox == Box ? DFCS_PUSHED
                                                                                   : 0u;
    };
    if (!IsRectEmpty(Close))
        DrawFrameControl(Dc, Close, DFC_CAPTION, DFCS_CAPTIONCLOSE | Pushed(HTCLOSE));
    // Min and Max depend on the same condition, so a non-empty Min means there is a Max as well.
    if (!IsRectEmpty(Min)) {
        UINT MaxGlyph = (W.Style & WS_MAXIMIZE) ? DFCS_CAPTIONRESTORE : DFCS_CAPTIONMAX;
        UINT MinGlyph = (W.Style & WS_MINIMIZE) ? DFCS_CAPTIONRESTORE : DFCS_CAPTIONMIN;
        UINT MaxOff = (W.Style & WS_MAXIMIZEBOX) ? 0u : DFCS_INACTIVE;
        UINT MinOff = (W.Style & WS_MINIMIZEBOX) ? 0u : DFCS_INACTIVE;
        DrawFrameControl(Dc, MaxBoxRect(W), DFC_CAPTION, MaxGlyph | MaxOff | Pushed(HTMAXBUTTON));
        DrawFrameControl(Dc, Min, DFC_CAPTION, MinGlyph | MinOff | Pushed(HTMINBUTTON));
    }
}

} // namespace

void PaintFrame(HWND Wnd) {
    TWnd* W = Find(Wnd);
    // Equal window and client rectangles mean there is no non-client area to draw.
    if (!W || EqualRect(W->Window, W->Client)) return;
    HDC Dc = MakeWindowDc(
        Wnd, DCX_CACHE | DCX_WINDOW | (W->Style & WS_CLIPSIBLINGS ? DCX_CLIPSIBLINGS : 0), nullptr);
    if (!Dc) return;
    // Only the frame: the client area belongs to the window's own painting.
    RECT Client = W->Client;
    // Brings the client rectangle to the DC's origin, the window's corner: a window at 100 with
    // its client at 104 gives 4.
    OffsetRect(Client, -W->Window.left, -W->Window.top);
    ExcludeClipRect(Dc, Client.left, Client.top, Client.right, Client.bottom);
    RECT R{0, 0, RectWidth(W->Window), RectHeight(W->Window)};
    PaintBorder(Dc, *W, R);
    PaintCaption(Dc, *W);
    // The sunken edge is 2 pixels thick and lies just outside the client area, hence the inflation
    // by 2; the clip set above keeps it off the client pixels.
    if (W->ExStyle & WS_EX_CLIENTEDGE) {
        RECT Edge = Client;
        InflateRect(Edge, 2, 2);
        DrawEdge(Dc, Edge, EDGE_SUNKEN, BF_RECT);
    }
    // Releasing also tells the backend which pixels changed, so each path that got a DC must come
    // here.
    ReleaseDC(Wnd, Dc);
}

} // namespace win::detail

#pragma once
// Functions the parts of the window system share. Not for use outside win/.

#include <algorithm>
#include <cstdlib>

#include "win/Messages.h"
#include "win/Queue.h"
#include "win/Window.h"
#include "win/detail/System.h"

namespace win::detail {

// The largest width or height of a window (its surface must fit it).
inline constexpr int MaxWindowExtent = 16384;

// --- Classes (WindowClasses.cpp) ---
TWndClass* FindClass(const char* Name);

// --- Text (WindowData.cpp): DefWindowProc's WM_SETTEXT and WM_GETTEXT ---
LRESULT DefSetText(HWND Wnd, const char* Text);
LRESULT DefGetText(HWND Wnd, WPARAM Size, char* Buffer);

// --- Tree and geometry (Geometry.cpp) ---
bool IsTopLevel(const TWnd& W);
// The top-level window holding W (W itself for a top-level window); null for the desktop.
TWnd* TopLevelOf(TWnd& W);
POINT ClientOrigin(const TWnd& W); // screen coordinates of the client's top-left
POINT WindowOrigin(const TWnd& W); // screen coordinates of the window's top-left
RECT WindowRectOnScreen(const TWnd& W);
RECT ClientRectOnScreen(const TWnd& W);
// Screen point -> surface point of W's top-level window.
POINT ScreenToSurface(const TWnd& W, POINT P);
// W and every ancestor have WS_VISIBLE.
bool IsShown(const TWnd& W);
// Top-level windows, top of the z-order first.
std::vector<HWND> TopLevelWindows();
void ReportZOrder();
// Puts Wnd into Parent's child list: at the top or bottom, or below After;
// top-level windows stay inside their band (topmost ones above the others).
void LinkChild(TWnd& Parent, HWND Wnd, HWND After);
void UnlinkChild(TWnd& Parent, HWND Wnd);
// Width of the default frame: 4 sizing, 3 dialog (captions too), 1 border.
int FrameThickness(DWORD Style, DWORD ExStyle);
// The default client rectangle of a window rectangle (both parent coordinates).
RECT DefaultClientRect(DWORD Style, DWORD ExStyle, const RECT& Window);
// Asks the window (WM_NCCALCSIZE) for its client rectangle and stores it.
void RecalcClientRect(HWND Wnd);
// The deepest window under a screen point (hidden windows skipped; Skip's subtree
// too), or the desktop.
HWND DeepestWindowAt(POINT ScreenPt, HWND Skip = HWND());

// --- Painting (Invalidate.cpp, PaintCycle.cpp) ---
// The RedrawWindow core: Area in W's client coordinates (null: all).
void Redraw(HWND Wnd, const Region* Area, UINT Flags);
// Invalidates R (parent client coordinates) on W's parent and its other children.
void InvalidateOnParent(const TWnd& W, const RECT& R);
// What a child that hides or moves away uncovers: Area (the parent's client
// coordinates) on the parent and on the siblings below Child in the z-order
// (those above it covered it and are not uncovered).
void InvalidateUncovered(HWND Parent, const Region& Area, HWND Child);
bool NeedsPaint(const TWnd& W);
// W got an update region, a frame to draw or an internal paint: marks it and its
// ancestors for the search of FindWindowToPaint.
void NotePaintPending(TWnd& W);
// The first window needing WM_PAINT (parents first, z-order), under Filter when given.
HWND FindWindowToPaint(HWND Filter);
// RDW_UPDATENOW / RDW_ERASENOW for the window and (per the flags) its children.
void PaintNow(HWND Wnd, UINT Flags);
// A DC of Wnd clipped to its visible region (per Flags) and, when given,
// to Extra (surface coordinates).
HDC MakeWindowDc(HWND Wnd, DWORD Flags, const Region* Extra);
// DCX_CLIPCHILDREN / DCX_CLIPSIBLINGS as the window's styles say.
DWORD StyleClipFlags(const TWnd& W);
// Sends the pending WM_NCPAINT and WM_ERASEBKGND of one window.
void SendPendingErase(HWND Wnd);
// Visible region of W in its top-level's surface coordinates, per DCX_ flags;
// only its part inside Within (surface coordinates) when given, which spares
// clipping by windows outside it.
Region VisibleRegion(const TWnd& W, DWORD Flags, const RECT* Within = nullptr);
// Hands the dirty rectangles of a top-level surface to the backend.
void PresentDirty(TWnd& TopLevel);
// Points DCs of a window being destroyed at an empty surface.
void DetachDcs(HWND Wnd);

// --- Focus and activation (Focus.cpp) ---
void Activate(HWND TopLevel, WORD How);
// W is going away or out of sight: focus and activation move elsewhere.
void LeaveFocusAndActivation(HWND Wnd, bool Destroying);

// --- Input (MouseInput.cpp, KeyInput.cpp) ---
// Makes the message of a raw event (once); false when the event produced none.
bool ConvertInput(TRawInput& Event);
bool ConvertKeyInput(TRawInput& Event); // keys and text
bool ConvertMouseInput(TRawInput& Event);
// Appends a raw event stamped with the clock and the cursor position.
void PushInput(TRawInput Event);
// Applies a retrieved event to the key state GetKeyState answers.
void ApplyToSyncKeys(const TRawInput& Event);
// Queues a mouse move at the current cursor position.
void QueueCursorMove();
WPARAM MouseKeyFlags(const std::array<BYTE, 256>& Keys);
// DefWindowProc's caption drag / border sizing.
bool StartFrameTracking(HWND Wnd, LRESULT HitCode, POINT ScreenPt);
// Feeds a raw mouse event to an active frame tracking; true when it took it.
bool FeedFrameTracking(const TRawInput& Event);
void CancelFrameTracking();

// --- Cursors (Cursor.cpp) ---
HCURSOR CursorForHitCode(LRESULT HitCode);

// --- Non-client area (NonClient.cpp, NonClientPaint.cpp) ---
LRESULT DefaultHitTest(const TWnd& W, POINT ScreenPt);
void PaintFrame(HWND Wnd);
RECT CloseBoxRect(const TWnd& W); // window coordinates; empty without one
// The maximise and minimise boxes (both or neither, as Win32: a window with
// one of the styles shows the other box disabled); window coordinates.
RECT MaxBoxRect(const TWnd& W);
RECT MinBoxRect(const TWnd& W);
RECT CaptionRect(const TWnd& W); // window coordinates; empty without a caption

} // namespace win::detail

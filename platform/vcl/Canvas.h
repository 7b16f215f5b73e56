#pragma once
// TCanvas: drawing with a pen, a brush and a font on a device context.
//
// The canvas draws on a DC it is given (SetHandle: a DC lent by someone else,
// taken back with SetHandle(nullptr)) or one it makes itself: a descendant
// overrides CreateHandle (a bitmap's canvas makes a memory DC, a control canvas
// asks the control's window for one). Drawing without a DC raises
// EInvalidOperation "Canvas does not allow drawing".
//
// The pen, brush and font are selected into the DC on demand, by the first
// drawing operation that needs them, and again after they change. When the DC
// is taken back, everything the canvas changed in it (selected objects, ROP2,
// colours, background mode) is restored: the canvas saves the DC's state when
// it gets the DC and restores it when it lets go (SaveDC/RestoreDC).
//
// Shapes (Rectangle, Ellipse, LineTo, Polyline, Polygon) use the pen's Mode as
// the DC's ROP2; FillRect, FrameRect and text ignore it (as the window system
// does). A solid brush makes text and dotted lines opaque in the brush colour;
// any other style makes them transparent.
//
// Every drawing operation raises OnChanging before and OnChange after it.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "classes/Events.h"
#include "classes/Persistent.h"
#include "rtl/Sets.h"
#include "vcl/Brush.h"
#include "vcl/Colors.h"
#include "vcl/Font.h"
#include "vcl/Pen.h"
#include "win/WinTypes.h"

namespace vcl {

class TGraphic;

enum class TCanvasStates : std::uint8_t { csHandleValid, csFontValid, csPenValid, csBrushValid };
using enum TCanvasStates;
using TCanvasState = TSet<TCanvasStates>;

// Ternary raster operations for CopyRect and Draw (the class library's names).
using TCopyMode = std::int32_t;
inline constexpr TCopyMode cmBlackness = 0x00000042;
inline constexpr TCopyMode cmDstInvert = 0x00550009;
inline constexpr TCopyMode cmMergeCopy = 0x00C000CA;
inline constexpr TCopyMode cmMergePaint = 0x00BB0226;
inline constexpr TCopyMode cmNotSrcCopy = 0x00330008;
inline constexpr TCopyMode cmNotSrcErase = 0x001100A6;
inline constexpr TCopyMode cmPatCopy = 0x00F00021;
inline constexpr TCopyMode cmPatInvert = 0x005A0049;
inline constexpr TCopyMode cmPatPaint = 0x00FB0A09;
inline constexpr TCopyMode cmSrcAnd = 0x008800C6;
inline constexpr TCopyMode cmSrcCopy = 0x00CC0020;
inline constexpr TCopyMode cmSrcErase = 0x00440328;
inline constexpr TCopyMode cmSrcInvert = 0x00660046;
inline constexpr TCopyMode cmSrcPaint = 0x00EE0086;
inline constexpr TCopyMode cmWhiteness = 0x00FF0062;

class TCanvas : public TPersistent {
    FD_CLASS(TCanvas, TPersistent)
public:
    TCanvas();
    ~TCanvas() override;

    // The DC with pen, brush and font selected (made by CreateHandle when there
    // is none). Reading it counts as a change: the caller may draw on it.
    win::HDC Handle();
    // Lends the canvas a DC (nullptr takes it back). The pen position carries
    // over from one DC to the next.
    void SetHandle(win::HDC Value);
    bool HandleAllocated() const { return bool(FHandle); }

    TPen* Pen() const { return FPen.get(); }
    void SetPen(TPen* Value) { FPen->Assign(Value); }
    TBrush* Brush() const { return FBrush.get(); }
    void SetBrush(TBrush* Value) { FBrush->Assign(Value); }
    TFont* Font() const { return FFont.get(); }
    void SetFont(TFont* Value) { FFont->Assign(Value); }

    win::POINT PenPos();
    void SetPenPos(win::POINT Value) { MoveTo(Value.x, Value.y); }
    TCopyMode CopyMode() const { return FCopyMode; }
    void SetCopyMode(TCopyMode Value) { FCopyMode = Value; }
    // The clip box of the DC in logical coordinates.
    win::RECT ClipRect();
    TCanvasState State() const { return FState; }

    void MoveTo(int X, int Y);
    void LineTo(int X, int Y);
    void Polyline(std::span<const win::POINT> Points);
    void Polygon(std::span<const win::POINT> Points);
    void Rectangle(int X1, int Y1, int X2, int Y2);
    void Rectangle(const win::RECT& R) { Rectangle(R.left, R.top, R.right, R.bottom); }
    void Ellipse(int X1, int Y1, int X2, int Y2);
    void Ellipse(const win::RECT& R) { Ellipse(R.left, R.top, R.right, R.bottom); }
    void FillRect(const win::RECT& R);
    void FrameRect(const win::RECT& R);
    void DrawFocusRect(const win::RECT& R);

    // Text with its cell's top-left corner at (X, Y); the pen position moves to
    // the end of the text.
    void TextOut(int X, int Y, std::string_view Text);
    // Text at (X, Y) clipped to R; R is filled first unless the brush is clear.
    void TextRect(const win::RECT& R, int X, int Y, std::string_view Text);
    win::SIZE TextExtent(std::string_view Text);
    int TextWidth(std::string_view Text) { return TextExtent(Text).cx; }
    int TextHeight(std::string_view Text) { return TextExtent(Text).cy; }

    // Draws Graphic at its size (nothing for nullptr or an empty graphic).
    void Draw(int X, int Y, TGraphic* Graphic);
    void StretchDraw(const win::RECT& R, TGraphic* Graphic);
    // Copies Source of Canvas into Dest of this canvas with CopyMode, scaling
    // when the sizes differ.
    void CopyRect(const win::RECT& Dest, TCanvas* Canvas, const win::RECT& Source);

    // -1 (CLR_INVALID) for a point outside the DC's clip.
    TColor Pixels(int X, int Y);
    void SetPixels(int X, int Y, TColor Value);

    // A nesting counter for code that wants the canvas to itself.
    void Lock() { ++FLockCount; }
    void Unlock() {
        if (FLockCount > 0) --FLockCount;
    }
    bool TryLock();
    int LockCount() const { return FLockCount; }

    // Deselects pen, brush and font; the next drawing selects them anew.
    void Refresh() { DeselectHandles(); }

    const TNotifyEvent& OnChange() const { return FOnChange; }
    void SetOnChange(TNotifyEvent Value) { FOnChange = std::move(Value); }
    const TNotifyEvent& OnChanging() const { return FOnChanging; }
    void SetOnChanging(TNotifyEvent Value) { FOnChanging = std::move(Value); }

protected:
    // Gives the canvas a DC (SetHandle) when a drawing operation needs one; the
    // base has none to give.
    virtual void CreateHandle() {}
    // Makes sure of a DC and of the selected objects named in Required.
    void RequiredState(TCanvasState Required);
    void DeselectHandles();
    virtual void Changing();
    virtual void Changed();

private:
    friend class TBitmap; // draws itself on the canvas's DC

    void SelectPen();
    void SelectBrush();
    void SelectFont();
    void PenChanged(TObject* Sender);
    void BrushChanged(TObject* Sender);
    void FontChanged(TObject* Sender);

    win::HDC FHandle;
    int FSavedLevel = 0;
    TCanvasState FState;
    std::unique_ptr<TPen> FPen;
    std::unique_ptr<TBrush> FBrush;
    std::unique_ptr<TFont> FFont;
    win::POINT FPenPos;
    TCopyMode FCopyMode = cmSrcCopy;
    int FLockCount = 0;
    TNotifyEvent FOnChange;
    TNotifyEvent FOnChanging;
};

} // namespace vcl

#pragma once
// TSpeedButton: a button without a window, for tool bars and palettes. It
// shows a Glyph (NumGlyphs pictures side by side: up, disabled, pressed,
// down; the bottom-left pixel's colour is transparent) and/or a Caption.
// Without a disabled picture a disabled button shows its glyph embossed; a
// button held Down shows a checkered face.
// With GroupIndex 0 it is a plain button; with a GroupIndex it stays Down
// when clicked and the other buttons of the group on the same parent go up
// (AllowAllUp lets the last one go up too). A Flat button shows its border
// only while the mouse is over it. A click fires OnClick.

#include <memory>

#include "vcl/Bitmap.h"
#include "vcl/ControlPublish.h"
#include "vcl/GraphicControl.h"

namespace vcl {

FD_ENUM(TButtonLayout, blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom);
FD_ENUM(TButtonState, bsUp, bsDisabled, bsDown, bsExclusive);

class TSpeedButton : public TGraphicControl {
    FD_CLASS(TSpeedButton, TGraphicControl)
public:
    explicit TSpeedButton(TComponent* AOwner);
    ~TSpeedButton() override;

    bool AllowAllUp() const { return FAllowAllUp; }
    void SetAllowAllUp(bool Value);
    int GroupIndex() const { return FGroupIndex; }
    void SetGroupIndex(int Value);
    bool Down() const { return FDown; }
    void SetDown(bool Value);
    bool Flat() const { return FFlat; }
    void SetFlat(bool Value);
    TBitmap* Glyph() const { return FGlyph.get(); }
    void SetGlyph(TBitmap* Value) { FGlyph->Assign(Value); }
    // Clamped to 1..4.
    int NumGlyphs() const { return FNumGlyphs; }
    void SetNumGlyphs(int Value);
    TButtonLayout Layout() const { return FLayout; }
    void SetLayout(TButtonLayout Value);
    int Margin() const { return FMargin; }
    void SetMargin(int Value);
    int Spacing() const { return FSpacing; }
    void SetSpacing(int Value);
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool Value);
    TButtonState State() const { return FState; }
    // The mouse is over the button now.
    bool MouseInControl() const { return FMouseInControl; }

    void Click() override;

    static void DeclarePublished(TClassBuilder<TSpeedButton>& c);

protected:
    void Paint() override;
    void Dispatch(TMessage& Message) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

private:
    void UpdateExclusive();
    void ButtonPressed(TSpeedButton* Sender);
    void DrawGlyphAndCaption(const win::RECT& Face, bool Pushed);

    std::unique_ptr<TBitmap> FGlyph;
    int FGroupIndex = 0;
    int FNumGlyphs = 1;
    int FMargin = -1;
    int FSpacing = 4;
    TButtonLayout FLayout = blGlyphLeft;
    TButtonState FState = bsUp;
    bool FDown = false;
    bool FAllowAllUp = false;
    bool FFlat = false;
    bool FTransparent = true;
    bool FDragging = false;
    bool FMouseInControl = false;
};

} // namespace vcl

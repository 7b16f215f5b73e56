#pragma once
// TLabel: text on its parent, without a window. AutoSize fits the bounds to
// the text (keeping the width with WordWrap); Alignment and Layout place the
// text; a label that is not Transparent fills its bounds with Color first.
// "&x" in the caption underlines x and, through CM_DIALOGCHAR, focuses
// FocusControl when the user types the accelerator (ShowAccelChar).

#include "vcl/ControlPublish.h"
#include "vcl/GraphicControl.h"
#include "vcl/StdCtrlTypes.h"

namespace vcl {

class TLabel : public TGraphicControl {
    FD_CLASS(TLabel, TGraphicControl)
public:
    // Notification only watches for its focus control, a linked component, going.
    using NotificationOnlyForLinks = TLabel;
    explicit TLabel(TComponent* AOwner);

    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Value);
    TTextLayout Layout() const { return FLayout; }
    void SetLayout(TTextLayout Value);
    bool Transparent() const { return !FControlStyle.Contains(csOpaque); }
    void SetTransparent(bool Value);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool Value);
    bool ShowAccelChar() const { return FShowAccelChar; }
    void SetShowAccelChar(bool Value);
    TWinControl* FocusControl() const { return FFocusControl; }
    void SetFocusControl(TWinControl* Value);

    static void DeclarePublished(TClassBuilder<TLabel>& c);

protected:
    void Paint() override;
    void Dispatch(TMessage& Message) override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    void Loaded() override;
    // Fits the bounds to the text when AutoSize.
    void AdjustBounds();

private:
    win::UINT TextFormat() const;

    TAlignment FAlignment = taLeftJustify;
    TTextLayout FLayout = tlTop;
    bool FAutoSize = true;
    bool FWordWrap = false;
    bool FShowAccelChar = true;
    TWinControl* FFocusControl = nullptr;
};

} // namespace vcl

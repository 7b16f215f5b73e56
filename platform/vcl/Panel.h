#pragma once
// TPanel: a container with a beveled border and a centred caption. From the
// outside in: BevelOuter (raised by default), BorderWidth pixels of Color,
// BevelInner; BorderStyle bsSingle adds a black line around all of it. The
// children are aligned inside the bevels.

#include "vcl/ControlPublish.h"
#include "vcl/CustomControl.h"
#include "vcl/StdCtrlTypes.h"

namespace vcl {

class TCustomPanel : public TCustomControl {
    FD_CLASS(TCustomPanel, TCustomControl)
public:
    explicit TCustomPanel(TComponent* AOwner);

    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);
    TPanelBevel BevelInner() const { return FBevelInner; }
    void SetBevelInner(TPanelBevel Value);
    TPanelBevel BevelOuter() const { return FBevelOuter; }
    void SetBevelOuter(TPanelBevel Value);
    int BevelWidth() const { return FBevelWidth; }
    void SetBevelWidth(int Value);
    int BorderWidth() const { return FBorderWidth; }
    void SetBorderWidth(int Value);
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle Value);

protected:
    void Paint() override;
    void AdjustClientRect(win::RECT& Rect) override;
    void Dispatch(TMessage& Message) override;

private:
    void FrameChanged();

    TAlignment FAlignment = taCenter;
    TPanelBevel FBevelInner = bvNone;
    TPanelBevel FBevelOuter = bvRaised;
    int FBevelWidth = 1;
    int FBorderWidth = 0;
    TBorderStyle FBorderStyle = bsNone;
};

class TPanel : public TCustomPanel {
    FD_CLASS(TPanel, TCustomPanel)
public:
    explicit TPanel(TComponent* AOwner) : TCustomPanel(AOwner) {}

    static void DeclarePublished(TClassBuilder<TPanel>& c);
};

} // namespace vcl

#pragma once
// TButton: the push button. A click fires OnClick and, when ModalResult is
// set, gives the parent form that modal result first (so a modal dialog
// ends). Enter presses the default button (Default, or the button that has the
// focus) and Escape the cancel button, through CM_DIALOGKEY; a caption
// accelerator ("&OK") clicks it through CM_DIALOGCHAR. The default or focused
// button is drawn with a black frame, the focused one with a focus rectangle.

#include "vcl/ButtonControl.h"
#include "vcl/ControlPublish.h"

namespace vcl {

class TButton : public TButtonControl {
    FD_CLASS(TButton, TButtonControl)
public:
    explicit TButton(TComponent* AOwner);

    bool Default() const { return FDefault; }
    void SetDefault(bool Value);
    bool Cancel() const { return FCancel; }
    void SetCancel(bool Value) { FCancel = Value; }
    TModalResult ModalResult() const { return FModalResult; }
    void SetModalResult(TModalResult Value) { FModalResult = Value; }

    // Clicks the button as the user would (ModalResult first, then OnClick).
    void Click() override;

    static void DeclarePublished(TClassBuilder<TButton>& c);

protected:
    void Clicked() override { Click(); }
    void Paint() override;
    void Dispatch(TMessage& Message) override;
    void CMDialogKey(TMessage& Message) override;
    void CMDialogChar(TMessage& Message) override;

private:
    // The button Enter would press: the focused one, or the default one while
    // the focus is on a control that is no button.
    bool IsActive() const;

    bool FDefault = false;
    bool FCancel = false;
    TModalResult FModalResult = mrNone;
};

} // namespace vcl

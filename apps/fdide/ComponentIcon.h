#pragma once
// The stand-in of a non-visual component on the designed form: its palette
// picture (or a plain box) with its name below, placed at the component's
// design position, so the designer selects and moves it like a control. The
// host owns it (the form never streams it); it goes with its component.

#include "vcl/CustomControl.h"

namespace fdide {

class TComponentIcon : public vcl::TCustomControl {
public:
    TComponentIcon(vcl::TComponent* AOwner, vcl::TComponent* Component);

    vcl::TComponent* Component() const { return FComponent; }
    // Writes the icon's place into the component's design position.
    void StorePosition();

protected:
    void Paint() override;
    void Notification(vcl::TComponent* AComponent, vcl::TOperation Operation) override;

private:
    vcl::TComponent* FComponent;
};

} // namespace fdide

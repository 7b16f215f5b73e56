#pragma once
// How the designer writes the form or one control as a binary form stream:
// form streams, the clipboard and the undo history all go through here, so
// what is written never depends on the selection (the grab handles, windowed
// children of the current control's parent, are put last in its tab order
// first: see TGrabHandles::KeepLastInTabOrder).

#include "rtl/Streams.h"

namespace vcl {
class TControl;
class TCustomForm;
} // namespace vcl

namespace fd {
class TCustomFormDesigner;
}

namespace fd::detail {

// The whole form as one root component, Binary at its start afterwards.
void WriteFormBinary(const TCustomFormDesigner& Designer, vcl::TCustomForm* Form,
                     vcl::TMemoryStream& Binary);
// Control (with what the form owns inside it) as one object with the form as
// its root, so its handlers are named as the form's; Binary at its start.
void WriteControlBinary(const TCustomFormDesigner& Designer, vcl::TCustomForm* Form,
                        vcl::TControl* Control, vcl::TMemoryStream& Binary);

} // namespace fd::detail

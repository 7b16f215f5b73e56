// The designer's one way of writing the form and its controls.

#include "designer/FDWriting.h"

#include "classes/Writer.h"
#include "designer/FDGrabHandles.h"
#include "designer/FDMain.h"
#include "vcl/Forms.h"

namespace fd::detail {

using namespace vcl;

namespace {

constexpr int WriterBufferSize = 2048;

// Although the designer is passed as const, this changes the live form's tab order; with no grab
// handles it does nothing.
void HandlesLastInTabOrder(const TCustomFormDesigner& Designer) {
    if (TGrabHandles* Handles = Designer.GrabHandles()) Handles->KeepLastInTabOrder();
}

} // namespace

void WriteFormBinary(const TCustomFormDesigner& Designer, TCustomForm* Form,
                     TMemoryStream& Binary) {
    HandlesLastInTabOrder(Designer);
    {
        // The inner block flushes and destroys the writer before the stream is rewound, so no
        // buffered bytes can land over the start.
        TWriter Writer(Binary, WriterBufferSize);
        Writer.WriteRootComponent(Form);
        Writer.FlushBuffer();
    }
    Binary.SetPosition(0);
}

void WriteControlBinary(const TCustomFormDesigner& Designer, TCustomForm* Form, TControl* Control,
                        TMemoryStream& Binary) {
    HandlesLastInTabOrder(Designer);
    {
        TWriter Writer(Binary, WriterBufferSize);
        // WriteRootComponent sets the root and writes the signature itself; for a single control
        // both must come before WriteComponent.
        Writer.SetRoot(Form);
        Writer.WriteSignature();
        Writer.WriteComponent(Control);
        Writer.FlushBuffer();
    }
    Binary.SetPosition(0);
}

} // namespace fd::detail

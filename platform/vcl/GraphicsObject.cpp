#include "vcl/GraphicsObject.h"

#include "vcl/Graphics.h"

namespace vcl {

namespace {
// Whoever links the graphics finds their classes and identifier maps registered.
const bool Registered = (RegisterGraphicsClasses(), true);
} // namespace

void TGraphicsObject::Changed(bool HandleChanged) {
    if (HandleChanged) FreeHandle();
    if (FOnChange) FOnChange(this);
}

} // namespace vcl

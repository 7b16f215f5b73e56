#include "classes/ClassRegistry.h"
#include "vcl/Graphics.h"

namespace vcl {

// Registering a class again does nothing, so this runs in full every time:
// InitApplication restores what a program unregistered.
void RegisterGraphicsClasses() {
    (void)TypeInfoColor();
    (void)TypeInfoFontCharset();
    (void)TypeInfoCursor();
    RegisterClasses({TFont::StaticClass(), TPen::StaticClass(), TBrush::StaticClass(),
                     TBitmap::StaticClass(), TPicture::StaticClass()});
}

} // namespace vcl

#include "classes/ClassRegistry.h"
#include "vcl/Graphics.h"

namespace vcl {

void RegisterGraphicsClasses() {
    static const bool Done = [] {
        (void)TypeInfoColor();
        (void)TypeInfoFontCharset();
        (void)TypeInfoCursor();
        RegisterClasses({TFont::StaticClass(), TPen::StaticClass(), TBrush::StaticClass(),
                         TBitmap::StaticClass(), TPicture::StaticClass()});
        return true;
    }();
    (void)Done;
}

} // namespace vcl

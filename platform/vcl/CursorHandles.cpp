/*
 * Turns a cursor number into a system handle through its shape.
 */
#include "vcl/Cursors.h"

#include "win/Input.h"

namespace vcl {

win::HCURSOR CursorHandle(TCursor Cursor) {
    const int Shape = CursorShapeId(Cursor);
    return Shape != 0 ? win::LoadCursor(nullptr, Shape) : win::HCURSOR();
}

} // namespace vcl

/*
 * Translates cursor numbers in two directions: to and from their identifiers through CursorMap,
 * and to the window system's standard shapes through a switch. The same map serves the direct
 * conversions and the run-time type, so streamed properties and callers agree on the names.
 */
#include "vcl/Cursors.h"

#include "classes/IdentMaps.h"
#include "win/Input.h"

namespace vcl {

namespace {

// crSizeAll comes before crSize so that -22 is written as crSizeAll.
constexpr TIdentMapEntry CursorMap[] = {
    {crDefault, "crDefault"},
    {crArrow, "crArrow"},
    {crCross, "crCross"},
    {crIBeam, "crIBeam"},
    {crSizeNESW, "crSizeNESW"},
    {crSizeNS, "crSizeNS"},
    {crSizeNWSE, "crSizeNWSE"},
    {crSizeWE, "crSizeWE"},
    {crUpArrow, "crUpArrow"},
    {crHourGlass, "crHourGlass"},
    {crDrag, "crDrag"},
    {crNoDrop, "crNoDrop"},
    {crHSplit, "crHSplit"},
    {crVSplit, "crVSplit"},
    {crMultiDrag, "crMultiDrag"},
    {crSQLWait, "crSQLWait"},
    {crNo, "crNo"},
    {crAppStart, "crAppStart"},
    {crHelp, "crHelp"},
    {crHandPoint, "crHandPoint"},
    {crSizeAll, "crSizeAll"},
    {crNone, "crNone"},
    {crSize, "crSize"},
};

} // namespace

bool CursorToIdent(std::int32_t Cursor, std::string& Ident) {
    return IntToIdent(Cursor, Ident, CursorMap);
}

bool IdentToCursor(std::string_view Ident, std::int32_t& Cursor) {
    return IdentToInt(Ident, Cursor, CursorMap);
}

const TTypeInfo* TypeInfoCursor() {
    // Both statics are initialized once, in this order, because the registration takes the address
    // of Info. Later calls return the same pointer.
    static const TTypeInfo Info = TTypeInfo::Ordinal(tkInteger, "TCursor", otSWord, -32768, 32767);
    static const bool Registered = (RegisterIntegerConsts(&Info, CursorMap), true);
    (void)Registered;
    return &Info;
}

int CursorShapeId(TCursor Cursor) {
    switch (Cursor) {
    case crNone:
        // Zero is no shape at all, and CursorHandle turns it into a null handle instead of loading
        // a cursor.
        return 0;
    case crCross:
        return win::IDC_CROSS;
    case crIBeam:
        return win::IDC_IBEAM;
    case crSizeNESW:
        return win::IDC_SIZENESW;
    // Several cursors share a shape: crVSplit shows the north-south arrows and crHSplit the
    // west-east ones.
    case crSizeNS:
    case crVSplit:
        return win::IDC_SIZENS;
    case crSizeNWSE:
        return win::IDC_SIZENWSE;
    case crSizeWE:
    case crHSplit:
        return win::IDC_SIZEWE;
    case crUpArrow:
        return win::IDC_UPARROW;
    case crHourGlass:
    case crSQLWait:
        return win::IDC_WAIT;
    case crNoDrop:
    case crNo:
        return win::IDC_NO;
    case crAppStart:
        return win::IDC_APPSTARTING;
    case crHelp:
        return win::IDC_HELP;
    case crHandPoint:
        return win::IDC_HAND;
    // This also covers crSize, which has the same value; a case of its own would be a duplicate
    // and not compile.
    case crSizeAll:
        return win::IDC_SIZEALL;
    default:
        return win::IDC_ARROW;
    }
}

} // namespace vcl

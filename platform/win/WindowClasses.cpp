// Window classes: registration, lookup and the class slots.

#include <strings.h>

#include "win/Window.h"
#include "win/detail/Internals.h"

namespace win {

using namespace detail;

namespace detail {

// Returns a borrowed pointer, with null for a null name or no match. The comparison ignores case,
// so "Edit" and "EDIT" are one class. Registration, unregistration, GetClassInfo and
// CreateWindowEx all resolve names here.
TWndClass* FindClass(const char* Name) {
    if (!Name) return nullptr;
    for (auto& C : Sys().Classes)
        if (strcasecmp(C->Name.c_str(), Name) == 0) return C.get();
    return nullptr;
}

} // namespace detail

ATOM RegisterClass(const WNDCLASS& Class) {
    // A name already present in any letter case is refused, which keeps FindClass unambiguous.
    // Nothing has been changed when 0 is returned.
    if (!Class.lpszClassName || !*Class.lpszClassName || !Class.lpfnWndProc ||
        FindClass(Class.lpszClassName) || Class.cbWndExtra < 0)
        return 0;
    // Each class has its own heap allocation, so the TWndClass pointers kept by windows stay valid
    // while the list grows or shrinks.
    auto C = std::make_unique<TWndClass>();
    C->Name = Class.lpszClassName;
    C->Atom = Sys().NextAtom++;
    C->Style = Class.style;
    C->Proc = Class.lpfnWndProc;
    C->Cursor = Class.hCursor;
    C->Background = Class.hbrBackground;
    C->WndExtra = Class.cbWndExtra;
    // Read before the move below, which leaves C null.
    ATOM Atom = C->Atom;
    Sys().Classes.push_back(std::move(C));
    return Atom;
}

bool UnregisterClass(const char* ClassName, HINSTANCE) {
    TWndClass* C = FindClass(ClassName);
    // Windows point straight at their class record, so it can go only once WindowCount has dropped
    // to zero.
    if (!C || C->WindowCount > 0) return false;
    auto& List = Sys().Classes;
    for (auto It = List.begin(); It != List.end(); ++It)
        if (It->get() == C) {
            List.erase(It);
            break;
        }
    return true;
}

bool GetClassInfo(HINSTANCE, const char* ClassName, WNDCLASS& Out) {
    TWndClass* C = FindClass(ClassName);
    if (!C) return false;
    Out = WNDCLASS{};
    Out.style = C->Style;
    Out.lpfnWndProc = C->Proc;
    Out.cbWndExtra = C->WndExtra;
    Out.hCursor = C->Cursor;
    Out.hbrBackground = C->Background;
    // Points into the class record, so it is valid only while the class stays registered.
    Out.lpszClassName = C->Name.c_str();
    return true;
}

std::string GetClassName(HWND Wnd) {
    TWnd* W = Find(Wnd);
    return W && W->Class ? W->Class->Name : std::string();
}

LONG_PTR GetClassLongPtr(HWND Wnd, int Index) {
    TWnd* W = Find(Wnd);
    if (!W || !W->Class) return 0;
    switch (Index) {
    case GCLP_HBRBACKGROUND:
        return W->Class->Background;
    case GCLP_HCURSOR:
        return W->Class->Cursor.Value;
    case GCLP_WNDPROC:
        return reinterpret_cast<LONG_PTR>(W->Class->Proc);
    case GCL_STYLE:
        return W->Class->Style;
    default:
        return 0;
    }
}

LONG_PTR SetClassLongPtr(HWND Wnd, int Index, LONG_PTR Value) {
    TWnd* W = Find(Wnd);
    if (!W || !W->Class) return 0;
    // Read first, because the previous value is what a successful call returns.
    LONG_PTR Old = GetClassLongPtr(Wnd, Index);
    switch (Index) {
    case GCLP_HBRBACKGROUND:
        W->Class->Background = static_cast<std::uint32_t>(Value);
        break;
    case GCLP_HCURSOR:
        W->Class->Cursor = HCURSOR(static_cast<std::uint32_t>(Value));
        break;
    case GCLP_WNDPROC:
        // A null procedure is refused and the class keeps its current one.
        if (!Value) return 0;
        // MakeRecord copies the procedure into each window, so this reaches only windows created
        // later.
        W->Class->Proc = reinterpret_cast<WNDPROC>(Value);
        break;
    case GCL_STYLE:
        W->Class->Style = static_cast<UINT>(Value);
        break;
    default:
        return 0;
    }
    return Old;
}

} // namespace win

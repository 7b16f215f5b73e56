/*
 * Keeps the shared cursor, the table of custom cursors, and the list of forms with the active form
 * and control. TCustomForm, a friend, has access to the private form bookkeeping, which stores
 * plain pointers; RemoveForm clears those that lead to the departing form. A cursor number passes
 * through Cursors, where a custom handle wins over the built-in one, before SetCursor shows it.
 */
#include "vcl/Screen.h"

#include <algorithm>

#include "vcl/Forms.h"
#include "win/Backend.h"
#include "win/Input.h"
#include "win/Messages.h"
#include "win/Queue.h"
#include "win/WindowPos.h"

namespace vcl {

TScreen* Screen = nullptr;

TScreen::TScreen(TComponent* AOwner) : TComponent(AOwner) {}

TScreen::~TScreen() = default;

void TScreen::SetCursor(TCursor Value) {
    if (FCursor == Value) return;
    FCursor = Value;
    if (Value != crDefault) {
        win::SetCursor(Cursors(Value));
        return;
    }
    // Back to the cursors of the windows: ask the one under the mouse.
    win::POINT P;
    win::GetCursorPos(P);
    // A window picks its cursor when it gets WM_SETCURSOR. Sending one as if the mouse had moved
    // in the client area brings that cursor back now, not at the next real mouse move.
    if (win::HWND Wnd = win::WindowFromPoint(P); Wnd && Wnd != win::GetDesktopWindow())
        win::SendMessage(Wnd, win::WM_SETCURSOR, Wnd.Value,
                         win::MAKELPARAM(int(win::HTCLIENT), int(win::WM_MOUSEMOVE)));
}

win::HCURSOR TScreen::Cursors(TCursor Index) const {
    if (auto It = FCustomCursors.find(Index); It != FCustomCursors.end()) return It->second;
    return CursorHandle(Index);
}

// A null handle removes the custom entry, so the number falls back to CursorHandle.
void TScreen::SetCursors(TCursor Index, win::HCURSOR Handle) {
    if (Handle)
        FCustomCursors[Index] = Handle;
    else
        FCustomCursors.erase(Index);
}

TCustomForm* TScreen::Forms(int Index) const {
    if (Index < 0 || Index >= FormCount())
        throw EListError("List index out of bounds (" + std::to_string(Index) + ")");
    return FForms[std::size_t(Index)];
}

int TScreen::Width() const {
    return win::CurrentBackend().ScreenSize().cx;
}

int TScreen::Height() const {
    return win::CurrentBackend().ScreenSize().cy;
}

void TScreen::AddForm(TCustomForm* Form) {
    FForms.push_back(Form);
}

void TScreen::RemoveForm(TCustomForm* Form) {
    std::erase(FForms, Form);
    if (FActiveForm == Form) FActiveForm = nullptr;
    if (FActiveControl != nullptr && vcl::GetParentForm(FActiveControl) == Form)
        FActiveControl = nullptr;
}

void TScreen::SetActiveForm(TCustomForm* Form) {
    FActiveForm = Form;
}

} // namespace vcl

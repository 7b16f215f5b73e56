/*
 * Passes clipboard text straight to the current window backend and keeps no copy of it, so each
 * read asks the backend again.
 */
#include "vcl/Clipbrd.h"

#include "win/Backend.h"

namespace vcl {

std::string TClipboard::AsText() const {
    return win::CurrentBackend().ClipboardText();
}

void TClipboard::SetAsText(const std::string& Value) {
    win::CurrentBackend().SetClipboardText(Value);
}

bool TClipboard::HasFormat(unsigned Format) const {
    if (Format != CF_TEXT && Format != CF_UNICODETEXT) return false;
    // Both text formats give the same answer, and empty text counts as no data.
    return !AsText().empty();
}

void TClipboard::Clear() {
    SetAsText(std::string());
}

TClipboard* Clipboard() {
    static TClipboard Instance;
    return &Instance;
}

} // namespace vcl

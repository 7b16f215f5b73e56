/*
 * Passes each clipboard call to the current backend and keeps no copy, so availability is judged
 * by fetching the text.
 */
#include "win/Clipboard.h"

#include "win/Backend.h"

namespace win {

std::string GetClipboardText() {
    return CurrentBackend().ClipboardText();
}

bool SetClipboardText(const std::string& Text) {
    CurrentBackend().SetClipboardText(Text);
    return true;
}

bool IsClipboardTextAvailable() {
    return !CurrentBackend().ClipboardText().empty();
}

} // namespace win

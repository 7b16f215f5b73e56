#pragma once
// The clipboard's text, kept by the backend (the system clipboard with SDL, memory headless).

#include <string>

namespace win {

// The text on the clipboard (UTF-8); empty when there is none.
std::string GetClipboardText();
// Replaces the clipboard's content by Text.
bool SetClipboardText(const std::string& Text);
bool IsClipboardTextAvailable();

} // namespace win

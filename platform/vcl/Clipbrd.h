#pragma once
// TClipboard: the clipboard's text (global Clipboard()), backed by the
// backend's clipboard (the headless backend keeps it in memory, SDL2 uses the
// system's).

#include <string>

#include "classes/Persistent.h"

namespace vcl {

// Clipboard formats; only text is kept.
inline constexpr unsigned CF_TEXT = 1;
inline constexpr unsigned CF_UNICODETEXT = 13;

class TClipboard : public TPersistent {
    FD_CLASS(TClipboard, TPersistent)
public:
    // The text on the clipboard; empty when it holds none.
    std::string AsText() const;
    // Replaces the clipboard's contents with Value.
    void SetAsText(const std::string& Value);
    // Whether the clipboard holds data of Format (text: non-empty text).
    bool HasFormat(unsigned Format) const;
    void Clear();
    // Grouping calls, as the class library's; the clipboard has no state to lock.
    void Open() { ++FOpenCount; }
    void Close() {
        if (FOpenCount > 0) --FOpenCount;
    }

private:
    int FOpenCount = 0;
};

// The application's clipboard object.
TClipboard* Clipboard();

} // namespace vcl

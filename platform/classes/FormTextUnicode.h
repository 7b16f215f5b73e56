#pragma once
// UTF-8 and UTF-16 at the edges of the form formats: narrow strings are UTF-8
// bytes, wide strings in binary streams and #n codes in text are UTF-16 code
// units.

#include <string>
#include <string_view>

namespace vcl {

// Decodes UTF-8 into UTF-16 code units appended to Out; false (Out unchanged)
// when Text is not valid UTF-8 (overlong forms, surrogates, beyond U+10FFFF).
bool Utf8ToUtf16(std::string_view Text, std::u16string& Out);

// Like Utf8ToUtf16, but a byte sequence that is not UTF-8 counts as Latin-1,
// so every byte string has a meaning.
void BytesToUtf16(std::string_view Text, std::u16string& Out);

// Encodes UTF-16 as UTF-8 appended to Out; an unpaired surrogate becomes U+FFFD.
void Utf16ToUtf8(std::u16string_view Text, std::string& Out);

} // namespace vcl

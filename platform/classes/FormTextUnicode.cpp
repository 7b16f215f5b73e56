/*
 * Converts between UTF-8 bytes and UTF-16 code units, adding to the end of the caller's string.
 * The decoder is strict and takes back its output on bad input, which lets the tolerant variant
 * try it first and then widen the same bytes one by one. The encoder has no failure result, since
 * it replaces what has no UTF-8 form.
 */
#include "classes/FormTextUnicode.h"

#include <cstdint>

namespace vcl {

namespace {

void AppendCodePoint(char32_t C, std::u16string& Out) {
    if (C < 0x10000) {
        Out.push_back(static_cast<char16_t>(C));
    } else {
        // The offset leaves 20 bits, split ten and ten: U+1F600 becomes 0xF600, then 0xD83D and
        // 0xDE00.
        C -= 0x10000;
        Out.push_back(static_cast<char16_t>(0xD800 + (C >> 10)));
        Out.push_back(static_cast<char16_t>(0xDC00 + (C & 0x3FF)));
    }
}

} // namespace

bool Utf8ToUtf16(std::string_view Text, std::u16string& Out) {
    const std::size_t Start = Out.size();
    const auto* P = reinterpret_cast<const std::uint8_t*>(Text.data());
    const auto* End = P + Text.size();
    while (P < End) {
        const std::uint8_t B = *P;
        if (B < 0x80) {
            Out.push_back(B);
            ++P;
            continue;
        }
        int Extra;
        char32_t C, Min;
        if ((B & 0xE0) == 0xC0) {
            Extra = 1, C = B & 0x1F, Min = 0x80;
        } else if ((B & 0xF0) == 0xE0) {
            Extra = 2, C = B & 0x0F, Min = 0x800;
        } else if ((B & 0xF8) == 0xF0) {
            Extra = 3, C = B & 0x07, Min = 0x10000;
        } else {
            Out.resize(Start);
            return false;
        }
        // Extra bytes must follow the lead byte; a sequence cut short fails here, before P[I]
        // could reach End.
        if (End - P <= Extra) {
            Out.resize(Start);
            return false;
        }
        for (int I = 1; I <= Extra; ++I) {
            if ((P[I] & 0xC0) != 0x80) {
                Out.resize(Start);
                return false;
            }
            C = (C << 6) | (P[I] & 0x3F);
        }
        // Min catches overlong forms: C0 AF decodes to 0x2F, below the 0x80 that two bytes must
        // reach.
        if (C < Min || C > 0x10FFFF || (C >= 0xD800 && C <= 0xDFFF)) {
            Out.resize(Start);
            return false;
        }
        AppendCodePoint(C, Out);
        P += Extra + 1;
    }
    return true;
}

void BytesToUtf16(std::string_view Text, std::u16string& Out) {
    // Relies on a failed attempt restoring Out; otherwise the decoded prefix would appear twice.
    if (Utf8ToUtf16(Text, Out)) return;
    for (char C : Text)
        Out.push_back(static_cast<std::uint8_t>(C));
}

void Utf16ToUtf8(std::u16string_view Text, std::string& Out) {
    for (std::size_t I = 0; I < Text.size(); ++I) {
        char32_t C = Text[I];
        if (C >= 0xD800 && C <= 0xDBFF && I + 1 < Text.size() && Text[I + 1] >= 0xDC00 &&
            Text[I + 1] <= 0xDFFF) {
            C = 0x10000 + ((C - 0xD800) << 10) + (Text[I + 1] - 0xDC00);
            ++I;
        } else if (C >= 0xD800 && C <= 0xDFFF) {
            C = 0xFFFD;
        }
        if (C < 0x80) {
            Out.push_back(static_cast<char>(C));
        } else if (C < 0x800) {
            Out.push_back(static_cast<char>(0xC0 | (C >> 6)));
            Out.push_back(static_cast<char>(0x80 | (C & 0x3F)));
        } else if (C < 0x10000) {
            Out.push_back(static_cast<char>(0xE0 | (C >> 12)));
            Out.push_back(static_cast<char>(0x80 | ((C >> 6) & 0x3F)));
            Out.push_back(static_cast<char>(0x80 | (C & 0x3F)));
        } else {
            Out.push_back(static_cast<char>(0xF0 | (C >> 18)));
            Out.push_back(static_cast<char>(0x80 | ((C >> 12) & 0x3F)));
            Out.push_back(static_cast<char>(0x80 | ((C >> 6) & 0x3F)));
            Out.push_back(static_cast<char>(0x80 | (C & 0x3F)));
        }
    }
}

} // namespace vcl

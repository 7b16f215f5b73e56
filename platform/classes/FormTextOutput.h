#pragma once
// TTextOut: appends to a string through a raw pointer, for the text writer,
// which appends millions of small pieces.

#include "classes/FormTextConvert.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace vcl {

// Appends to a string through a raw pointer: the string is grown in large
// steps and cut to the written length by Finish (or the destructor). Given
// Chunks, it hands the string's bytes over whenever they reach
// OutputChunkSize and goes on in the (emptied) string.
class TTextOut {
public:
    explicit TTextOut(std::string& Text, TOutputChunks* Chunks = nullptr)
        : FText(Text), FChunks(Chunks), FStart(Text.size()) {
        Grow(0);
    }
    ~TTextOut() { Finish(); }
    TTextOut(const TTextOut&) = delete;
    TTextOut& operator=(const TTextOut&) = delete;

    void Finish() {
        if (FText.size() != Used()) FText.resize(Used());
    }
    void push_back(char C) {
        if (FPos == FEnd) Grow(1);
        *FPos++ = C;
    }
    void append(const char* Begin, const char* End) {
        Put(Begin, static_cast<std::size_t>(End - Begin));
    }
    void append(std::size_t Count, char C) {
        if (static_cast<std::size_t>(FEnd - FPos) < Count + 8) Grow(Count + 8);
        // Indents are short: fixed eight-byte stores beat a call of memset.
        std::uint64_t Word;
        std::memset(&Word, C, 8);
        for (char* P = FPos; P < FPos + Count; P += 8)
            std::memcpy(P, &Word, 8);
        FPos += Count;
    }
    TTextOut& operator+=(std::string_view Text) {
        Put(Text.data(), Text.size());
        return *this;
    }

private:
    std::size_t Used() const { return static_cast<std::size_t>(FPos - FText.data()); }
    void Put(const char* Data, std::size_t Count) {
        if (static_cast<std::size_t>(FEnd - FPos) < Count) Grow(Count);
        std::memcpy(FPos, Data, Count);
        FPos += Count;
    }
    void Grow(std::size_t Count) {
        // Cut to what is written, hand a full piece over, then grow.
        FText.resize(FPos ? Used() : FStart);
        HandOverIfFull(FChunks, FText);
        const std::size_t Written = FText.size();
        // Steps of up to 1 MB: resizing zero-fills, so every byte beyond the
        // final length is wasted work (the caller reserves the capacity).
        const std::size_t Step = Written < 4096         ? 4096
                                 : Written > (1u << 20) ? (1u << 20)
                                                        : Written;
        FText.resize(Written + Count + Step);
        FPos = FText.data() + Written;
        FEnd = FText.data() + FText.size();
    }

    std::string& FText;
    TOutputChunks* FChunks;
    std::size_t FStart;
    char* FPos = nullptr;
    char* FEnd = nullptr;
};

} // namespace vcl

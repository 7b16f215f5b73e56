#pragma once
// The value encoding of binary form streams: value tags, and a bounds-checked
// reader and a growing writer over plain bytes. The text conversions use them
// now; the filer's TReader and TWriter are meant to use them as well.
//
// Every read checks what is left before it touches or allocates anything, so
// a truncated or hostile stream raises EBinaryReadError (an EReadError) with
// the offset and what was being read, never reads past the end.

#include "rtl/Exceptions.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace vcl {

// The value tags, with the class library's names and numbers.
enum class TValueType : std::uint8_t {
    vaNull,
    vaList,
    vaInt8,
    vaInt16,
    vaInt32,
    vaExtended,
    vaString,
    vaIdent,
    vaFalse,
    vaTrue,
    vaBinary,
    vaSet,
    vaLString,
    vaNil,
    vaCollection,
    vaSingle,
    vaCurrency,
    vaDate,
    vaWString,
    vaInt64,
    vaUTF8String,
    vaUString
};
using enum TValueType;

inline constexpr std::uint8_t LastValueType = static_cast<std::uint8_t>(vaUString);

// The signature that opens a binary form stream.
inline constexpr char FilerSignature[4] = {'T', 'P', 'F', '0'};

// Prefix flags of a component: the prefix byte is 0xF0 | flags.
inline constexpr std::uint8_t ffInherited = 0x01;
inline constexpr std::uint8_t ffChildPos = 0x02;
inline constexpr std::uint8_t ffInline = 0x04;

// Size of an 80-bit extended float in a stream.
inline constexpr std::size_t ExtendedSize = 10;

// A read error that knows where in the stream it happened.
class EBinaryReadError : public EReadError {
public:
    EBinaryReadError(const std::string& Message, std::int64_t Offset)
        : EReadError(Message + " at offset " + std::to_string(Offset)), FErrorText(Message),
          FOffset(Offset) {}

    // The message without the position.
    const std::string& ErrorText() const { return FErrorText; }
    // Offset from the start of the stream.
    std::int64_t Offset() const { return FOffset; }

private:
    std::string FErrorText;
    std::int64_t FOffset;
};

// Reads values from [Data, Data + Size). BaseOffset is the stream position of
// Data, so errors name positions in the whole stream.
class TBinaryReader {
public:
    TBinaryReader(const std::uint8_t* Data, std::size_t Size, std::int64_t BaseOffset = 0)
        : FBegin(Data), FPos(Data), FEnd(Data + Size), FBaseOffset(BaseOffset) {}

    std::size_t Consumed() const { return static_cast<std::size_t>(FPos - FBegin); }
    std::size_t Remaining() const { return static_cast<std::size_t>(FEnd - FPos); }
    bool AtEnd() const { return FPos == FEnd; }
    std::int64_t Offset() const { return FBaseOffset + static_cast<std::int64_t>(Consumed()); }

    // Raises EBinaryReadError at the current offset.
    [[noreturn]] void Error(const std::string& Message) const;
    [[noreturn]] void ErrorAt(const std::string& Message, std::int64_t Offset) const;

    // Raises "Stream read error (WHAT)" unless Count bytes are left.
    void Need(std::size_t Count, const char* What) const {
        if (Count > Remaining()) Truncated(What);
    }

    std::uint8_t PeekByte(const char* What) const {
        Need(1, What);
        return *FPos;
    }
    std::uint8_t ReadByte(const char* What) {
        Need(1, What);
        return *FPos++;
    }
    const std::uint8_t* ReadBytes(std::size_t Count, const char* What) {
        Need(Count, What);
        const std::uint8_t* P = FPos;
        FPos += Count;
        return P;
    }
    template <class T> T ReadLE(const char* What) {
        Need(sizeof(T), What);
        std::uint64_t Value = 0;
        for (std::size_t I = 0; I < sizeof(T); ++I)
            Value |= static_cast<std::uint64_t>(FPos[I]) << (8 * I);
        FPos += sizeof(T);
        return static_cast<T>(Value);
    }

    // The signature TPF0; raises "Invalid stream format" otherwise.
    void ReadSignature();
    bool AtSignature() const {
        return Remaining() >= 4 && std::memcmp(FPos, FilerSignature, 4) == 0;
    }

    // A tag; raises "Invalid property value" for numbers beyond the known tags.
    TValueType ReadValueType(const char* What = "value type");
    TValueType PeekValueType(const char* What = "value type") const;
    // True (and consumes the 0) at the end of a list.
    bool EndOfList() {
        if (PeekByte("list") != 0) return false;
        ++FPos;
        return true;
    }

    // A length byte and that many bytes, as a view into the data.
    std::string_view ReadShortString(const char* What);
    // A 32-bit length and that many bytes.
    std::string_view ReadLongString(const char* What);
    // The integer that follows an integer tag (vaInt8/16/32/64); raises for other tags.
    std::int64_t ReadIntegerOf(TValueType Tag);
    // A tag and the integer after it.
    std::int64_t ReadInteger(const char* What);
    // A wide string (vaWString, vaUString): a 32-bit count of UTF-16 code units.
    std::u16string ReadWideChars();

private:
    [[noreturn]] void Truncated(const char* What) const;

    const std::uint8_t* FBegin;
    const std::uint8_t* FPos;
    const std::uint8_t* FEnd;
    std::int64_t FBaseOffset;
};

// Appends values to a byte buffer.
class TBinaryWriter {
public:
    explicit TBinaryWriter(std::string& Buffer) : FBuffer(Buffer) {}

    std::string& Buffer() { return FBuffer; }

    void WriteByte(std::uint8_t Value) { FBuffer.push_back(static_cast<char>(Value)); }
    void WriteBytes(const void* Data, std::size_t Count) {
        FBuffer.append(static_cast<const char*>(Data), Count);
    }
    template <class T> void WriteLE(T Value) {
        char Bytes[sizeof(T)];
        for (std::size_t I = 0; I < sizeof(T); ++I)
            Bytes[I] = static_cast<char>(static_cast<std::uint64_t>(Value) >> (8 * I));
        FBuffer.append(Bytes, sizeof(T));
    }
    void WriteValueType(TValueType Tag) { WriteByte(static_cast<std::uint8_t>(Tag)); }
    void WriteSignature() { WriteBytes(FilerSignature, 4); }
    void WriteListEnd() { WriteByte(0); }

    // A length byte and the bytes; raises EWriteError beyond 255 bytes.
    void WriteShortString(std::string_view Value) {
        if (Value.size() > 255) ShortStringTooLong(Value);
        FBuffer.push_back(static_cast<char>(Value.size()));
        FBuffer.append(Value.data(), Value.size());
    }
    // The smallest integer tag that holds Value, and the value.
    void WriteInteger(std::int64_t Value) {
        if (Value >= INT8_MIN && Value <= INT8_MAX) {
            const char Bytes[2] = {static_cast<char>(vaInt8), static_cast<char>(Value)};
            FBuffer.append(Bytes, 2);
        } else {
            WriteWiderInteger(Value);
        }
    }
    // vaString up to 255 bytes, vaLString beyond.
    void WriteNarrowString(std::string_view Value);
    // vaWString with UTF-16 code units.
    void WriteWideString(std::u16string_view Value);
    // vaExtended with the 80-bit value.
    void WriteExtended(long double Value);
    void WriteIdent(std::string_view Value);

private:
    [[noreturn]] static void ShortStringTooLong(std::string_view Value);
    void WriteWiderInteger(std::int64_t Value);

    std::string& FBuffer;
};

// Conversions between the 10-byte x87 extended layout and long double, exact
// wherever long double holds the value (always on x86-64).
long double ExtendedToLongDouble(const std::uint8_t* Bytes);
void LongDoubleToExtended(long double Value, std::uint8_t* Bytes);

} // namespace vcl

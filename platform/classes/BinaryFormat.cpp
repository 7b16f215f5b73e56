/*
 * Decodes and encodes the tagged values of a binary form stream. On the reading side a tag is
 * taken first and the payload after it, with failures going through Error or ErrorAt so that they
 * carry a stream offset. The writing side picks the narrowest tag for a length or integer, then
 * appends tag, count and payload to the caller's buffer. The two free functions at the end convert
 * 80-bit floats by arithmetic, so the result does not depend on how the host lays out long double.
 */
#include "classes/BinaryFormat.h"

#include <cmath>
#include <limits>

namespace vcl {

void TBinaryReader::Error(const std::string& Message) const {
    throw EBinaryReadError(Message, Offset());
}

void TBinaryReader::ErrorAt(const std::string& Message, std::int64_t At) const {
    throw EBinaryReadError(Message, At);
}

// Need calls this before the position moves, so the offset is where the missing item should have
// begun.
void TBinaryReader::Truncated(const char* What) const {
    Error(std::string("Stream read error (truncated ") + What + ")");
}

void TBinaryReader::ReadSignature() {
    if (!AtSignature()) Error("Invalid stream format (no TPF0 signature)");
    FPos += 4;
}

// The position stays on the tag, so an unknown one is reported at its own offset. Without the
// range check the cast would yield a TValueType that no switch expects.
TValueType TBinaryReader::PeekValueType(const char* What) const {
    const std::uint8_t Tag = PeekByte(What);
    if (Tag > LastValueType)
        Error("Invalid property value (unknown value type " + std::to_string(Tag) + ")");
    return static_cast<TValueType>(Tag);
}

TValueType TBinaryReader::ReadValueType(const char* What) {
    const TValueType Tag = PeekValueType(What);
    ++FPos;
    return Tag;
}

// The view points into the reader's data and is valid just as long as that data. Zero length gives
// an empty view.
std::string_view TBinaryReader::ReadShortString(const char* What) {
    const std::size_t Length = ReadByte(What);
    const std::uint8_t* P = ReadBytes(Length, What);
    return {reinterpret_cast<const char*>(P), Length};
}

std::string_view TBinaryReader::ReadLongString(const char* What) {
    const std::size_t Length = ReadLE<std::uint32_t>(What);
    const std::uint8_t* P = ReadBytes(Length, What);
    return {reinterpret_cast<const char*>(P), Length};
}

// The tag must have been consumed just before the call: the error steps back one byte to name the
// tag's offset. The signed ReadLE types extend the sign, so the byte FF after vaInt8 gives -1.
std::int64_t TBinaryReader::ReadIntegerOf(TValueType Tag) {
    switch (Tag) {
    case vaInt8:
        return ReadLE<std::int8_t>("integer");
    case vaInt16:
        return ReadLE<std::int16_t>("integer");
    case vaInt32:
        return ReadLE<std::int32_t>("integer");
    case vaInt64:
        return ReadLE<std::int64_t>("integer");
    default:
        ErrorAt("Invalid property value (integer expected)", Offset() - 1);
    }
}

std::int64_t TBinaryReader::ReadInteger(const char* What) {
    return ReadIntegerOf(ReadValueType(What));
}

std::u16string TBinaryReader::ReadWideChars() {
    // Dividing what is left avoids overflow from doubling Count. With 5 bytes left, 5 / 2 is 2, so
    // a count of 3 is refused.
    const std::uint32_t Count = ReadLE<std::uint32_t>("wide string");
    // Two bytes per code unit: check against what is left before allocating.
    if (Count > Remaining() / 2) Truncated("wide string");
    std::u16string Result(Count, u'\0');
    for (std::uint32_t I = 0; I < Count; ++I)
        Result[I] = static_cast<char16_t>(FPos[2 * I] | (FPos[2 * I + 1] << 8));
    FPos += 2 * static_cast<std::size_t>(Count);
    return Result;
}

void TBinaryWriter::ShortStringTooLong(std::string_view Value) {
    // The text is cut to 40 bytes to keep the message short.
    throw EWriteError("Identifier too long: '" + std::string(Value.substr(0, 40)) + "...'");
}

// WriteInteger has already handled the 8-bit range. 200 goes out as vaInt16 with bytes C8 00,
// while 40000 exceeds 32767 and takes vaInt32.
void TBinaryWriter::WriteWiderInteger(std::int64_t Value) {
    if (Value >= INT16_MIN && Value <= INT16_MAX) {
        WriteValueType(vaInt16);
        WriteLE(static_cast<std::int16_t>(Value));
    } else if (Value >= INT32_MIN && Value <= INT32_MAX) {
        WriteValueType(vaInt32);
        WriteLE(static_cast<std::int32_t>(Value));
    } else {
        WriteValueType(vaInt64);
        WriteLE(Value);
    }
}

void TBinaryWriter::WriteNarrowString(std::string_view Value) {
    if (Value.size() <= 255) {
        WriteValueType(vaString);
        WriteByte(static_cast<std::uint8_t>(Value.size()));
    } else {
        // Tested before the tag is written, so a refused string leaves the buffer unchanged.
        if (Value.size() > UINT32_MAX) throw EWriteError("String too long for a form stream");
        WriteValueType(vaLString);
        WriteLE(static_cast<std::uint32_t>(Value.size()));
    }
    WriteBytes(Value.data(), Value.size());
}

void TBinaryWriter::WriteWideString(std::u16string_view Value) {
    if (Value.size() > UINT32_MAX) throw EWriteError("String too long for a form stream");
    WriteValueType(vaWString);
    WriteLE(static_cast<std::uint32_t>(Value.size()));
    // Kept as an index because resize can move the storage; the pointer is taken afterwards.
    const std::size_t Start = FBuffer.size();
    FBuffer.resize(Start + 2 * Value.size());
    char* Out = FBuffer.data() + Start;
    for (char16_t C : Value) {
        *Out++ = static_cast<char>(C & 0xFF);
        *Out++ = static_cast<char>(C >> 8);
    }
}

void TBinaryWriter::WriteExtended(long double Value) {
    std::uint8_t Bytes[ExtendedSize];
    LongDoubleToExtended(Value, Bytes);
    WriteValueType(vaExtended);
    WriteBytes(Bytes, ExtendedSize);
}

void TBinaryWriter::WriteIdent(std::string_view Value) {
    WriteValueType(vaIdent);
    WriteShortString(Value);
}

// Layout: 64-bit mantissa with an explicit integer bit, then 15 bits of
// exponent (bias 16383) and the sign bit, little-endian.
long double ExtendedToLongDouble(const std::uint8_t* Bytes) {
    std::uint64_t Mantissa = 0;
    for (int I = 0; I < 8; ++I)
        Mantissa |= static_cast<std::uint64_t>(Bytes[I]) << (8 * I);
    const unsigned SignExp = Bytes[8] | (Bytes[9] << 8);
    const bool Negative = (SignExp & 0x8000) != 0;
    const int Exponent = static_cast<int>(SignExp & 0x7FFF);
    long double Value;
    if (Exponent == 0x7FFF) {
        // Infinity when only the integer bit is set, otherwise not a number.
        Value = (Mantissa << 1) == 0 ? std::numeric_limits<long double>::infinity()
                                     : std::numeric_limits<long double>::quiet_NaN();
    } else {
        // A denormal has exponent field 0 but the scale of exponent 1.
        const int Scale = (Exponent == 0 ? 1 : Exponent) - 16383 - 63;
        // The mantissa is scaled as an integer, hence the extra 63. For 1.0 it is 2^63 with
        // exponent 16383, so Scale is -63 and the product is 1.
        Value = std::ldexp(static_cast<long double>(Mantissa), Scale);
    }
    return Negative ? -Value : Value;
}

void LongDoubleToExtended(long double Value, std::uint8_t* Bytes) {
    std::uint64_t Mantissa = 0;
    // signbit also sees the sign of negative zero, which a comparison with 0 would lose.
    unsigned SignExp = std::signbit(Value) ? 0x8000 : 0;
    const long double Magnitude = std::fabs(Value);
    if (std::isnan(Value)) {
        SignExp |= 0x7FFF;
        // Any NaN is written with this one quiet pattern; its payload is dropped and its sign
        // kept.
        Mantissa = 0xC000000000000000ull;
    } else if (std::isinf(Value)) {
        SignExp |= 0x7FFF;
        Mantissa = 0x8000000000000000ull;
    } else if (Magnitude != 0) {
        int Exp2 = 0;
        const long double Fraction = std::frexp(Magnitude, &Exp2); // in [0.5, 1)
        // frexp yields a fraction below 1, while the format counts from a leading 1, hence the
        // minus 1. For 2.5 it gives 0.625 and 2, so the exponent is 16384 and the mantissa
        // A000000000000000 in hex.
        int Exponent = Exp2 - 1 + 16383;
        if (Exponent >= 0x7FFF) {
            SignExp |= 0x7FFF; // too large for the format (only with a wider long double)
            Mantissa = 0x8000000000000000ull;
        } else if (Exponent <= 0) {
            // Denormals keep exponent field 0 and are scaled from the fixed exponent 1, so the
            // smallest, 2^-16445, becomes mantissa 1.
            Mantissa = static_cast<std::uint64_t>(std::ldexp(Magnitude, 16382 + 63));
        } else {
            Mantissa = static_cast<std::uint64_t>(std::ldexp(Fraction, 64));
            SignExp |= static_cast<unsigned>(Exponent);
        }
    }
    for (int I = 0; I < 8; ++I)
        Bytes[I] = static_cast<std::uint8_t>(Mantissa >> (8 * I));
    Bytes[8] = static_cast<std::uint8_t>(SignExp & 0xFF);
    Bytes[9] = static_cast<std::uint8_t>(SignExp >> 8);
}

} // namespace vcl

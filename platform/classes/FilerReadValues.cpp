// TReader: the buffer over the stream and the values of a binary form stream.

#include "classes/Reader.h"

#include "classes/FormTextUnicode.h"
#include "classes/Identifiers.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace vcl {

namespace {

// Yields 0 for a tag that is not an integer, so callers use it both as a test of the type and as
// the count of bytes to decode.
std::size_t IntegerSize(TValueType Tag) {
    switch (Tag) {
    case vaInt8:
        return 1;
    case vaInt16:
        return 2;
    case vaInt32:
        return 4;
    case vaInt64:
        return 8;
    default:
        return 0;
    }
}

// Narrow strings are UTF-8; bytes that are not (an older stream's code page)
// are taken as Latin-1, so every string read is valid UTF-8.
std::string NarrowToUtf8(std::string Bytes) {
    std::u16string Wide;
    // The conversion serves as the validity check here: when it succeeds, Wide is dropped and the
    // bytes are returned unchanged.
    if (Utf8ToUtf16(Bytes, Wide)) return Bytes;
    BytesToUtf16(Bytes, Wide);
    std::string Text;
    Utf16ToUtf8(Wide, Text);
    return Text;
}

} // namespace

// ---- the buffer -----------------------------------------------------------

// Invariant: the stream stands at FBufStart + FEnd.
std::int64_t TReader::StreamLeft() {
    const std::int64_t Left = FStream->Size() - (FBufStart + std::int64_t(FEnd));
    // Callers cast the result to unsigned, where a negative count, from a stream now shorter than
    // what was read, would turn into a huge one.
    return Left > 0 ? Left : 0;
}

// Makes Count bytes available from FPos on, or raises. It may shift the unread bytes and resize
// FBuf, so pointers into the buffer must be taken afterwards. With FPos 10, FEnd 16 and Count 8,
// the 6 unread bytes move to the front, FBufStart grows by 10 and at least 2 bytes are read; the
// logical position stays the same.
void TReader::Need(std::size_t Count, const char* What) {
    const std::size_t Available = FEnd - FPos;
    if (Available >= Count) return;
    // Checked before anything is allocated, so a length from the stream can
    // never ask for more memory than the stream holds.
    if (std::uint64_t(Count - Available) > std::uint64_t(StreamLeft()))
        StructureError(std::string("Stream read error (truncated ") + What + ")");
    if (FPos > 0) {
        if (Available > 0) std::memmove(FBuf.data(), FBuf.data() + FPos, Available);
        FBufStart += std::int64_t(FPos);
        FEnd = Available;
        FPos = 0;
    }
    if (FBuf.size() < Count) FBuf.resize(Count);
    // A stream may deliver less than asked for, hence the loop. Each read asks for all the room
    // left in the buffer, which is how bytes beyond Count get read ahead.
    while (FEnd < Count) {
        const std::int64_t Got =
            FStream->Read(FBuf.data() + FEnd, std::int64_t(FBuf.size() - FEnd));
        if (Got <= 0) StructureError(std::string("Stream read error (truncated ") + What + ")");
        FEnd += std::size_t(Got);
    }
}

// Runs Read over the buffered bytes once Count of them are present, then advances FPos by what
// Read consumed, which may be less than Count. If Read throws, FPos stays before the value.
template <class F> auto TReader::Decode(std::size_t Count, const char* What, F&& Read) {
    Need(Count, What);
    TBinaryReader In(FBuf.data() + FPos, FEnd - FPos, Position());
    auto Result = Read(In);
    FPos += In.Consumed();
    return Result;
}

// A target inside the buffered range, its end included, only moves FPos. Otherwise the stream is
// moved and the buffer emptied, which restores the invariant with FEnd at 0.
void TReader::SetPosition(std::int64_t Value) {
    if (Value >= FBufStart && Value <= FBufStart + std::int64_t(FEnd)) {
        FPos = std::size_t(Value - FBufStart);
        return;
    }
    FStream->SetPosition(Value);
    FBufStart = FStream->Position();
    FPos = FEnd = 0;
}

void TReader::FlushBuffer() {
    // With nothing read ahead the stream already stands at the logical position, so no seek is
    // needed.
    if (FPos == FEnd) {
        FBufStart += std::int64_t(FEnd);
        FPos = FEnd = 0;
        return;
    }
    const std::int64_t Logical = Position();
    FStream->SetPosition(Logical);
    FBufStart = Logical;
    FPos = FEnd = 0;
}

bool TReader::AtEnd() {
    return FPos == FEnd && StreamLeft() == 0;
}

std::uint8_t TReader::PeekByte(const char* What) {
    Need(1, What);
    return FBuf[FPos];
}

// Skips without loading the bytes: what lies beyond the buffer is passed by seeking. The length is
// checked first, since a seek alone might not report that the stream ends too soon.
void TReader::SkipBytes(std::uint64_t Count, const char* What) {
    const std::size_t Available = FEnd - FPos;
    if (Count <= Available) {
        FPos += std::size_t(Count);
        return;
    }
    if (Count - Available > std::uint64_t(StreamLeft()))
        StructureError(std::string("Stream read error (truncated ") + What + ")");
    SetPosition(Position() + std::int64_t(Count));
}

std::string TReader::ReadShortBytes(const char* What) {
    // The length byte is only peeked, because ReadShortString reads it again; a length of 5
    // therefore needs 6 bytes.
    const std::size_t Length = PeekByte(What);
    return Decode(1 + Length, What,
                  [&](TBinaryReader& In) { return std::string(In.ReadShortString(What)); });
}

std::string TReader::ReadLongBytes(const char* What) {
    const auto Length =
        Decode(4, What, [&](TBinaryReader& In) { return In.ReadLE<std::uint32_t>(What); });
    // Steps back over the length, since ReadLongString reads it itself. The four bytes are still
    // in the buffer, as nothing has refilled it since they were decoded.
    FPos -= 4;
    return Decode(4 + std::size_t(Length), What,
                  [&](TBinaryReader& In) { return std::string(In.ReadLongString(What)); });
}

std::u16string TReader::ReadWideChars(const char* What) {
    const auto Count =
        Decode(4, What, [&](TBinaryReader& In) { return In.ReadLE<std::uint32_t>(What); });
    FPos -= 4;
    // Count is in UTF-16 units, not bytes: 5 units need 4 + 10 bytes.
    return Decode(4 + 2 * std::size_t(Count), What,
                  [](TBinaryReader& In) { return In.ReadWideChars(); });
}

void TReader::ReadBinaryData(TMemoryStream& Data) {
    if (ReadValue() != vaBinary) PropValueError();
    const auto Length =
        Decode(4, "binary", [](TBinaryReader& In) { return In.ReadLE<std::uint32_t>("binary"); });
    // Checks the whole length before copying, so a truncated block raises before anything is
    // written to Data.
    if (std::uint64_t(Length) > std::uint64_t(FEnd - FPos) + std::uint64_t(StreamLeft()))
        StructureError("Stream read error (truncated binary)");
    std::uint64_t Left = Length;
    while (Left > 0) {
        // Refills only an empty buffer and asks for no more than its size, so a large block passes
        // through in pieces and FBuf does not grow.
        if (FPos == FEnd) Need(std::min<std::uint64_t>(Left, FBuf.size()), "binary");
        // The buffer may also hold bytes of the values that follow, so a chunk must not exceed
        // Left.
        const std::size_t Chunk = std::size_t(std::min<std::uint64_t>(Left, FEnd - FPos));
        Data.WriteBuffer(FBuf.data() + FPos, std::int64_t(Chunk));
        FPos += Chunk;
        Left -= Chunk;
    }
}

void TReader::StructureError(const std::string& Message) const {
    throw EBinaryReadError(Message, Position());
}

// For a value of the wrong kind or range; unlike StructureError, the exception carries no stream
// position.
void TReader::PropValueError() {
    throw EReadError("Invalid property value");
}

// ---- values ---------------------------------------------------------------

void TReader::ReadSignature() {
    // The lambda returns a dummy 0 because Decode stores the result in a variable, which cannot be
    // void.
    Decode(4, "signature", [](TBinaryReader& In) {
        In.ReadSignature();
        return 0;
    });
}

// Leaves the tag unread, so the caller can choose a read method that consumes the tag itself.
TValueType TReader::NextValue() {
    return Decode(1, "value type", [](TBinaryReader& In) { return In.PeekValueType(); });
}

TValueType TReader::ReadValue() {
    return Decode(1, "value type", [](TBinaryReader& In) { return In.ReadValueType(); });
}

// Does not consume the terminator: the caller must still pass it, with ReadListEnd or by advancing
// FPos.
bool TReader::EndOfList() {
    return PeekByte("list") == 0;
}

void TReader::ReadListBegin() {
    if (ReadValue() != vaList) PropValueError();
}

void TReader::ReadListEnd() {
    if (ReadValue() != vaNull) PropValueError();
}

void TReader::ReadPrefix(std::uint8_t& Flags, std::int32_t& ChildPos) {
    Flags = 0;
    ChildPos = 0;
    const std::uint8_t Byte = PeekByte("component");
    // The prefix is optional. A byte whose high four bits are not all set stays unread for the
    // next read, with Flags and ChildPos at 0; 0xF1 is consumed and gives Flags 1.
    if ((Byte & 0xF0) != 0xF0) return;
    ++FPos;
    Flags = Byte & 0x0F;
    if ((Flags & ffChildPos) != 0) {
        const TValueType Tag = ReadValue();
        const std::size_t Size = IntegerSize(Tag);
        // Size 0 means the tag is no integer, and an 8-byte one is refused because ChildPos holds
        // 32 bits.
        if (Size == 0 || Size == 8)
            StructureError("Invalid stream format (child position expected)");
        ChildPos = std::int32_t(Decode(Size, "child position",
                                       [&](TBinaryReader& In) { return In.ReadIntegerOf(Tag); }));
    }
}

std::string TReader::ReadStr() {
    return ReadShortBytes("name");
}

std::int64_t TReader::ReadInt64() {
    const TValueType Tag = ReadValue();
    const std::size_t Size = IntegerSize(Tag);
    if (Size == 0) PropValueError();
    return Decode(Size, "integer", [&](TBinaryReader& In) { return In.ReadIntegerOf(Tag); });
}

// Takes an integer of any stored width but raises rather than truncate: 2147483648 is refused,
// while a small number stored in 8 bytes is accepted.
std::int32_t TReader::ReadInteger() {
    const std::int64_t Value = ReadInt64();
    if (Value < std::numeric_limits<std::int32_t>::min() ||
        Value > std::numeric_limits<std::int32_t>::max())
        PropValueError();
    return std::int32_t(Value);
}

// Accepts the dedicated tags as well as an identifier spelling the value; other identifiers raise.
bool TReader::ReadBoolean() {
    const TValueType Tag = NextValue();
    if (Tag == vaTrue || Tag == vaFalse) {
        ReadValue();
        return Tag == vaTrue;
    }
    if (Tag != vaIdent) PropValueError();
    const std::string Ident = ReadIdent();
    if (SameIdent(Ident, "True")) return true;
    if (SameIdent(Ident, "False")) return false;
    PropValueError();
}

char TReader::ReadChar() {
    const TValueType Tag = NextValue();
    if (Tag == vaString) {
        ReadValue();
        // Takes the raw byte instead of going through ReadString, which would turn a lone 0xE9
        // into two UTF-8 bytes and make the length test fail.
        const std::string Text = ReadShortBytes("char");
        if (Text.size() != 1) PropValueError();
        return Text[0];
    }
    const std::u16string Wide = ReadWideString();
    if (Wide.size() != 1 || Wide[0] > 0xFF) PropValueError();
    return static_cast<char>(Wide[0]);
}

char16_t TReader::ReadWideChar() {
    const TValueType Tag = NextValue();
    // A character may also be stored as its code, so the integer 65 gives 'A'.
    if (IntegerSize(Tag) != 0) {
        const std::int64_t Value = ReadInt64();
        if (Value < 0 || Value > 0xFFFF) PropValueError();
        return static_cast<char16_t>(Value);
    }
    const std::u16string Wide = ReadWideString();
    // A character outside the basic plane takes two UTF-16 units and is refused.
    if (Wide.size() != 1) PropValueError();
    return Wide[0];
}

long double TReader::ReadFloat() {
    const TValueType Tag = NextValue();
    // Must come before the tag is consumed, because ReadInt64 reads the tag itself.
    if (IntegerSize(Tag) != 0) return static_cast<long double>(ReadInt64());
    ReadValue();
    switch (Tag) {
    case vaExtended:
        return Decode(ExtendedSize, "float", [](TBinaryReader& In) {
            return ExtendedToLongDouble(In.ReadBytes(ExtendedSize, "float"));
        });
    case vaSingle:
        return Decode(4, "float", [](TBinaryReader& In) {
            const auto Bits = In.ReadLE<std::uint32_t>("float");
            float Value;
            // Copies the bit pattern; a cast would convert the integer's numeric value instead.
            std::memcpy(&Value, &Bits, sizeof Value);
            return static_cast<long double>(Value);
        });
    case vaDate:
        return Decode(8, "float", [](TBinaryReader& In) {
            const auto Bits = In.ReadLE<std::uint64_t>("float");
            double Value;
            std::memcpy(&Value, &Bits, sizeof Value);
            return static_cast<long double>(Value);
        });
    case vaCurrency:
        // A count of ten-thousandths.
        return Decode(8, "float", [](TBinaryReader& In) {
            // A stored 12500 becomes 1.25.
            return static_cast<long double>(In.ReadLE<std::int64_t>("float")) / 10000.0L;
        });
    default:
        PropValueError();
    }
}

float TReader::ReadSingle() {
    return static_cast<float>(ReadFloat());
}
// ReadFloat has already scaled a currency value, and here too the other number tags are accepted.
double TReader::ReadCurrency() {
    return static_cast<double>(ReadFloat());
}
double TReader::ReadDate() {
    return static_cast<double>(ReadFloat());
}

// Returns UTF-8 whichever string tag was stored. A tag of another kind raises before it is
// consumed.
std::string TReader::ReadString() {
    switch (NextValue()) {
    case vaString:
        ReadValue();
        return NarrowToUtf8(ReadShortBytes("string"));
    case vaLString:
    case vaUTF8String:
        ReadValue();
        return NarrowToUtf8(ReadLongBytes("string"));
    case vaWString:
    case vaUString: {
        ReadValue();
        std::string Text;
        Utf16ToUtf8(ReadWideChars("wide string"), Text);
        return Text;
    }
    default:
        PropValueError();
    }
}

std::u16string TReader::ReadWideString() {
    const TValueType Tag = NextValue();
    // Wide values are returned as stored, without a detour through UTF-8.
    if (Tag == vaWString || Tag == vaUString) {
        ReadValue();
        return ReadWideChars("wide string");
    }
    std::u16string Wide;
    // The conversion's result is not checked, since ReadString hands over valid UTF-8.
    Utf8ToUtf16(ReadString(), Wide);
    return Wide;
}

// Some constants have tags of their own in the stream; they are turned back into names so that
// callers handle one form.
std::string TReader::ReadIdent() {
    switch (ReadValue()) {
    case vaIdent:
        return ReadShortBytes("identifier");
    case vaFalse:
        return "False";
    case vaTrue:
        return "True";
    case vaNil:
        return "nil";
    case vaNull:
        return "Null";
    default:
        PropValueError();
    }
}

// ---- skipping ---------------------------------------------------------------

void TReader::SkipValue() {
    EnterNesting();
    // Lowers the depth on each way out, exceptions included. It is set up after EnterNesting,
    // which raises without having counted the level.
    struct TLeave {
        int& Depth;
        ~TLeave() { --Depth; }
    } Leave{FDepth};
    const TValueType Tag = ReadValue();
    switch (Tag) {
    case vaNull:
    case vaFalse:
    case vaTrue:
    case vaNil:
        return;
    case vaList:
        while (!EndOfList())
            SkipValue();
        // Passes the zero byte that EndOfList saw but left in the buffer.
        ++FPos;
        return;
    case vaInt8:
    case vaInt16:
    case vaInt32:
    case vaInt64:
        SkipBytes(IntegerSize(Tag), "integer");
        return;
    case vaExtended:
        SkipBytes(ExtendedSize, "float");
        return;
    case vaSingle:
        SkipBytes(4, "float");
        return;
    case vaCurrency:
    case vaDate:
        SkipBytes(8, "float");
        return;
    case vaString:
    case vaIdent:
        // The extra 1 is for the length byte, which was only peeked.
        SkipBytes(PeekByte("string") + 1u, "string");
        return;
    case vaBinary:
    case vaLString:
    case vaUTF8String: {
        const auto Length = Decode(
            4, "string", [](TBinaryReader& In) { return In.ReadLE<std::uint32_t>("string"); });
        SkipBytes(Length, "string");
        return;
    }
    case vaWString:
    case vaUString: {
        const auto Count = Decode(4, "wide string", [](TBinaryReader& In) {
            return In.ReadLE<std::uint32_t>("wide string");
        });
        // Widened before doubling: in 32 bits a count of 0x80000000 would wrap to 0 and nothing
        // would be skipped.
        SkipBytes(2 * std::uint64_t(Count), "wide string");
        return;
    }
    case vaSet:
        // A set is a run of short strings closed by an empty one, so a zero length byte ends it.
        while (PeekByte("set") != 0)
            SkipBytes(PeekByte("set") + 1u, "set");
        ++FPos;
        return;
    case vaCollection:
        while (!EndOfList()) {
            // An item may begin with an integer before its property list.
            if (IntegerSize(NextValue()) != 0) SkipValue();
            if (ReadValue() != vaList)
                StructureError("Invalid stream format (collection item expected)");
            // Each property is a name followed by a value. A zero byte where a name's length would
            // stand ends the item, and one where an item would start ends the collection.
            while (!EndOfList()) {
                ReadStr();
                SkipValue();
            }
            ++FPos;
        }
        ++FPos;
        return;
    }
}

void TReader::EnterNesting() {
    // Tested before counting, so a depth of MaxFilerDepth is still reached and only the next level
    // raises.
    if (FDepth >= MaxFilerDepth) StructureError("Invalid stream format (nested too deeply)");
    ++FDepth;
}

} // namespace vcl

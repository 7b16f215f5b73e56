// TMemoryStream and TStringStream: streams over bytes held in memory. Both keep
// the class library's position rules (past the end allowed, negative transfers
// nothing) and grow their storage geometrically.

#include "rtl/Streams.h"

#include "rtl/Exceptions.h"
#include "rtl/RtlConsts.h"
#include "rtl/SysUtils.h"

#include <cerrno>
#include <cstring>
#include <functional>
#include <limits>

namespace vcl {
namespace {

constexpr std::int64_t MaxPosition = std::numeric_limits<std::int64_t>::max();

// Base + Offset, held within the int64 range.
std::int64_t AddClamped(std::int64_t Base, std::int64_t Offset) {
    std::int64_t Result = 0;
    if (__builtin_add_overflow(Base, Offset, &Result))
        return Offset > 0 ? MaxPosition : std::numeric_limits<std::int64_t>::min();
    return Result;
}

std::int64_t SeekIn(std::int64_t Position, std::int64_t Size, std::int64_t Offset,
                    TSeekOrigin Origin) {
    switch (Origin) {
    case soBeginning:
        return Offset;
    case soCurrent:
        return AddClamped(Position, Offset);
    case soEnd:
        return AddClamped(Size, Offset);
    }
    return Position;
}

// How many bytes a read of Count at Position gets from Size bytes.
std::int64_t ReadableCount(std::int64_t Position, std::int64_t Size, std::int64_t Count) {
    if (Position < 0 || Count <= 0 || Position >= Size) return 0;
    return Size - Position < Count ? Size - Position : Count;
}

// Whether a write of Count at Position can be stored in a container of MaxSize.
bool WritableCount(std::int64_t Position, std::int64_t Count, std::size_t MaxSize) {
    return Position >= 0 && Count > 0 && Count <= MaxPosition - Position &&
           static_cast<std::uint64_t>(Position + Count) <= MaxSize;
}

[[noreturn]] void InvalidSize() {
    throw EStreamError(Format(SStreamSetSizeError, std::strerror(EINVAL)));
}

// Grows Data to at least NewSize, at least doubling its storage, so a run of
// small writes costs amortised constant time per byte.
template <class TContainer> void GrowTo(TContainer& Data, std::size_t NewSize) {
    if (NewSize > Data.capacity()) {
        const std::size_t Doubled = Data.capacity() * 2;
        Data.reserve(NewSize > Doubled ? NewSize : Doubled);
    }
    Data.resize(NewSize);
}

// Stores Count bytes of Buffer at Position, growing Data first. Buffer may
// point into Data itself (a stream copied into itself), so it is located again
// after the growth and copied with memmove.
template <class TContainer>
void StoreAt(TContainer& Data, std::int64_t Position, const void* Buffer, std::int64_t Count) {
    const auto* Source = static_cast<const char*>(Buffer);
    const auto* Begin = reinterpret_cast<const char*>(Data.data());
    const bool Inside =
        std::less_equal<>()(Begin, Source) && std::less<>()(Source, Begin + Data.size());
    const std::size_t Offset = Inside ? static_cast<std::size_t>(Source - Begin) : 0;
    const std::size_t End = static_cast<std::size_t>(Position + Count);
    if (End > Data.size()) GrowTo(Data, End);
    if (Inside) Source = reinterpret_cast<const char*>(Data.data()) + Offset;
    std::memmove(Data.data() + Position, Source, static_cast<std::size_t>(Count));
}

} // namespace

// ---- TMemoryStream ----

std::int64_t TMemoryStream::Read(void* Buffer, std::int64_t Count) {
    const std::int64_t N = ReadableCount(FPosition, Size(), Count);
    if (N == 0) return 0;
    std::memcpy(Buffer, FData.data() + FPosition, static_cast<std::size_t>(N));
    FPosition += N;
    return N;
}

std::int64_t TMemoryStream::Write(const void* Buffer, std::int64_t Count) {
    if (!WritableCount(FPosition, Count, FData.max_size())) return 0;
    StoreAt(FData, FPosition, Buffer, Count);
    FPosition += Count;
    return Count;
}

std::int64_t TMemoryStream::Seek(std::int64_t Offset, TSeekOrigin Origin) {
    FPosition = SeekIn(FPosition, Size(), Offset, Origin);
    return FPosition;
}

void TMemoryStream::SetSize(std::int64_t NewSize) {
    if (NewSize < 0 || static_cast<std::uint64_t>(NewSize) > FData.max_size()) InvalidSize();
    GrowTo(FData, static_cast<std::size_t>(NewSize));
    if (FPosition > NewSize) FPosition = NewSize;
}

void TMemoryStream::SetCapacity(std::int64_t NewCapacity) {
    if (NewCapacity < 0 || static_cast<std::uint64_t>(NewCapacity) > FData.max_size())
        InvalidSize();
    FData.reserve(static_cast<std::size_t>(NewCapacity));
}

void TMemoryStream::Clear() {
    std::vector<std::uint8_t>().swap(FData);
    FPosition = 0;
}

void TMemoryStream::LoadFromStream(TStream& Stream) {
    Stream.SetPosition(0);
    const std::int64_t Count = Stream.Size();
    SetSize(Count);
    Stream.ReadBuffer(FData.data(), Count);
}

void TMemoryStream::SaveToStream(TStream& Stream) {
    Stream.WriteBuffer(FData.data(), Size());
}

void TMemoryStream::LoadFromFile(const std::string& FileName) {
    TFileStream File(FileName, fmOpenRead | fmShareDenyWrite);
    LoadFromStream(File);
}

void TMemoryStream::SaveToFile(const std::string& FileName) {
    TFileStream File(FileName, fmCreate);
    SaveToStream(File);
}

// ---- TStringStream ----

std::int64_t TStringStream::Read(void* Buffer, std::int64_t Count) {
    const std::int64_t N = ReadableCount(FPosition, Size(), Count);
    if (N == 0) return 0;
    std::memcpy(Buffer, FDataString.data() + FPosition, static_cast<std::size_t>(N));
    FPosition += N;
    return N;
}

std::int64_t TStringStream::Write(const void* Buffer, std::int64_t Count) {
    if (!WritableCount(FPosition, Count, FDataString.max_size())) return 0;
    StoreAt(FDataString, FPosition, Buffer, Count);
    FPosition += Count;
    return Count;
}

std::int64_t TStringStream::Seek(std::int64_t Offset, TSeekOrigin Origin) {
    FPosition = SeekIn(FPosition, Size(), Offset, Origin);
    return FPosition;
}

void TStringStream::SetSize(std::int64_t NewSize) {
    if (NewSize < 0 || static_cast<std::uint64_t>(NewSize) > FDataString.max_size()) InvalidSize();
    GrowTo(FDataString, static_cast<std::size_t>(NewSize));
    if (FPosition > NewSize) FPosition = NewSize;
}

std::string TStringStream::ReadString(std::int64_t Count) {
    const std::int64_t N = ReadableCount(FPosition, Size(), Count);
    std::string Result(FDataString, static_cast<std::size_t>(N == 0 ? 0 : FPosition),
                       static_cast<std::size_t>(N));
    FPosition += N;
    return Result;
}

void TStringStream::WriteString(const std::string& Value) {
    WriteBuffer(Value.data(), static_cast<std::int64_t>(Value.size()));
}

} // namespace vcl

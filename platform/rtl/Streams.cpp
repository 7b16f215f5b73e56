// TStream's shared operations and the handle and file streams.

#include "rtl/Streams.h"

#include "rtl/Exceptions.h"
#include "rtl/RtlConsts.h"
#include "rtl/SysUtils.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vcl {

// ---- TStream ----

void TStream::ReadBuffer(void* Buffer, std::int64_t Count) {
    // A short read counts as an error here, unlike in Read. A zero Count returns without calling
    // Read, so Buffer may then be null.
    if (Count != 0 && Read(Buffer, Count) != Count) throw EReadError(SReadError);
}

void TStream::WriteBuffer(const void* Buffer, std::int64_t Count) {
    if (Count != 0 && Write(Buffer, Count) != Count) throw EWriteError(SWriteError);
}

// Measures by seeking to the end and then restoring the position, so it works only on streams that
// can seek.
std::int64_t TStream::Size() {
    const std::int64_t Pos = Seek(0, soCurrent);
    const std::int64_t End = Seek(0, soEnd);
    Seek(Pos, soBeginning);
    return End;
}

void TStream::SetSize(std::int64_t) {}

namespace {

// Source's bytes from its position, when Source keeps them in memory.
const void* BytesInMemory(TStream& Source) {
    // The casts also match descendants of the two classes. CopyFrom adds the source's position to
    // the pointer returned here; null sends it to the block loop.
    if (auto* Memory = dynamic_cast<TMemoryStream*>(&Source)) return Memory->Memory();
    if (auto* Strings = dynamic_cast<TStringStream*>(&Source)) return Strings->DataString().data();
    return nullptr;
}

} // namespace

// A Count of zero or less copies the whole source from its start, whatever its position; a
// positive Count copies from the current position. The return value is the number of bytes
// actually asked for, and falling short raises an exception instead.
std::int64_t TStream::CopyFrom(TStream& Source, std::int64_t Count) {
    if (Count <= 0) {
        Source.SetPosition(0);
        Count = Source.Size();
    }
    // Memory sources are written in one piece, straight from their storage.
    if (const void* Bytes = BytesInMemory(Source)) {
        const std::int64_t Pos = Source.Position();
        // Checked before writing, so a source that is too short leaves the destination untouched
        // on this path.
        if (Pos < 0 || Source.Size() - Pos < Count) throw EReadError(SReadError);
        WriteBuffer(static_cast<const std::uint8_t*>(Bytes) + Pos, Count);
        // Writing straight from the storage does not move the source, so its position is advanced
        // by hand.
        Source.SetPosition(Pos + Count);
        return Count;
    }
    constexpr std::int64_t BlockSize = 0xF000;
    // Sized to the smaller of Count and one block. A copy of 150000 bytes goes in pieces of 61440,
    // 61440 and 27120.
    std::vector<std::uint8_t> Buffer(static_cast<std::size_t>(std::min(Count, BlockSize)));
    for (std::int64_t Left = Count; Left > 0;) {
        const std::int64_t N = std::min(Left, BlockSize);
        Source.ReadBuffer(Buffer.data(), N);
        WriteBuffer(Buffer.data(), N);
        Left -= N;
    }
    return Count;
}

// ---- THandleStream ----

namespace {

// The most one system call transfers; larger requests loop.
constexpr std::int64_t MaxTransfer = std::int64_t{1} << 30;

} // namespace

// One system call may return fewer bytes than asked, so it loops until Count is reached, the file
// ends or an error occurs. An error shows only as a short count, which ReadBuffer turns into an
// exception.
std::int64_t THandleStream::Read(void* Buffer, std::int64_t Count) {
    auto* Bytes = static_cast<char*>(Buffer);
    std::int64_t Done = 0;
    while (Done < Count) {
        const ssize_t N = ::read(FHandle, Bytes + Done,
                                 static_cast<std::size_t>(std::min(Count - Done, MaxTransfer)));
        // A signal interrupted the call before any data moved, so the same request is repeated.
        if (N < 0 && errno == EINTR) continue;
        if (N <= 0) break;
        Done += N;
    }
    return Done;
}

std::int64_t THandleStream::Write(const void* Buffer, std::int64_t Count) {
    const auto* Bytes = static_cast<const char*>(Buffer);
    std::int64_t Done = 0;
    while (Done < Count) {
        const ssize_t N = ::write(FHandle, Bytes + Done,
                                  static_cast<std::size_t>(std::min(Count - Done, MaxTransfer)));
        if (N < 0 && errno == EINTR) continue;
        // Stops on an error or when nothing was accepted; the bytes written so far are still
        // reported.
        if (N <= 0) break;
        Done += N;
    }
    return Done;
}

std::int64_t THandleStream::Seek(std::int64_t Offset, TSeekOrigin Origin) {
    const int Whence = Origin == soBeginning ? SEEK_SET : Origin == soCurrent ? SEEK_CUR : SEEK_END;
    return static_cast<std::int64_t>(::lseek(FHandle, static_cast<off_t>(Offset), Whence));
}

void THandleStream::SetSize(std::int64_t NewSize) {
    // A negative size never reaches ftruncate, so errno would be stale; EINVAL is reported for it
    // instead.
    if (NewSize < 0 || ::ftruncate(FHandle, static_cast<off_t>(NewSize)) != 0)
        throw EStreamError(
            Format(SStreamSetSizeError, std::strerror(NewSize < 0 ? EINVAL : errno)));
    // ftruncate leaves the file offset alone, so the position is moved to the new end explicitly.
    Seek(NewSize, soBeginning);
}

// ---- TFileStream ----

namespace {

int OpenFlags(std::uint16_t Mode) {
    // fmCreate is compared as a whole value before the low two bits are read as the access mode.
    // An access value that matches none gives -1, which the constructor reports as EINVAL.
    if (Mode == fmCreate) return O_RDWR | O_CREAT | O_TRUNC;
    switch (Mode & 3) {
    case fmOpenRead:
        return O_RDONLY;
    case fmOpenWrite:
        return O_WRONLY;
    case fmOpenReadWrite:
        return O_RDWR;
    default:
        return -1;
    }
}

} // namespace

TFileStream::TFileStream(const std::string& FileName, std::uint16_t Mode)
    : THandleStream(-1), FFileName(FileName) {
    const int Flags = OpenFlags(Mode);
    const char* Pattern = Mode == fmCreate ? SFCreateErrorEx : SFOpenErrorEx;
    // Takes the error code by value, so later calls that change errno cannot alter the message. It
    // throws on both paths and never returns.
    auto Fail = [&](int Error) -> void {
        const std::string Message = Format(Pattern, FileName, std::strerror(Error));
        if (Mode == fmCreate) throw EFCreateError(Message);
        throw EFOpenError(Message);
    };
    if (Flags < 0) Fail(EINVAL);
    do {
        // O_CLOEXEC keeps the handle from leaking into programs started by exec. The 0666 applies
        // only when a file is created and is reduced by the umask.
        FHandle = ::open(FileName.c_str(), Flags | O_CLOEXEC, 0666);
    } while (FHandle < 0 && errno == EINTR);
    if (FHandle < 0) Fail(errno);
    // A folder opens for reading on POSIX, but it is no file.
    struct stat Info {};
    if (::fstat(FHandle, &Info) == 0 && S_ISDIR(Info.st_mode)) {
        ::close(FHandle);
        // The destructor does not run when a constructor throws, so the handle has to be closed
        // and reset here before Fail.
        FHandle = -1;
        Fail(EISDIR);
    }
}

TFileStream::~TFileStream() {
    if (FHandle >= 0) ::close(FHandle);
}

} // namespace vcl

#include "OutputFile.h"

#include "rtl/Exceptions.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace vcl;

namespace fdconv {

namespace {

// At most this many pieces wait for the writer: the conversion is slower than
// the disk's page cache, so more would only hold memory.
constexpr std::size_t MaxPending = 2;

std::string ErrorText() {
    return std::strerror(errno);
}

} // namespace

std::string WriteFully(int Handle, const std::string& Data) {
    std::size_t Done = 0;
    while (Done < Data.size()) {
        const ssize_t Put = ::write(Handle, Data.data() + Done, Data.size() - Done);
        if (Put < 0) {
            if (errno == EINTR) continue;
            return ErrorText();
        }
        Done += static_cast<std::size_t>(Put);
    }
    return {};
}

EWriteError WriteError(const std::string& Name, const std::string& Error) {
    return EWriteError("Cannot write " + Name + ". " + Error);
}

TOutputFile::TOutputFile(std::string Name)
    : FName(std::move(Name)), FTemporary(FName + ".fdconv-XXXXXX") {
    FHandle = ::mkstemp(FTemporary.data());
    if (FHandle < 0) throw EFCreateError("Cannot create file \"" + FName + "\". " + ErrorText());
    try {
        FWriter = std::thread([this] { WriteLoop(); });
    } catch (...) {
        ::close(FHandle); // the destructor does not run for a constructor that raised
        ::unlink(FTemporary.c_str());
        throw;
    }
}

TOutputFile::~TOutputFile() {
    StopWriter(true);
    if (FHandle >= 0) {
        ::close(FHandle);
        ::unlink(FTemporary.c_str());
    }
}

void TOutputFile::Take(std::string& Chunk) {
    std::unique_lock Lock(FLock);
    FChanged.wait(Lock, [this] { return FPending.size() < MaxPending || !FError.empty(); });
    if (!FError.empty()) throw WriteError(FName, FError);
    FPending.push_back(std::move(Chunk));
    Chunk.clear();
    if (!FSpare.empty()) {
        Chunk.swap(FSpare.back());
        FSpare.pop_back();
    }
    FChanged.notify_all();
}

void TOutputFile::WriteLoop() {
    for (;;) {
        std::string Piece;
        bool Failed;
        {
            std::unique_lock Lock(FLock);
            FChanged.wait(Lock, [this] { return !FPending.empty() || FNoMore; });
            if (FPending.empty()) return;
            Piece = std::move(FPending.front());
            FPending.pop_front();
            Failed = !FError.empty();
        }
        std::string Error = Failed ? std::string() : WriteFully(FHandle, Piece);
        if (!Failed && Error.empty()) {
            // Start the disk write now, in the background: renaming over an
            // existing file makes the file system flush the new one first
            // (a guard against losing both after a crash), which would
            // otherwise be done at the very end while the user waits.
            ::sync_file_range(FHandle, FWritten, static_cast<off_t>(Piece.size()),
                              SYNC_FILE_RANGE_WRITE);
            FWritten += static_cast<std::int64_t>(Piece.size());
        }
        Piece.clear();
        std::lock_guard Lock(FLock);
        if (!Error.empty() && FError.empty()) FError = std::move(Error);
        FSpare.push_back(std::move(Piece));
        FChanged.notify_all();
    }
}

void TOutputFile::StopWriter(bool Discard) {
    {
        std::lock_guard Lock(FLock);
        FNoMore = true;
        if (Discard || !FError.empty()) FPending.clear();
    }
    FChanged.notify_all();
    if (FWriter.joinable()) FWriter.join();
}

void TOutputFile::Commit() {
    StopWriter(false);
    if (!FError.empty()) throw WriteError(FName, FError);
    const int Handle = FHandle;
    FHandle = -1;
    if (::close(Handle) != 0) {
        const std::string Error = ErrorText();
        ::unlink(FTemporary.c_str());
        throw WriteError(FName, Error);
    }
    // mkstemp makes the file private; give it the mode a new file gets.
    const mode_t Mask = ::umask(0);
    ::umask(Mask);
    ::chmod(FTemporary.c_str(), 0666 & ~Mask);
    if (::rename(FTemporary.c_str(), FName.c_str()) != 0) {
        const std::string Error = ErrorText();
        ::unlink(FTemporary.c_str());
        throw EFCreateError("Cannot create file \"" + FName + "\". " + Error);
    }
}

} // namespace fdconv

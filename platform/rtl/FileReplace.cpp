/*
 * Replaces a file through a temporary sibling: CreateTemporary claims a new name, WriteAll fills
 * it, and ReplaceFile syncs, closes and renames it over the target. The reason for a failure
 * travels in errno, so it is saved before a clean-up call can change it.
 */
#include "rtl/FileReplace.h"

#include "rtl/Exceptions.h"
#include "rtl/RtlConsts.h"
#include "rtl/SysUtils.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vcl {

namespace {

bool WriteAll(int Fd, std::string_view Bytes) {
    while (!Bytes.empty()) {
        // One call may take fewer bytes than offered; the loop continues with the rest.
        const ssize_t N = ::write(Fd, Bytes.data(), Bytes.size());
        if (N < 0 && errno == EINTR) continue;
        if (N <= 0) {
            // A result of zero sets no errno, so a reason is supplied for the message.
            if (N == 0) errno = EIO;
            return false;
        }
        Bytes.remove_prefix(static_cast<std::size_t>(N));
    }
    return true;
}

// Opens a new file next to FileName; -1 with errno when none can be made.
int CreateTemporary(const std::string& FileName, std::string& TempName) {
    static std::atomic<unsigned> Counter{0};
    for (int Attempt = 0; Attempt < 100; ++Attempt) {
        TempName = FileName + ".tmp" + IntToStr(::getpid()) + "-" + IntToStr(Counter++);
        const int Fd = ::open(TempName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // O_EXCL refuses an existing name, and only that case is worth another attempt.
        if (Fd >= 0 || errno != EEXIST) return Fd;
    }
    return -1;
}

} // namespace

void ReplaceFile(const std::string& FileName, std::string_view Bytes) {
    std::string TempName;
    const int Fd = CreateTemporary(FileName, TempName);
    if (Fd < 0) throw EFCreateError(Format(SFCreateErrorEx, FileName, std::strerror(errno)));

    // The new file keeps the old one's permissions.
    struct stat Info {};
    if (::stat(FileName.c_str(), &Info) == 0 && S_ISREG(Info.st_mode))
        (void)::fchmod(Fd, Info.st_mode & 07777);

    // Syncing before the rename keeps a crash from leaving the target's name on unwritten data.
    const bool Written = WriteAll(Fd, Bytes) && ::fsync(Fd) == 0;
    const int WriteErrno = errno;
    const bool Closed = ::close(Fd) == 0;
    if (!Written || !Closed) {
        const int Error = Written ? errno : WriteErrno;
        ::unlink(TempName.c_str());
        throw EWriteError(Format(SFWriteErrorEx, FileName, std::strerror(Error)));
    }
    if (::rename(TempName.c_str(), FileName.c_str()) != 0) {
        const int Error = errno;
        ::unlink(TempName.c_str());
        throw EFCreateError(Format(SFCreateErrorEx, FileName, std::strerror(Error)));
    }
}

} // namespace vcl

// fdconv: converts form files between the binary form stream, the text form
// and the resource-wrapped binary form file.

#include "OutputFile.h"

#include "classes/BinaryFormat.h"
#include "classes/ObjectConversions.h"
#include "classes/Parser.h"
#include "rtl/Streams.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace vcl;

namespace {

// Converts one form file between text, binary and resource form. Run checks the arguments, TInput
// holds the input's bytes, and ConvertObjects either feeds a TOutputFile piece by piece or fills a
// string that is written in place once the conversion has succeeded. Errors of the conversion get
// the input's name and, where known, the position added in Run. main turns what is left into one
// message and an exit status: 2 for wrong usage, 1 for the rest.
constexpr const char* Usage =
    "usage: fdconv --to text|binary|resource IN OUT\n"
    "\n"
    "Converts a form file to the text form, the binary form stream or the\n"
    "resource-wrapped binary form file. The input's representation is recognised\n"
    "by its first bytes: TPF0 is a binary form stream, FF 0A 00 a resource, anything\n"
    "else text. IN or OUT may be '-' for standard input or output.\n"
    "\n"
    "A sequence of objects (a clipboard text, or binary objects one after another)\n"
    "converts object by object. OUT is written only when the whole input converted;\n"
    "on an error fdconv prints one line with the position and exits with status 1.\n";

// A type of its own lets main tell a wrong command line from a failed conversion and answer with
// the --help hint and status 2.
class EUsage : public Exception {
public:
    using Exception::Exception;
};

// Reads until read returns 0, so it needs no size in advance and works for pipes and terminals
// too. A short read just appends fewer bytes.
std::string ReadAll(int Handle, const std::string& Name) {
    std::string Data;
    char Block[1 << 16];
    for (;;) {
        const ssize_t Got = ::read(Handle, Block, sizeof Block);
        if (Got == 0) return Data;
        if (Got < 0) {
            // A signal came before any byte was read; nothing is lost, so the read is tried again.
            if (errno == EINTR) continue;
            throw EReadError("Cannot read " + Name + ". " + std::strerror(errno));
        }
        Data.append(Block, static_cast<std::size_t>(Got));
    }
}

// The input's bytes: a regular file is mapped, anything else read whole.
class TInput {
public:
    explicit TInput(const std::string& Name) {
        if (Name == "-") {
            FData = ReadAll(STDIN_FILENO, "standard input");
            return;
        }
        TFileStream File(Name, fmOpenRead | fmShareDenyWrite);
        struct stat Info;
        // mmap refuses a length of 0, so an empty file goes to ReadAll below, which returns an
        // empty string.
        if (::fstat(File.Handle(), &Info) == 0 && S_ISREG(Info.st_mode) && Info.st_size > 0) {
            // The mapping stays valid after its descriptor is closed, so File may go at the return
            // while the bytes are still in use.
            void* Map = ::mmap(nullptr, static_cast<std::size_t>(Info.st_size), PROT_READ,
                               MAP_PRIVATE | MAP_POPULATE, File.Handle(), 0);
            // A failed mapping is no error: control falls through to ReadAll, which reads the same
            // file.
            if (Map != MAP_FAILED) {
                FMap = Map;
                FMapSize = static_cast<std::size_t>(Info.st_size);
                return;
            }
        }
        FData = ReadAll(File.Handle(), Name);
    }
    ~TInput() {
        if (FMap) ::munmap(FMap, FMapSize);
    }
    // A copy would unmap the same memory a second time in its destructor.
    TInput(const TInput&) = delete;
    TInput& operator=(const TInput&) = delete;

    // The view borrows from this object, so the TInput must outlive whatever is read through it;
    // Run keeps it until the end.
    std::string_view Bytes() const {
        return FMap ? std::string_view(static_cast<const char*>(FMap), FMapSize)
                    : std::string_view(FData);
    }

private:
    std::string FData;
    void* FMap = nullptr;
    std::size_t FMapSize = 0;
};

void WriteAll(int Handle, const std::string& Data, const std::string& Name) {
    const std::string Error = fdconv::WriteFully(Handle, Data);
    if (!Error.empty()) throw fdconv::WriteError(Name, Error);
}

// Standard output, and a device or a pipe named as the output (/dev/null,
// /dev/stdout), are written in place, never replaced: they get the whole
// output at once, after the conversion succeeded.
bool IsWrittenInPlace(const std::string& Name) {
    // A name that does not exist yet makes stat fail and gives false, so a new file goes through
    // TOutputFile like an existing regular one.
    struct stat Info;
    return Name == "-" || (::stat(Name.c_str(), &Info) == 0 && !S_ISREG(Info.st_mode));
}

void WriteInPlace(const std::string& Name, const std::string& Data) {
    if (Name == "-") {
        WriteAll(STDOUT_FILENO, Data, "standard output");
        return;
    }
    TFileStream File(Name, fmOpenWrite);
    WriteAll(File.Handle(), Data, Name);
}

// Names match exactly and in lower case: "text" is accepted, "Text" raises EUsage.
TStreamFormat ParseFormat(std::string_view Name) {
    if (Name == "text") return sfText;
    if (Name == "binary") return sfBinary;
    if (Name == "resource") return sfResource;
    throw EUsage("unknown format '" + std::string(Name) + "' (text, binary or resource)");
}

int Run(int Argc, char** Argv) {
    if (Argc == 2 && (std::strcmp(Argv[1], "--help") == 0 || std::strcmp(Argv[1], "-h") == 0)) {
        std::fputs(Usage, stdout);
        return 0;
    }
    // Five arguments counting the program's name: fdconv, --to, FORMAT, IN and OUT.
    if (Argc != 5 || std::strcmp(Argv[1], "--to") != 0) throw EUsage("expected --to FORMAT IN OUT");
    const TStreamFormat Format = ParseFormat(Argv[2]);
    const std::string InName = Argv[3], OutName = Argv[4];
    const std::string Where = InName == "-" ? "standard input" : InName;

    // Opened before the output's temporary is made and outside the try below: an unreadable input
    // creates no temporary, and its message is not prefixed with the name a second time.
    const TInput Input(InName);
    std::string Output;
    std::unique_ptr<fdconv::TOutputFile> File;
    if (!IsWrittenInPlace(OutName)) File = std::make_unique<fdconv::TOutputFile>(OutName);
    try {
        const std::size_t Count = File ? ConvertObjects(Input.Bytes(), *File, Format)
                                       : ConvertObjects(Input.Bytes(), Output, Format);
        // An input without objects counts as a failure. Raised inside the try, it gets the input's
        // name in front, and since Commit is not reached, the temporary is removed by File's
        // destructor.
        if (Count == 0) throw EReadError("no form object in the input");
    } catch (const EWriteError&) {
        throw; // the output's fault, not the input's: it names the output
    } catch (const ETextParseError& E) {
        // The handlers are tried in order, so those that know a position must stand before the one
        // for plain Exception, which would otherwise take their errors and lose the position.
        throw Exception(Where + ": line " + std::to_string(E.LineNumber()) + ", column " +
                        std::to_string(E.LinePos()) + ": " + E.ErrorText());
    } catch (const EBinaryReadError& E) {
        throw Exception(Where + ": offset " + std::to_string(E.Offset()) + ": " + E.ErrorText());
    } catch (const Exception& E) {
        throw Exception(Where + ": " + E.Message());
    }
    // Outside the try, because an error from here on concerns the output and must not be reported
    // under the input's name.
    if (File)
        File->Commit();
    else
        WriteInPlace(OutName, Output);
    return 0;
}

} // namespace

int main(int Argc, char** Argv) {
    try {
        return Run(Argc, Argv);
    } catch (const EUsage& E) {
        // This handler must stay before the general one, which would end wrong usage with status
        // 1.
        std::fprintf(stderr, "fdconv: %s\nTry 'fdconv --help'.\n", E.Message().c_str());
        return 2;
    } catch (const std::exception& E) {
        std::fprintf(stderr, "fdconv: %s\n", E.what());
        return 1;
    }
}

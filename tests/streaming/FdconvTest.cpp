// fdconv as a whole process: recognised inputs, sequences, standard streams,
// error lines and exit status, and no output file after a failure.

#include "StreamingTestUtil.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sys/wait.h>

#ifdef FD_FDCONV_PATH

namespace {

namespace fs = std::filesystem;
using fdtest::ReadFile;
using fdtest::VectorPath;

struct TRun {
    // Holds the exit code, or -1 when the process could not be started or did not exit normally.
    int Status;
    std::string Output; // standard output and standard error
};

// The command line goes through the shell, so Arguments may hold redirections such as "< file",
// and a path with spaces would be split. The trailing 2>&1 merges both output streams into the one
// pipe.
TRun RunFdconv(const std::string& Arguments) {
    const std::string Command = std::string(FD_FDCONV_PATH) + " " + Arguments + " 2>&1";
    FILE* Pipe = ::popen(Command.c_str(), "r");
    if (!Pipe) return {-1, ""};
    TRun Result{0, ""};
    char Buffer[4096];
    // Reads until the end of the pipe before closing it, so the child can write all it has.
    // Appending by count keeps zero bytes, which a C string append would cut off.
    for (std::size_t Got; (Got = std::fread(Buffer, 1, sizeof Buffer, Pipe)) > 0;)
        Result.Output.append(Buffer, Got);
    const int Status = ::pclose(Pipe);
    // pclose returns a wait status, not an exit code; a process ended by a signal has no exit code
    // and is reported as -1.
    Result.Status = WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
    return Result;
}

class Fdconv : public testing::Test {
protected:
    // Starting from an empty folder matters, because some tests count its entries or expect none
    // at all.
    void SetUp() override {
        Dir = fs::path(FD_TEST_TMP_DIR) / "fdconv";
        fs::remove_all(Dir);
        fs::create_directories(Dir);
    }
    std::string Out(const std::string& Name) { return (Dir / Name).string(); }
    fs::path Dir;
};

TEST_F(Fdconv, ConvertsEachRepresentationToEachOther) {
    const struct {
        const char* Format;
        std::string Input;
        std::string Expected;
    } Cases[] = {
        {"binary", VectorPath("allkinds", "allkinds.txt"), VectorPath("allkinds", "allkinds.bin")},
        {"text", VectorPath("allkinds", "allkinds.bin"), VectorPath("allkinds", "allkinds.txt")},
        {"resource", VectorPath("small", "small.txt"), VectorPath("small", "small.res")},
        {"text", VectorPath("small", "small.res"), VectorPath("small", "small.txt")},
        {"resource", VectorPath("nested", "nested.bin"), VectorPath("nested", "nested.res")},
        {"binary", VectorPath("clipboard2", "clipboard2.txt"),
         VectorPath("clipboard2", "clipboard2.bin")},
        {"text", VectorPath("clipboard2", "clipboard2.bin"),
         VectorPath("clipboard2", "clipboard2.txt")},
        {"text", fdtest::DataPath("big/big10000.bin"), fdtest::DataPath("big/big10000.txt")},
        {"binary", fdtest::DataPath("big/big10000.txt"), fdtest::DataPath("big/big10000.bin")},
    };
    // Only the wanted output format is passed, so fdconv has to recognise the input by itself. All
    // cases write to the same path, so from the second one on an existing file is replaced.
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Input + " to " + Case.Format);
        const TRun Result =
            RunFdconv(std::string("--to ") + Case.Format + " " + Case.Input + " " + Out("out"));
        EXPECT_EQ(Result.Status, 0) << Result.Output;
        EXPECT_EQ(ReadFile(Out("out")), ReadFile(Case.Expected));
    }
}

TEST_F(Fdconv, ReadsAndWritesStandardStreams) {
    const TRun Result = RunFdconv("--to text - - < " + VectorPath("small", "small.bin"));
    EXPECT_EQ(Result.Status, 0);
    // Output also holds standard error, so equality proves that nothing was printed besides the
    // converted text.
    EXPECT_EQ(Result.Output, ReadFile(VectorPath("small", "small.txt")));
}

TEST_F(Fdconv, ErrorsAreOneLineWithThePositionAndLeaveNoOutput) {
    {
        std::FILE* F = std::fopen(Out("bad.txt").c_str(), "w");
        // The third line lacks its equals sign. With two spaces, Top in columns 3 to 5 and a
        // space, the offending 2 stands in column 7, the position the message must give.
        std::fputs("object A: TA\n  Left = 1\n  Top 2\nend\n", F);
        std::fclose(F);
    }
    TRun Result = RunFdconv("--to binary " + Out("bad.txt") + " " + Out("never"));
    EXPECT_EQ(Result.Status, 1);
    EXPECT_EQ(Result.Output, "fdconv: " + Out("bad.txt") + ": line 3, column 7: '=' expected\n");
    EXPECT_FALSE(fs::exists(Out("never")));

    const std::string Binary = ReadFile(VectorPath("small", "small.bin"));
    {
        std::FILE* F = std::fopen(Out("cut.bin").c_str(), "wb");
        // Cutting after 100 bytes ends the stream inside a property name; the reported offset 98
        // lies just before the cut.
        std::fwrite(Binary.data(), 1, 100, F);
        std::fclose(F);
    }
    // A failed conversion keeps an existing output file as it was.
    fs::copy_file(VectorPath("small", "small.txt"), Out("kept"));
    Result = RunFdconv("--to text " + Out("cut.bin") + " " + Out("kept"));
    EXPECT_EQ(Result.Status, 1);
    EXPECT_EQ(Result.Output, "fdconv: " + Out("cut.bin") +
                                 ": offset 98: Stream read error (truncated property name)\n");
    EXPECT_EQ(ReadFile(Out("kept")), ReadFile(VectorPath("small", "small.txt")));
    // The three entries are bad.txt, cut.bin and kept; a leftover temporary or a file called never
    // would raise the count.
    EXPECT_EQ(std::distance(fs::directory_iterator(Dir), fs::directory_iterator()),
              3); // no temporary left

    Result = RunFdconv("--to text " + Out("missing") + " " + Out("never"));
    EXPECT_EQ(Result.Status, 1);
    EXPECT_NE(Result.Output.find("Cannot open file"), std::string::npos) << Result.Output;
}

TEST_F(Fdconv, AFailedWriteLeavesNoOutput) {
    // A file size limit makes the writes fail part way (with the signal
    // ignored, write reports EFBIG); the limit is in 512-byte blocks.
    const std::string Command =
        "sh -c \"trap '' XFSZ; ulimit -f 1000; exec " + std::string(FD_FDCONV_PATH) +
        " --to text " + fdtest::DataPath("big/big10000.bin") + " " + Out("big.txt") + "\" 2>&1";
    // The limit is 1000 x 512 = 512000 bytes, which the text output must exceed for this test to
    // work. An ignored signal stays ignored across exec, and exec makes the exit status that of
    // fdconv itself.
    FILE* Pipe = ::popen(Command.c_str(), "r");
    ASSERT_TRUE(Pipe);
    char Line[512] = {};
    const bool GotLine = std::fgets(Line, sizeof Line, Pipe) != nullptr;
    const int Status = ::pclose(Pipe);
    ASSERT_TRUE(GotLine);
    EXPECT_EQ(std::string(Line), "fdconv: Cannot write " + Out("big.txt") + ". File too large\n");
    EXPECT_EQ(WIFEXITED(Status) ? WEXITSTATUS(Status) : -1, 1);
    // The input lies outside this folder and the test puts nothing of its own here, so any entry
    // would come from fdconv.
    EXPECT_TRUE(fs::is_empty(Dir)); // neither the output nor a temporary
}

TEST_F(Fdconv, HelpAndUsageErrors) {
    TRun Result = RunFdconv("--help");
    EXPECT_EQ(Result.Status, 0);
    EXPECT_NE(Result.Output.find("usage: fdconv --to text|binary|resource IN OUT"),
              std::string::npos);
    // Status 2 stands for a wrong command line, against 1 for a failed conversion. The unknown
    // format is reported although neither a nor b was created here.
    Result = RunFdconv("--to pdf a b");
    EXPECT_EQ(Result.Status, 2);
    EXPECT_NE(Result.Output.find("unknown format 'pdf'"), std::string::npos);
    EXPECT_EQ(RunFdconv("").Status, 2);
}

} // namespace

#endif

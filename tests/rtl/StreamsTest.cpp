/*
 * Checks reading, writing, seeking, resizing and copying on memory, string, file and handle
 * streams. The typed tests hold both in-memory kinds to the same rules, while the plain tests
 * cover what belongs to one class or to copying between streams. Read and Seek report what they
 * did through their results, whereas ReadBuffer and WriteBuffer raise when they cannot transfer
 * the full count. Position carries over from step to step, so the expected numbers depend on the
 * order of the calls. The file tests work on real files under the test directory.
 */
#include "rtl/Streams.h"
#include "rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace vcl;
namespace fs = std::filesystem;

// Creates the directory on demand, so tests can run in any order. An empty Name gives the
// directory itself, which the error test uses as a path that is no file.
std::string TempPath(const std::string& Name) {
    const fs::path Dir = fs::path(FD_TEST_TMP_DIR) / "streams";
    fs::create_directories(Dir);
    return (Dir / Name).string();
}

// A file that cannot be opened reads as an empty string, without an error.
std::string FileText(const std::string& Path) {
    std::ifstream In(Path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(In), {});
}

// The temporary stream closes at the end of the statement, so the text is written out before the
// caller opens the file.
void WriteText(const std::string& Path, const std::string& Text) {
    std::ofstream(Path, std::ios::binary) << Text;
}

// The memory streams share their rules; each test runs on both.
template <class T> class MemoryStreams : public ::testing::Test {};
using TMemoryKinds = ::testing::Types<TMemoryStream, TStringStream>;
TYPED_TEST_SUITE(MemoryStreams, TMemoryKinds);

TYPED_TEST(MemoryStreams, ReadWriteSeek) {
    TypeParam S;
    S.WriteBuffer("hello world", 11);
    EXPECT_EQ(S.Size(), 11);
    EXPECT_EQ(S.Position(), 11);
    // 11 - 5 = 6, the start of "world"; reading five bytes then brings the position back to 11.
    EXPECT_EQ(S.Seek(-5, soEnd), 6);
    char Buf[8] = {};
    S.ReadBuffer(Buf, 5);
    EXPECT_EQ(std::string(Buf, 5), "world");
    EXPECT_EQ(S.Seek(-11, soCurrent), 0);
    S.WriteBuffer("J", 1); // overwrites, does not truncate
    EXPECT_EQ(S.Size(), 11);
    S.SetPosition(0);
    S.ReadBuffer(Buf, 5);
    EXPECT_EQ(std::string(Buf, 5), "Jello");
}

TYPED_TEST(MemoryStreams, ShortReadRaisesAndReadReportsWhatItGot) {
    TypeParam S;
    S.WriteBuffer("abc", 3);
    S.SetPosition(1);
    char Buf[8] = {};
    // From position 1 of three bytes only "bc" is left. Read returns the short count, and 0 at the
    // end, without raising.
    EXPECT_EQ(S.Read(Buf, 8), 2);
    EXPECT_EQ(S.Read(Buf, 8), 0);
    S.SetPosition(1);
    try {
        S.ReadBuffer(Buf, 3);
        FAIL() << "no error";
    } catch (const EReadError& E) {
        EXPECT_EQ(E.Message(), "Stream read error");
    }
    S.ReadBuffer(Buf, 0); // nothing asked, nothing raised
}

TYPED_TEST(MemoryStreams, SeekPastEndThenWriteFillsWithZeros) {
    TypeParam S;
    S.WriteBuffer("ab", 2);
    // Seeking to 2 + 3 = 5 moves only the position. The size stays 2 until the write at 5 makes it
    // 6 and fills bytes 2 to 4 with zeros.
    EXPECT_EQ(S.Seek(3, soEnd), 5);
    char Buf[4];
    EXPECT_EQ(S.Read(Buf, 4), 0);
    EXPECT_EQ(S.Size(), 2);
    S.WriteBuffer("Z", 1);
    EXPECT_EQ(S.Size(), 6);
    S.SetPosition(0);
    char All[6];
    S.ReadBuffer(All, 6);
    // The length is given because the literal holds zero bytes, at which a plain C string would
    // end.
    EXPECT_EQ(std::string(All, 6), std::string("ab\0\0\0Z", 6));
}

TYPED_TEST(MemoryStreams, NegativePositionTransfersNothing) {
    TypeParam S;
    S.WriteBuffer("ab", 2);
    // Seek accepts 2 - 10 = -8; it is the transfers that must refuse a position before the start.
    EXPECT_EQ(S.Seek(-10, soCurrent), -8);
    char Buf[2];
    EXPECT_EQ(S.Read(Buf, 2), 0);
    EXPECT_THROW(S.WriteBuffer("x", 1), EWriteError);
    EXPECT_THROW(S.ReadBuffer(Buf, 1), EReadError);
    EXPECT_EQ(S.Size(), 2);
}

TYPED_TEST(MemoryStreams, SetSizeKeepsBytesAndClampsPosition) {
    TypeParam S;
    S.WriteBuffer("abcdef", 6);
    // Cutting to 3 pulls the position back from 6. Growing again leaves it at 3 and must give
    // zeros, not the old "de".
    S.SetSize(3);
    EXPECT_EQ(S.Position(), 3);
    S.SetSize(5);
    EXPECT_EQ(S.Position(), 3);
    S.SetPosition(0);
    char Buf[5];
    S.ReadBuffer(Buf, 5);
    EXPECT_EQ(std::string(Buf, 5), std::string("abc\0\0", 5));
    EXPECT_THROW(S.SetSize(-1), EStreamError);
}

TYPED_TEST(MemoryStreams, CopyFrom) {
    TStringStream Source("0123456789");
    TypeParam Dest;
    EXPECT_EQ(Dest.CopyFrom(Source, 0), 10); // 0: the whole source from its start
    EXPECT_EQ(Dest.Size(), 10);
    Source.SetPosition(4);
    EXPECT_EQ(Dest.CopyFrom(Source, 3), 3);
    EXPECT_EQ(Source.Position(), 7);
    EXPECT_EQ(Dest.Size(), 13);
    // The source stands at 7 with three bytes left, so asking for four is a short read.
    EXPECT_THROW(Dest.CopyFrom(Source, 4), EReadError);
}

// A stream that hands out at most three bytes per Read, as pipes do.
class TTrickleStream : public TStream {
public:
    explicit TTrickleStream(std::string Data) : FData(std::move(Data)) {}
    // N is the smallest of the request, three and what is left, so eight bytes would take calls of
    // 3, 3 and 2. At or past the end N is zero or negative, and the guard keeps it from reaching
    // memcpy as a huge size.
    std::int64_t Read(void* Buffer, std::int64_t Count) override {
        const std::int64_t N =
            std::min<std::int64_t>({Count, 3, static_cast<std::int64_t>(FData.size()) - FPos});
        if (N <= 0) return 0;
        std::memcpy(Buffer, FData.data() + FPos, static_cast<std::size_t>(N));
        FPos += N;
        return N;
    }
    // A source only: it accepts no bytes.
    std::int64_t Write(const void*, std::int64_t) override { return 0; }
    // The position is not clamped here; Read copes with one past the end.
    std::int64_t Seek(std::int64_t Offset, TSeekOrigin Origin) override {
        FPos = Origin == soBeginning ? Offset
               : Origin == soCurrent ? FPos + Offset
                                     : static_cast<std::int64_t>(FData.size()) + Offset;
        return FPos;
    }

private:
    std::string FData;
    std::int64_t FPos = 0;
};

TEST(Streams, ShortReadOfAGenericSourceRaises) {
    TTrickleStream Source("abcdefgh");
    TMemoryStream Dest;
    // The block copy asks for the whole block at once; a source that delivers
    // less is a short read.
    EXPECT_THROW(Dest.CopyFrom(Source, 8), EReadError);
    // With a count of 0 an empty source copies nothing and is no short read.
    TTrickleStream Whole("");
    EXPECT_EQ(Dest.CopyFrom(Whole, 0), 0);
    EXPECT_EQ(Whole.Size(), 0);
}

TEST(Streams, CopyFromLargeGenericSource) {
    // The cast keeps the low byte of I * 7. As 7 is odd, all 256 byte values occur before the
    // pattern repeats, zeros included.
    std::string Data(200000, '\0');
    for (std::size_t I = 0; I < Data.size(); ++I)
        Data[I] = static_cast<char>(I * 7);
    const std::string Path = TempPath("copy.bin");
    WriteText(Path, Data);
    TFileStream File(Path, fmOpenRead);
    TStringStream Dest;
    EXPECT_EQ(Dest.CopyFrom(File, 0), 200000);
    EXPECT_EQ(Dest.DataString(), Data);
}

TEST(Streams, StringStreamStrings) {
    TStringStream S("abcdef");
    S.SetPosition(2);
    EXPECT_EQ(S.ReadString(3), "cde");
    // Only "f" is left, so ReadString shortens its result where ReadBuffer would raise.
    EXPECT_EQ(S.ReadString(10), "f");
    EXPECT_EQ(S.ReadString(10), "");
    S.Seek(10, soBeginning);
    EXPECT_EQ(S.ReadString(1), "");
    S.SetPosition(6);
    S.WriteString("gh");
    EXPECT_EQ(S.DataString(), "abcdefgh");
}

TEST(Streams, MemoryStreamLoadSaveAndClear) {
    TMemoryStream M;
    TStringStream Source("payload");
    Source.SetPosition(3); // LoadFromStream reads from the beginning anyway
    M.LoadFromStream(Source);
    ASSERT_EQ(M.Size(), 7);
    EXPECT_EQ(std::memcmp(M.Memory(), "payload", 7), 0);
    TStringStream Out;
    M.SetPosition(5); // SaveToStream writes everything anyway
    M.SaveToStream(Out);
    EXPECT_EQ(Out.DataString(), "payload");

    const std::string Path = TempPath("memory.bin");
    M.SaveToFile(Path);
    EXPECT_EQ(FileText(Path), "payload");
    TMemoryStream Back;
    Back.LoadFromFile(Path);
    EXPECT_EQ(Back.Size(), 7);
    Back.Clear();
    EXPECT_EQ(Back.Size(), 0);
    EXPECT_EQ(Back.Position(), 0);
    EXPECT_EQ(Back.Capacity(), 0);
}

TEST(Streams, WritingItsOwnBytesWhileGrowing) {
    TMemoryStream M;
    M.WriteBuffer("abcd", 4);
    // The source pointer lies in the stream's own buffer, which growing may move, so the bytes
    // must still be readable after the room is made. Twelve doublings of 4 bytes give 4 << 12 =
    // 16384.
    for (int I = 0; I < 12; ++I)
        M.WriteBuffer(M.Memory(), M.Size()); // doubles each time
    ASSERT_EQ(M.Size(), 4 << 12);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(M.Memory()) + M.Size() - 8, 8), "abcdabcd");
    TStringStream S("xy");
    S.SetPosition(2);
    S.WriteBuffer(S.DataString().data(), 2);
    EXPECT_EQ(S.DataString(), "xyxy");
}

TEST(Streams, MemoryStreamGrowsGeometrically) {
    TMemoryStream M;
    int Growths = 0;
    std::int64_t LastCapacity = M.Capacity();
    for (int I = 0; I < 100000; ++I) {
        M.WriteBuffer(&I, 1);
        if (M.Capacity() != LastCapacity) {
            ++Growths;
            LastCapacity = M.Capacity();
        }
    }
    EXPECT_EQ(M.Size(), 100000);
    // Growing by a fixed 1024 bytes would take 98 steps for 100000 bytes; doubling from one byte
    // takes 17.
    EXPECT_LT(Growths, 40);
}

// Each stream lives in its own block, so the file is closed before it is read back or opened in
// the next mode.
TEST(FileStreams, CreateTruncatesAndOpenModes) {
    const std::string Path = TempPath("modes.txt");
    WriteText(Path, "old contents that are long");
    {
        TFileStream F(Path, fmCreate);
        EXPECT_EQ(F.Size(), 0);
        F.WriteBuffer("new", 3);
        EXPECT_EQ(F.FileName(), Path);
    }
    EXPECT_EQ(FileText(Path), "new");
    {
        TFileStream F(Path, fmOpenReadWrite | fmShareExclusive);
        EXPECT_EQ(F.Seek(0, soEnd), 3);
        F.WriteBuffer("er", 2);
        F.SetPosition(0);
        char Buf[5];
        F.ReadBuffer(Buf, 5);
        EXPECT_EQ(std::string(Buf, 5), "newer");
        // The position was 5 after reading "newer"; cutting the file to 2 must pull it back too.
        F.SetSize(2);
        EXPECT_EQ(F.Position(), 2);
    }
    EXPECT_EQ(FileText(Path), "ne");
    {
        TFileStream F(Path, fmOpenRead | fmShareDenyNone);
        EXPECT_THROW(F.WriteBuffer("x", 1), EWriteError);
        char Buf[3];
        EXPECT_THROW(F.ReadBuffer(Buf, 3), EReadError);
    }
    {
        TFileStream F(Path, fmOpenWrite);
        char Buf[1];
        // Reading a write-only file gives 0 and leaves the position at 0, so "N" replaces the
        // first byte of "ne".
        EXPECT_EQ(F.Read(Buf, 1), 0);
        F.WriteBuffer("N", 1);
    }
    EXPECT_EQ(FileText(Path), "Ne");
}

TEST(FileStreams, ErrorsNameTheFileAndTheReason) {
    // TempPath creates only its own directory, not "no-such-dir", so both opens fail with ENOENT.
    const std::string Missing = TempPath("no-such-dir/file.txt");
    try {
        TFileStream F(Missing, fmCreate);
        FAIL() << "no error";
    } catch (const EFCreateError& E) {
        EXPECT_EQ(E.Message(), "Cannot create file \"" + Missing + "\". " + std::strerror(ENOENT));
    }
    try {
        TFileStream F(Missing, fmOpenRead);
        FAIL() << "no error";
    } catch (const EFOpenError& E) {
        EXPECT_EQ(E.Message(), "Cannot open file \"" + Missing + "\". " + std::strerror(ENOENT));
    }
    const std::string Dir = TempPath("");
    // POSIX lets a directory be opened for reading, so the class has to refuse it itself.
    EXPECT_THROW(TFileStream(Dir, fmOpenRead), EFOpenError);
    EXPECT_THROW(TFileStream(Dir, fmCreate), EFCreateError);
    EXPECT_THROW(TFileStream(TempPath("modes.txt"), fmOpenRead | 3), EFOpenError);
}

TEST(FileStreams, HandleStreamOverAPipe) {
    int Fds[2];
    ASSERT_EQ(::pipe(Fds), 0);
    {
        THandleStream Out(Fds[1]);
        // Seven bytes fit in the pipe's buffer, so the write does not block although nobody reads
        // yet.
        Out.WriteBuffer("through", 7);
        EXPECT_EQ(Out.Handle(), Fds[1]);
    }
    ::close(Fds[1]); // the stream does not own the handle
    THandleStream In(Fds[0]);
    char Buf[16];
    // Asks for 16 and gets the 7 there are; with the write end closed, a read cannot wait for
    // more.
    EXPECT_EQ(In.Read(Buf, sizeof Buf), 7);
    EXPECT_EQ(std::string(Buf, 7), "through");
    EXPECT_EQ(In.Seek(0, soCurrent), -1); // pipes cannot seek
    ::close(Fds[0]);
}

} // namespace

/*
 * Runs TIniFile against real files: a test puts raw text on disk, reads or changes it through the
 * class, and then compares the exact bytes. Changes stay in memory until UpdateFile or the
 * destructor writes them, so several tests close an inner scope before they look at the file.
 * Modified tells whether changes are still waiting. Section and key names match in any case, and
 * lines that are neither keys nor headers survive a rewrite. A write that fails must raise from
 * UpdateFile and leave the old file whole.
 */
#include "classes/IniFiles.h"
#include "classes/StringList.h"
#include "rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

using namespace vcl;
namespace fs = std::filesystem;
using TLines = std::vector<std::string>;

TLines Lines(const TStrings& S) {
    TLines R;
    for (int I = 0; I < S.Count(); ++I)
        R.push_back(S.Strings(I));
    return R;
}

// Gives every test a folder named after it, so FolderEntries lists nothing that another test left.
class IniFile : public ::testing::Test {
protected:
    void SetUp() override {
        FDir = fs::path(FD_TEST_TMP_DIR) / "ini" /
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Files of an earlier run would break tests that expect a missing file. Removing a folder
        // that does not exist is no error.
        fs::remove_all(FDir);
        fs::create_directories(FDir);
    }

    std::string PathOf(const std::string& Name) const { return (FDir / Name).string(); }

    static std::string FileText(const std::string& Path) {
        // Binary mode keeps CR and LF as stored. A file that cannot be opened gives the empty
        // string, just as an empty file does.
        std::ifstream In(Path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(In), {});
    }
    static void WriteText(const std::string& Path, const std::string& Text) {
        // The unnamed stream closes at the end of this statement, so the text is on disk before a
        // TIniFile opens the path.
        std::ofstream(Path, std::ios::binary) << Text;
    }
    // The names in the folder, to see that no temporary file is left behind.
    std::vector<std::string> FolderEntries() const {
        std::vector<std::string> R;
        for (const auto& E : fs::directory_iterator(FDir))
            R.push_back(E.path().filename().string());
        // A directory iterator promises no order, so the names are sorted to compare with a fixed
        // list.
        std::sort(R.begin(), R.end());
        return R;
    }

    fs::path FDir;
};

TEST_F(IniFile, MissingFileReadsEmptyAndIsCreatedOnUpdate) {
    const std::string Path = PathOf("new.ini");
    {
        TIniFile Ini(Path);
        EXPECT_EQ(Ini.ReadString("S", "K", "dflt"), "dflt");
        TStringList Sections;
        // ReadSections must replace what the list held, not append to it: this line has to be gone
        // afterwards.
        Sections.Add("stale");
        Ini.ReadSections(Sections);
        EXPECT_EQ(Sections.Count(), 0);
        Ini.WriteString("S", "K", "v");
        EXPECT_EQ(Ini.ReadString("s", "k", ""), "v"); // read back at once, any case
        EXPECT_FALSE(fs::exists(Path));               // nothing on disk before the update
        EXPECT_TRUE(Ini.Modified());
    }
    EXPECT_EQ(FileText(Path), "[S]\nK=v\n"); // the destructor wrote it
}

TEST_F(IniFile, RoundTrip) {
    const std::string Path = PathOf("layout.ini");
    {
        TIniFile Ini(Path);
        Ini.WriteString("Button1", "Class", "TButton");
        Ini.WriteInteger("Button1", "Left", -8);
        Ini.WriteString("Form1", "Class", "TForm");
        Ini.WriteBool("Button1", "Visible", true);
        // Only the value changes: the file keeps the section and key spelling of the first write,
        // and Class stays the first line of its section.
        Ini.WriteString("button1", "CLASS", "TSpeedButton"); // same key, other case
        Ini.UpdateFile();
        EXPECT_FALSE(Ini.Modified());
    }
    EXPECT_EQ(FileText(Path),
              "[Button1]\nClass=TSpeedButton\nLeft=-8\nVisible=1\n\n[Form1]\nClass=TForm\n");
    // A second object takes everything from the disk, so the checks below cannot be met by what
    // the first one held in memory.
    TIniFile Ini(Path);
    TStringList L;
    Ini.ReadSections(L);
    EXPECT_EQ(Lines(L), (TLines{"Button1", "Form1"}));
    Ini.ReadSection("BUTTON1", L);
    EXPECT_EQ(Lines(L), (TLines{"Class", "Left", "Visible"}));
    Ini.ReadSectionValues("Button1", L);
    EXPECT_EQ(Lines(L), (TLines{"Class=TSpeedButton", "Left=-8", "Visible=1"}));
    EXPECT_EQ(Ini.ReadInteger("Button1", "Left", 0), -8);
    EXPECT_TRUE(Ini.ReadBool("Button1", "Visible", false));
    EXPECT_FALSE(Ini.Modified());
}

TEST_F(IniFile, IntegersAndBooleans) {
    const std::string Path = PathOf("values.ini");
    // A number counts only if the whole value is one: 12abc gives the default 7, not 12. Both $
    // and 0x start a hexadecimal number, so $1F is 1 * 16 + 15 = 31.
    WriteText(
        Path,
        "[V]\ndec=42\nneg=-3\nhex=$1F\nchex=0x10\nbad=12abc\nempty=\nzero=0\ntwo=2\nyes=yes\n");
    TIniFile Ini(Path);
    struct TCase {
        const char* Key;
        int Integer; // with default 7
        bool Bool;   // with default true
    };
    // Any number but 0 reads as true, also -3 and 2. Text that is no number, such as yes, gives
    // the default, so with the default true only the key zero comes out false.
    const TCase Cases[] = {
        {"dec", 42, true}, {"neg", -3, true},    {"hex", 31, true},  {"chex", 16, true},
        {"bad", 7, true},  {"empty", 7, true},   {"zero", 0, false}, {"two", 2, true},
        {"yes", 7, true},  {"missing", 7, true},
    };
    for (const TCase& C : Cases) {
        EXPECT_EQ(Ini.ReadInteger("V", C.Key, 7), C.Integer) << C.Key;
        EXPECT_EQ(Ini.ReadBool("V", C.Key, true), C.Bool) << C.Key;
    }
    // The same missing key with the other default shows that the true in the table came from the
    // default.
    EXPECT_FALSE(Ini.ReadBool("V", "missing", false));
    EXPECT_EQ(Ini.ReadString("V", "empty", "dflt"), ""); // present, empty
}

TEST_F(IniFile, OddInputIsReadAndKeptWhenRewriting) {
    const std::string Path = PathOf("odd.ini");
    // Mixes what hand-edited files contain: CR LF breaks, blanks around names and values, lines
    // without a key, a repeated key and a section that comes twice under different case.
    WriteText(Path, "; header comment\r\n"
                    "orphan=before any section\r\n"
                    "\r\n"
                    "[ First ]\r\n"
                    "  Key One  =  spaced value  \r\n"
                    "no equals sign here\r\n"
                    "; a comment=with equals\r\n"
                    "KEY ONE=duplicate, ignored\r\n"
                    "=no name\r\n"
                    "\r\n"
                    "[Second]\r\n"
                    "a=1\r\n"
                    "[FIRST]\r\n"
                    "merged=yes\r\n"
                    "[Empty]\r\n");
    TIniFile Ini(Path);
    TStringList L;
    Ini.ReadSections(L);
    EXPECT_EQ(Lines(L), (TLines{"First", "Second", "Empty"}));
    Ini.ReadSectionValues("first", L);
    // The first Key One wins over its duplicate, and the keys of the later [FIRST] join the
    // section that was there first.
    EXPECT_EQ(Lines(L), (TLines{"Key One=spaced value", "merged=yes"}));
    EXPECT_EQ(Ini.ReadString("First", "key one", ""), "spaced value");
    EXPECT_FALSE(Ini.ValueExists("First", "no equals sign here"));
    EXPECT_FALSE(Ini.ValueExists("First", ""));
    // A key above the first header belongs to no section, not even to one with an empty name, yet
    // its line is kept in the file.
    EXPECT_EQ(Ini.ReadString("", "orphan", "none"), "none");
    EXPECT_TRUE(Ini.SectionExists("SECOND"));
    EXPECT_FALSE(Ini.SectionExists("Empty")); // no keys
    EXPECT_FALSE(Ini.SectionExists("Nowhere"));

    // One small change is enough to have the whole file written again, which shows what a rewrite
    // does to the lines nobody touched.
    Ini.WriteString("Second", "b", "2");
    Ini.UpdateFile();
    // The rewrite turns CR LF into LF, trims blanks around names and values, drops the duplicate
    // key, moves merged up into First and parts the sections by one blank line. Comments and lines
    // without a usable name stay where they were.
    EXPECT_EQ(FileText(Path), "; header comment\n"
                              "orphan=before any section\n"
                              "\n"
                              "[First]\n"
                              "Key One=spaced value\n"
                              "no equals sign here\n"
                              "; a comment=with equals\n"
                              "=no name\n"
                              "merged=yes\n"
                              "\n"
                              "[Second]\n"
                              "a=1\n"
                              "b=2\n"
                              "\n"
                              "[Empty]\n");
}

// Found by fuzzing: names and values that the file cannot hold as they are
// were written anyway, and the file read back with other sections and keys.
TEST_F(IniFile, WritesThatCannotReadBackAsWrittenRaise) {
    const std::string Path = PathOf("refused.ini");
    // The last line opens with a bracket but does not close with one, so it is read as a key named
    // [x with the value y.
    WriteText(Path, "[S]\nkept=1\n[x=y\n");
    TIniFile Ini(Path);
    struct TCase {
        std::string Section, Key, Value;
    };
    // Each case would read back as something else. A line break would split the line, a=b would
    // become the key a, and ;k a comment. The key [k with the value v] would give the line [k=v],
    // which is a section header.
    const TCase Cases[] = {
        {"two\nlines", "k", "v"}, {"S", "a\rb", "v"}, {"S", "k", "one\ntwo"},
        {"S", "  ", "v"},         {"S", "a=b", "v"},  {"S", ";k", "v"},
        {"S", "[k", "v]"},        {"S", "[x", "z]"}, // [x is a key read from the file
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Section + "/" + C.Key + "/" + C.Value);
        EXPECT_THROW(Ini.WriteString(C.Section, C.Key, C.Value), EIniFileException);
    }
    EXPECT_THROW(Ini.WriteInteger("S", "", 1), EIniFileException);
    // A refused write must raise before it changes anything, so nothing is waiting to be written
    // after all these attempts.
    EXPECT_FALSE(Ini.Modified());

    // A single bracket does no harm. The line [k=v does not end with a bracket and k]=[v] does not
    // begin with one, so neither is taken for a header.
    Ini.WriteString("S", "[k", "v");
    Ini.WriteString("S", "k]", "[v]");
    Ini.UpdateFile();
    const TIniFile Again(Path);
    TStringList L;
    Again.ReadSectionValues("S", L);
    EXPECT_EQ(Lines(L), (TLines{"kept=1", "[x=y", "[k=v", "k]=[v]"}));
    Again.ReadSections(L);
    EXPECT_EQ(Lines(L), TLines{"S"});
}

TEST_F(IniFile, EraseSectionAndDeleteKey) {
    const std::string Path = PathOf("erase.ini");
    WriteText(Path, "[A]\nx=1\ny=2\n\n[B]\nz=3\n\n[C]\nw=4\n");
    TIniFile Ini(Path);
    Ini.EraseSection("b");
    // Erasing or deleting what is not there does nothing and raises nothing, for a section, a key,
    // and a key in a missing section alike.
    Ini.EraseSection("missing");
    Ini.DeleteKey("A", "X");
    Ini.DeleteKey("A", "missing");
    Ini.DeleteKey("missing", "x");
    EXPECT_FALSE(Ini.ValueExists("A", "x"));
    EXPECT_TRUE(Ini.ValueExists("a", "Y"));
    Ini.WriteString("A", "x", "back"); // goes after y, before the blank line
    Ini.WriteString("B", "z", "new");  // a new section at the end
    Ini.UpdateFile();
    // The blank line after the erased B went with it, and the new B gets one before it, so the
    // sections stay parted by exactly one.
    EXPECT_EQ(FileText(Path), "[A]\ny=2\nx=back\n\n[C]\nw=4\n\n[B]\nz=new\n");
}

TEST_F(IniFile, ManySections) {
    const std::string Path = PathOf("many.ini");
    {
        TIniFile Ini(Path);
        for (int I = 0; I < 5000; ++I) {
            const std::string Section = "Control" + std::to_string(I);
            Ini.WriteString(Section, "Class", "TButton");
            Ini.WriteInteger(Section, "Left", I);
        }
        Ini.UpdateFile();
    }
    TIniFile Ini(Path);
    TStringList Sections;
    Ini.ReadSections(Sections);
    ASSERT_EQ(Sections.Count(), 5000);
    EXPECT_EQ(Ini.ReadInteger("control4321", "left", -1), 4321);
    // The names were read into a list of their own, so erasing sections does not shift the indexes
    // of this loop.
    for (int I = 0; I < Sections.Count(); ++I)
        Ini.EraseSection(Sections.Strings(I));
    Ini.ReadSections(Sections);
    EXPECT_EQ(Sections.Count(), 0);
    Ini.UpdateFile();
    EXPECT_EQ(FileText(Path), "");
}

// A section's keys are found by walking its lines while it holds a few and
// through an index beyond that: the lookups must agree on either side.
TEST_F(IniFile, KeysOfBigAndSmallSectionsAreFoundAlikeAfterGrowingAndShrinking) {
    const std::string Path = PathOf("keys.ini");
    TIniFile Ini(Path);
    for (int I = 0; I < 40; ++I)
        Ini.WriteInteger("Big", "Key" + std::to_string(I), I);
    // Removes the 20 even keys and leaves the 20 odd ones. The next loop adds the 10 multiples of
    // 4 again, at the end of the section and with new values.
    for (int I = 0; I < 40; I += 2)
        Ini.DeleteKey("big", "KEY" + std::to_string(I));
    for (int I = 0; I < 40; I += 4)
        Ini.WriteInteger("BIG", "key" + std::to_string(I), 100 + I);
    Ini.WriteInteger("Small", "A", 1);
    for (int I = 0; I < 40; ++I) {
        // For example, key 8 was deleted and written again and gives 108, key 6 stays deleted and
        // gives the default -1, and key 7 was never touched and gives 7.
        const int Expected = I % 4 == 0 ? 100 + I : I % 2 == 0 ? -1 : I;
        EXPECT_EQ(Ini.ReadInteger("Big", "kEy" + std::to_string(I), -1), Expected) << I;
    }
    TStringList Keys;
    Ini.ReadSection("Big", Keys);
    // 20 odd keys and 10 that came back. Key0 lost its first place when it was deleted, so Key1
    // leads, and key36 is last, in the spelling of its second write.
    EXPECT_EQ(Keys.Count(), 30);
    EXPECT_EQ(Keys.Strings(0), "Key1");
    EXPECT_EQ(Keys.Strings(29), "key36");
    EXPECT_EQ(Ini.ReadInteger("small", "a", 0), 1);
    Ini.UpdateFile();
    TIniFile Again(Path);
    EXPECT_EQ(Again.ReadInteger("Big", "KEY39", -1), 39);
}

TEST_F(IniFile, DiscardChangesLeavesTheFileAsItWas) {
    const std::string Path = PathOf("discard.ini");
    WriteText(Path, "; note\n[A]\nx = 1\n");
    {
        TIniFile Ini(Path);
        Ini.EraseSection("A");
        Ini.WriteString("B", "y", "2");
        // Goes back to the state of the file: the erased section A returns and the new section B
        // is gone.
        Ini.DiscardChanges();
        EXPECT_FALSE(Ini.Modified());
        EXPECT_EQ(Ini.ReadString("A", "x", ""), "1");
        EXPECT_EQ(Ini.ReadString("B", "y", ""), "");
    }
    // The blanks around the equals sign prove that the destructor did not write: a rewrite would
    // have made the line x=1.
    EXPECT_EQ(FileText(Path), "; note\n[A]\nx = 1\n");
}

TEST_F(IniFile, UnreadableFileRaises) {
    fs::create_directories(FDir / "folder.ini");
    // A missing file reads as empty, but a path that exists and cannot be read as a file must
    // raise. A folder does that for every user, while permission bits would not stop root.
    EXPECT_THROW(TIniFile(PathOf("folder.ini")), EFOpenError);
}

TEST_F(IniFile, FailedWritesRaiseAndLeaveTheOldFile) {
    // The folder does not exist.
    const std::string Missing = PathOf("no/such/folder/x.ini");
    {
        // The constructor takes a path in a missing folder as a file that does not exist yet, so
        // the error comes only with the update.
        TIniFile Ini(Missing);
        Ini.WriteString("S", "K", "V");
        try {
            Ini.UpdateFile();
            FAIL() << "no error";
        } catch (const EFCreateError& E) {
            EXPECT_EQ(E.Message(),
                      "Cannot create file \"" + Missing + "\". " + std::strerror(ENOENT));
        }
        // After a failed update the changes are still waiting, so a later call can try again.
        EXPECT_TRUE(Ini.Modified());
    } // the destructor's second attempt fails quietly

    // The target turns into a folder after reading: it cannot be replaced.
    const std::string Target = PathOf("target.ini");
    {
        TIniFile Ini(Target);
        Ini.WriteString("S", "K", "V");
        // Made after the constructor has read the path as missing. A folder, here with another one
        // inside, cannot be replaced by a file.
        fs::create_directories(FDir / "target.ini" / "inside");
        try {
            Ini.UpdateFile();
            FAIL() << "no error";
        } catch (const EFCreateError& E) {
            EXPECT_NE(E.Message().find("\"" + Target + "\""), std::string::npos) << E.Message();
        }
    }
    EXPECT_TRUE(fs::is_directory(FDir / "target.ini" / "inside"));
    // Done after Ini is gone, as its destructor could otherwise still create target.ini, and the
    // folder listing further down would then hold one name more.
    fs::remove_all(FDir / "target.ini");

    // The disk takes only a few bytes: the write fails half way.
    const std::string Old = PathOf("old.ini");
    const std::string OldText = "[Keep]\nvalue=original\n";
    WriteText(Old, OldText);
    {
        TIniFile Ini(Old);
        // With 4096 characters the text is far over the limit of 100 bytes set below.
        Ini.WriteString("Keep", "value", std::string(4096, 'x'));
        struct rlimit Saved {};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &Saved), 0);
        // By default this signal ends the process when a write passes the file size limit.
        // Ignored, it lets the write fail with EFBIG, which the class can report.
        const auto OldHandler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit Small = Saved;
        // Only the soft limit is lowered. The hard one stays, so the process may raise the soft
        // limit again without special rights.
        Small.rlim_cur = 100;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &Small), 0);
        // The limit holds for the whole process, test output to a file included, so the message is
        // only stored here and checked once the limit is back.
        std::string Message;
        try {
            Ini.UpdateFile();
        } catch (const EWriteError& E) {
            Message = E.Message();
        }
        ::setrlimit(RLIMIT_FSIZE, &Saved);
        std::signal(SIGXFSZ, OldHandler);
        EXPECT_EQ(Message, "Cannot write file \"" + Old + "\". " + std::strerror(EFBIG));
        EXPECT_EQ(FileText(Old), OldText);
        EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"old.ini"})); // no temporary left
        // Takes the big value away, so the write in the destructor has nothing left but an empty
        // text.
        Ini.EraseSection("Keep");
    } // the destructor now succeeds
    EXPECT_EQ(FileText(Old), "");
}

TEST_F(IniFile, ReplacingKeepsPermissions) {
    const std::string Path = PathOf("perm.ini");
    WriteText(Path, "[S]\nk=1\n");
    // This is mode 640, which differs from the 644 that a new file gets under the common umask
    // 022. A replacement that did not take over the mode would show.
    fs::permissions(Path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    {
        TIniFile Ini(Path);
        Ini.WriteString("S", "k", "2");
    }
    EXPECT_EQ(FileText(Path), "[S]\nk=2\n");
    EXPECT_EQ(fs::status(Path).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

} // namespace

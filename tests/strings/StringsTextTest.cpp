/*
 * Checks how TStringList turns text into lines and back, by line breaks, by comma text and by a
 * chosen delimiter and quote, and then through files and streams. The helpers build a new list for
 * each call, so no case sees the lines of another. Reading accepts LF, CR and CR LF, but writing
 * ends each line with LF.
 */
#include "classes/StringList.h"
#include "rtl/Exceptions.h"
#include "rtl/Streams.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace vcl;
using TLines = std::vector<std::string>;

TLines Lines(const TStrings& S) {
    TLines R;
    for (int I = 0; I < S.Count(); ++I)
        R.push_back(S.Strings(I));
    return R;
}

TLines FromText(std::string_view Text) {
    TStringList L;
    L.SetText(Text);
    return Lines(L);
}

TLines FromCommaText(std::string_view Text) {
    TStringList L;
    L.SetCommaText(Text);
    return Lines(L);
}

std::string CommaTextOf(const TLines& Items) {
    TStringList L;
    for (const std::string& S : Items)
        L.Add(S);
    return L.CommaText();
}

TEST(StringsText, SplitsOnEveryLineBreak) {
    struct TCase {
        const char* Text;
        TLines Expected;
    };
    // A break ends a line and does not open a new one: a with a final break is one line, and a
    // lone break is one empty line.
    const TCase Cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\n", {"a"}},
        {"a\nb", {"a", "b"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb", {"a", "b"}},
        {"a\n\nb", {"a", "", "b"}},
        {"\n", {""}},
        {"a\r\n\r\n", {"a", ""}},
        {"a\n\rb", {"a", "", "b"}}, // LF then CR: two breaks
    };
    for (const TCase& C : Cases)
        EXPECT_EQ(FromText(C.Text), C.Expected) << C.Text;

    TStringList L;
    L.SetText("x\r\ny");
    EXPECT_EQ(L.Text(), "x\ny\n"); // every line ends with LF
    L.Clear();
    EXPECT_EQ(L.Text(), "");
}

TEST(StringsText, CommaTextQuoting) {
    struct TCase {
        TLines Items;
        const char* Text;
    };
    // The table is used in both directions. A single empty line needs the quotes, because an empty
    // text reads back as no lines, while two empty lines are told by the comma alone.
    const TCase Cases[] = {
        {{}, ""},
        {{""}, "\"\""},
        {{"a", "b"}, "a,b"},
        {{"a", "", "b"}, "a,,b"},
        {{"two words"}, "\"two words\""},
        {{"a,b"}, "\"a,b\""},
        {{"say \"hi\""}, "\"say \"\"hi\"\"\""},
        {{"tab\there"}, "\"tab\there\""},
        {{"é"}, "é"},
        {{"", ""}, ","},
    };
    for (const TCase& C : Cases) {
        EXPECT_EQ(CommaTextOf(C.Items), C.Text);
        EXPECT_EQ(FromCommaText(C.Text), C.Items) << C.Text; // and back
    }
}

TEST(StringsText, CommaTextParsing) {
    struct TCase {
        const char* Text;
        TLines Expected;
    };
    // Blanks around a comma belong to that one separator. A comma at the end still leaves an empty
    // item, and text right after a closing quote starts a new one.
    const TCase Cases[] = {
        {"a b,c", {"a", "b", "c"}}, // blanks separate too
        {"  a ,  b  ", {"a", "b"}},
        {"a,", {"a", ""}},
        {",a", {"", "a"}},
        {"\"unterminated", {"unterminated"}},
        {"\"q\"x,y", {"q", "x", "y"}},
        {"\"a\"\"b\"", {"a\"b"}},
        {"   ", {}},
        {"a,,,b", {"a", "", "", "b"}},
    };
    for (const TCase& C : Cases)
        EXPECT_EQ(FromCommaText(C.Text), C.Expected) << C.Text;
}

TEST(StringsText, StrictDelimitedText) {
    TStringList L;
    L.SetDelimiter(';');
    L.SetQuoteChar('\'');
    L.SetStrictDelimiter(true);
    // In strict mode only the semicolon separates, so blanks stay part of the item. The quotes are
    // needed just for d;e, which holds the delimiter.
    L.SetDelimitedText(" a b ;c;'d;e'");
    EXPECT_EQ(Lines(L), (TLines{" a b ", "c", "d;e"}));
    EXPECT_EQ(L.DelimitedText(), " a b ;c;'d;e'");
    // Without strict mode blanks separate as well, so the first item now needs quotes to be read
    // back whole.
    L.SetStrictDelimiter(false);
    EXPECT_EQ(L.DelimitedText(), "' a b ';c;'d;e'");
}

TEST(StringsText, FilesAndStreams) {
    const std::filesystem::path Dir = std::filesystem::path(FD_TEST_TMP_DIR) / "strings";
    std::filesystem::create_directories(Dir);
    const std::string Path = (Dir / "lines.txt").string();

    TStringList L;
    L.SetText("one\ntwo");
    L.SaveToFile(Path);
    TStringList Back;
    Back.LoadFromFile(Path);
    EXPECT_EQ(Lines(Back), (TLines{"one", "two"}));

    // The word junk takes bytes 0 to 3, so position 4 is the byte order mark, which must not end
    // up in the first line.
    TStringStream Bom("junk\xEF\xBB\xBFx\r\ny");
    Bom.SetPosition(4); // reads from the position
    Back.LoadFromStream(Bom);
    EXPECT_EQ(Lines(Back), (TLines{"x", "y"}));
    TStringStream Out;
    Back.SaveToStream(Out);
    EXPECT_EQ(Out.DataString(), "x\ny\n");

    EXPECT_THROW(Back.LoadFromFile((Dir / "missing.txt").string()), EFOpenError);
    // The failed load must raise before the old lines are cleared.
    EXPECT_EQ(Lines(Back), (TLines{"x", "y"}));
}

} // namespace

#include "classes/IniFiles.h"

#include "classes/StringList.h"
#include "rtl/Exceptions.h"
#include "rtl/FileReplace.h"
#include "rtl/Streams.h"
#include "rtl/SysUtils.h"

#include <cerrno>
#include <iterator>
#include <list>
#include <string_view>
#include <sys/stat.h>
#include <unordered_map>

namespace vcl {

// ---- The model ----
//
// Sections live in a list (erasing one leaves the others in place) indexed by
// their lower-case names; each section's lines live in a list, indexed by the
// lower-case key names once there are more than a few. Every operation is a
// hash lookup plus a list edit, or a walk of a few lines.

namespace {

// A line of a section: a key with its value, or a line kept as it was read.
struct TIniLine {
    bool IsKey = false;
    std::string Key;   // a key's name as written
    std::string Value; // a key's value, or the whole kept line
};
using TLines = std::list<TIniLine>;

// A section's keys are found by a walk of its lines while it holds a few
// (most sections of a layout hold six), through an index of lower-case names
// once it holds more: thousands of small sections cost no hash table each.
struct TIniSection {
    static constexpr std::size_t IndexFrom = 16;

    std::string Name;
    TLines Lines;
    std::size_t KeyCount = 0;
    std::unordered_map<std::string, TLines::iterator> Index; // empty below IndexFrom keys

    // Key is trimmed.
    TLines::iterator Find(std::string_view Key) {
        if (!Index.empty()) {
            const auto It = Index.find(LowerCase(Key));
            return It == Index.end() ? Lines.end() : It->second;
        }
        for (auto It = Lines.begin(); It != Lines.end(); ++It)
            if (It->IsKey && SameText(It->Key, Key)) return It;
        return Lines.end();
    }
    // Line is a key just inserted.
    void Indexed(TLines::iterator Line) {
        ++KeyCount;
        if (!Index.empty()) {
            Index.emplace(LowerCase(Line->Key), Line);
        } else if (KeyCount > IndexFrom) {
            for (auto It = Lines.begin(); It != Lines.end(); ++It)
                if (It->IsKey) Index.emplace(LowerCase(It->Key), It);
        }
    }
    void Erase(TLines::iterator Line) {
        if (!Index.empty()) Index.erase(LowerCase(Line->Key));
        Lines.erase(Line);
        --KeyCount;
    }
};
using TSections = std::list<TIniSection>;

bool IsBlankLine(const TIniLine& Line) {
    return !Line.IsKey && Trim(Line.Value).empty();
}

bool HasLineBreak(std::string_view S) {
    return S.find_first_of("\r\n") != std::string_view::npos;
}

// Raises EIniFileException unless the trimmed Section, Key and Value render as
// a line that reads back as that key with that value in that section.
void CheckWritable(const std::string& Section, const std::string& Key, const std::string& Value) {
    if (HasLineBreak(Section))
        throw EIniFileException(
            Format("Invalid section name \"%s\": it must be one line", Section));
    if (Key.empty() || HasLineBreak(Key) || Key.find('=') != std::string::npos ||
        Key.front() == ';')
        throw EIniFileException(Format("Invalid key name \"%s\": it must be one line, not empty, "
                                       "without '=' and not begin with ';'",
                                       Key));
    if (HasLineBreak(Value))
        throw EIniFileException(Format("Invalid value of key \"%s\": it must be one line", Key));
    if (Key.front() == '[' && !Value.empty() && Value.back() == ']')
        throw EIniFileException(Format(
            "Invalid key name \"%s\": beginning with '[' it cannot take a value ending with ']'",
            Key));
}

} // namespace

struct TIniFile::TData {
    TLines Preamble; // lines before the first section
    TSections Sections;
    std::unordered_map<std::string, TSections::iterator> Index;
    bool Modified = false;

    TIniSection* Find(const std::string& Name) {
        const auto It = Index.find(LowerCase(Trim(Name)));
        return It == Index.end() ? nullptr : &*It->second;
    }
    const TIniSection* Find(const std::string& Name) const {
        return const_cast<TData*>(this)->Find(Name);
    }

    TIniSection& FindOrAdd(const std::string& Name) {
        const std::string Trimmed = Trim(Name);
        auto [It, Added] = Index.try_emplace(LowerCase(Trimmed));
        if (Added) {
            Sections.push_back(TIniSection{Trimmed, {}, 0, {}});
            It->second = std::prev(Sections.end());
        }
        return *It->second;
    }

    static const TIniLine* FindKey(const TIniSection* Section, const std::string& Key) {
        if (Section == nullptr) return nullptr;
        const auto It = const_cast<TIniSection*>(Section)->Find(Trim(Key));
        return It == Section->Lines.end() ? nullptr : &*It;
    }

    // Adds a key after the section's last line that is not blank, so a blank
    // line that separates it from the next section stays last. A key that is
    // already there is dropped (the first one wins).
    static void AddKey(TIniSection& Section, std::string Key, std::string Value) {
        if (Section.Find(Key) != Section.Lines.end()) return;
        auto Pos = Section.Lines.end();
        while (Pos != Section.Lines.begin() && IsBlankLine(*std::prev(Pos)))
            --Pos;
        Section.Indexed(
            Section.Lines.insert(Pos, TIniLine{true, std::move(Key), std::move(Value)}));
    }

    void Parse(std::string_view Text);
    std::string Render() const;
};

void TIniFile::TData::Parse(std::string_view Text) {
    if (Text.starts_with("\xEF\xBB\xBF")) Text.remove_prefix(3);
    TIniSection* Current = nullptr;
    std::size_t P = 0;
    while (P < Text.size()) {
        // One scan to the next line end (searching for each kind apart would scan to the
        // end of the text for the kind it lacks, on every line).
        const std::size_t End = Text.find_first_of("\r\n", P);
        const std::size_t Stop = End == std::string_view::npos ? Text.size() : End;
        const std::string_view Raw = Text.substr(P, Stop - P);
        P = Stop;
        if (P < Text.size() && Text[P] == '\r') ++P;
        if (P < Text.size() && Text[P] == '\n') ++P;

        const std::string Line = Trim(Raw);
        if (Line.size() >= 2 && Line.front() == '[' && Line.back() == ']') {
            Current = &FindOrAdd(Line.substr(1, Line.size() - 2));
            continue;
        }
        const std::size_t Eq = Line.find('=');
        if (Current != nullptr && !Line.empty() && Line[0] != ';' && Eq != std::string::npos) {
            std::string Key = Trim(std::string_view(Line).substr(0, Eq));
            if (!Key.empty()) {
                AddKey(*Current, std::move(Key), Trim(std::string_view(Line).substr(Eq + 1)));
                continue;
            }
        }
        TLines& Lines = Current != nullptr ? Current->Lines : Preamble;
        Lines.push_back(TIniLine{false, {}, std::string(Raw)});
    }
}

std::string TIniFile::TData::Render() const {
    std::string Out;
    bool LastBlank = true; // no separator before the first section
    auto Emit = [&](const TIniLine& Line) {
        if (Line.IsKey) {
            Out += Line.Key;
            Out += '=';
        }
        Out += Line.Value;
        Out += '\n';
        LastBlank = IsBlankLine(Line);
    };
    for (const TIniLine& Line : Preamble)
        Emit(Line);
    for (const TIniSection& Section : Sections) {
        if (!LastBlank) Out += '\n';
        Out += '[';
        Out += Section.Name;
        Out += "]\n";
        LastBlank = false;
        for (const TIniLine& Line : Section.Lines)
            Emit(Line);
    }
    return Out;
}

// ---- Files ----

namespace {

// The file's bytes; nothing when there is no such file. Any other failure
// (no permission, a folder) raises EFOpenError.
std::string ReadWholeFile(const std::string& FileName) {
    struct stat Info {};
    if (::stat(FileName.c_str(), &Info) != 0 && (errno == ENOENT || errno == ENOTDIR)) return {};
    TFileStream File(FileName, fmOpenRead | fmShareDenyWrite);
    std::string Bytes(static_cast<std::size_t>(File.Size()), '\0');
    Bytes.resize(
        static_cast<std::size_t>(File.Read(Bytes.data(), static_cast<std::int64_t>(Bytes.size()))));
    return Bytes;
}

} // namespace

// ---- TIniFile ----

TIniFile::TIniFile(const std::string& FileName)
    : FFileName(FileName), FData(std::make_unique<TData>()) {
    FData->Parse(ReadWholeFile(FileName));
}

TIniFile::~TIniFile() {
    if (!FData->Modified) return;
    try {
        UpdateFile();
    } catch (...) {
        // A destructor never raises; UpdateFile reports failures to whoever asks.
    }
}

bool TIniFile::Modified() const {
    return FData->Modified;
}

void TIniFile::DiscardChanges() {
    FData->Modified = false; // nothing is written even when reading again fails
    auto Fresh = std::make_unique<TData>();
    Fresh->Parse(ReadWholeFile(FFileName));
    FData = std::move(Fresh);
}

void TIniFile::UpdateFile() {
    ReplaceFile(FFileName, FData->Render());
    FData->Modified = false;
}

std::string TIniFile::ReadString(const std::string& Section, const std::string& Ident,
                                 const std::string& Default) const {
    const TIniLine* Line = TData::FindKey(FData->Find(Section), Ident);
    return Line != nullptr ? Line->Value : Default;
}

void TIniFile::WriteString(const std::string& Section, const std::string& Ident,
                           const std::string& Value) {
    const std::string Key = Trim(Ident);
    std::string Trimmed = Trim(Value);
    // A key read from the file keeps the spelling it had there.
    const TIniLine* Existing = TData::FindKey(FData->Find(Section), Key);
    CheckWritable(Trim(Section), Existing != nullptr ? Existing->Key : Key, Trimmed);
    TIniSection& S = FData->FindOrAdd(Section);
    const auto It = S.Find(Key);
    if (It != S.Lines.end()) {
        if (It->Value == Trimmed) return;
        It->Value = std::move(Trimmed);
    } else {
        TData::AddKey(S, Key, std::move(Trimmed));
    }
    FData->Modified = true;
}

std::int32_t TIniFile::ReadInteger(const std::string& Section, const std::string& Ident,
                                   std::int32_t Default) const {
    const TIniLine* Line = TData::FindKey(FData->Find(Section), Ident);
    return Line != nullptr ? StrToIntDef(Line->Value, Default) : Default;
}

void TIniFile::WriteInteger(const std::string& Section, const std::string& Ident,
                            std::int32_t Value) {
    WriteString(Section, Ident, IntToStr(Value));
}

bool TIniFile::ReadBool(const std::string& Section, const std::string& Ident, bool Default) const {
    return ReadInteger(Section, Ident, Default ? 1 : 0) != 0;
}

void TIniFile::WriteBool(const std::string& Section, const std::string& Ident, bool Value) {
    WriteString(Section, Ident, Value ? "1" : "0");
}

namespace {

// Replaces the contents of Strings as one update.
template <class F> void Fill(TStrings& Strings, F&& AddAll) {
    Strings.BeginUpdate();
    try {
        Strings.Clear();
        AddAll();
    } catch (...) {
        Strings.EndUpdate();
        throw;
    }
    Strings.EndUpdate();
}

} // namespace

void TIniFile::ReadSections(TStrings& Strings) const {
    Fill(Strings, [&] {
        for (const TIniSection& S : FData->Sections)
            Strings.Add(S.Name);
    });
}

void TIniFile::ReadSection(const std::string& Section, TStrings& Strings) const {
    const TIniSection* S = FData->Find(Section);
    Fill(Strings, [&] {
        if (S == nullptr) return;
        for (const TIniLine& Line : S->Lines)
            if (Line.IsKey) Strings.Add(Line.Key);
    });
}

void TIniFile::ReadSectionValues(const std::string& Section, TStrings& Strings) const {
    const TIniSection* S = FData->Find(Section);
    Fill(Strings, [&] {
        if (S == nullptr) return;
        for (const TIniLine& Line : S->Lines)
            if (Line.IsKey) Strings.Add(Line.Key + "=" + Line.Value);
    });
}

bool TIniFile::SectionExists(const std::string& Section) const {
    const TIniSection* S = FData->Find(Section);
    return S != nullptr && S->KeyCount > 0;
}

bool TIniFile::ValueExists(const std::string& Section, const std::string& Ident) const {
    return TData::FindKey(FData->Find(Section), Ident) != nullptr;
}

void TIniFile::EraseSection(const std::string& Section) {
    const auto It = FData->Index.find(LowerCase(Trim(Section)));
    if (It == FData->Index.end()) return;
    FData->Sections.erase(It->second);
    FData->Index.erase(It);
    FData->Modified = true;
}

void TIniFile::DeleteKey(const std::string& Section, const std::string& Ident) {
    TIniSection* S = FData->Find(Section);
    if (S == nullptr) return;
    const auto It = S->Find(Trim(Ident));
    if (It == S->Lines.end()) return;
    S->Erase(It);
    FData->Modified = true;
}

} // namespace vcl

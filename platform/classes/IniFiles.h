#pragma once
// TIniFile: an INI file of [Section] headers and Key=Value lines, read into
// memory when the object is made and written back by UpdateFile.
//
// - A file that does not exist reads as empty; one that exists but cannot be
//   read raises EFOpenError from the constructor.
// - Section and key names compare without regard to ASCII case and are
//   trimmed; values are trimmed. File order is kept; new sections go to the
//   end, new keys to the end of their section. What is written is read back at
//   once.
// - Writing refuses, with EIniFileException, what could not be read back as
//   written: a section name, key or value that holds a line break, a key that
//   is empty, holds '=' or begins with ';', and a key beginning with '[' given
//   a value ending with ']' (the line would read as a section header).
// - Reading the file: blank lines, comments (';') and lines without '=' are
//   kept as they are and written back, but are not keys; a repeated section
//   joins the first one of its name; of keys repeated in a section, the first
//   wins and the others are dropped. CRLF and CR line ends are read; LF is
//   written.
// - Changes stay in memory until UpdateFile, which writes the whole file to a
//   temporary file in the same folder and renames it over the old one, so a
//   failed write leaves the old file as it was. It raises EFCreateError
//   'Cannot create file "NAME". REASON' when the file cannot be created or
//   replaced, EWriteError 'Cannot write file "NAME". REASON' when writing fails.
// - The destructor writes pending changes and swallows a failure (it never
//   raises); call UpdateFile to learn of one, DiscardChanges to write none.

#include "classes/Object.h"
#include "rtl/Exceptions.h"

#include <cstdint>
#include <memory>
#include <string>

namespace vcl {

class TStrings;

FD_DECLARE_EXCEPTION(EIniFileException, Exception);

class TIniFile : public TObject {
    FD_CLASS(TIniFile, TObject)
public:
    explicit TIniFile(const std::string& FileName);
    ~TIniFile() override;

    const std::string& FileName() const { return FFileName; }

    std::string ReadString(const std::string& Section, const std::string& Ident,
                           const std::string& Default) const;
    void WriteString(const std::string& Section, const std::string& Ident,
                     const std::string& Value);
    // Decimal or hex ("$1F", "0x1F") text; Default when missing or not a number.
    std::int32_t ReadInteger(const std::string& Section, const std::string& Ident,
                             std::int32_t Default) const;
    void WriteInteger(const std::string& Section, const std::string& Ident, std::int32_t Value);
    // An integer, 0 being false and any other true; Default when missing or not
    // a number. Written as 1 or 0.
    bool ReadBool(const std::string& Section, const std::string& Ident, bool Default) const;
    void WriteBool(const std::string& Section, const std::string& Ident, bool Value);

    // These replace the contents of Strings: the section names in file order,
    // the key names of one section, or its Key=Value lines.
    void ReadSections(TStrings& Strings) const;
    void ReadSection(const std::string& Section, TStrings& Strings) const;
    void ReadSectionValues(const std::string& Section, TStrings& Strings) const;

    // As in the class library, a section exists when it holds at least one key.
    bool SectionExists(const std::string& Section) const;
    bool ValueExists(const std::string& Section, const std::string& Ident) const;
    void EraseSection(const std::string& Section);
    void DeleteKey(const std::string& Section, const std::string& Ident);

    // Writes the file now (see above); raises on failure.
    void UpdateFile();
    // Whether there are changes that have not reached the file.
    bool Modified() const;
    // Drops the changes that have not reached the file by reading it again,
    // so that the destructor writes nothing (an operation that failed half-way
    // leaves the file as it was).
    void DiscardChanges();

private:
    struct TData;
    std::string FFileName;
    std::unique_ptr<TData> FData;
};

} // namespace vcl

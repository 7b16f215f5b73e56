#pragma once
// TStrings, the abstract list of strings with an object per line, and
// TStringList, its implementation in memory with sorting, duplicates control
// and change notification.
//
// Text joins the lines with LF ("\n") and ends every line with it, as the class
// library ends every line with its line break; reading text splits on LF, CRLF
// and CR. Names compare without regard to ASCII case unless a list is
// CaseSensitive; sorted order is byte order of the (upper-cased) text. Objects
// attached to lines are never owned by the list.

#include "classes/Events.h"
#include "classes/Persistent.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vcl {

class TStream;

class TStrings : public TPersistent {
    FD_CLASS(TStrings, TPersistent)
public:
    TStrings() = default;

    // ---- The lines ----
    int Count() const { return GetCount(); }
    std::string Strings(int Index) const { return Get(Index); }
    void SetStrings(int Index, const std::string& S) { Put(Index, S); }
    std::string operator[](int Index) const { return Get(Index); }
    TObject* Objects(int Index) const { return GetObject(Index); }
    void SetObjects(int Index, TObject* Obj) { PutObject(Index, Obj); }

    // Appends (or, in a sorted list, inserts in order) and returns the index.
    virtual int Add(const std::string& S);
    virtual int AddObject(const std::string& S, TObject* Obj);
    void Append(const std::string& S) { Add(S); }
    // Adds every line of Strings with its object, as one update.
    virtual void AddStrings(const TStrings& Strings);
    virtual void Insert(int Index, const std::string& S) = 0;
    virtual void InsertObject(int Index, const std::string& S, TObject* Obj);
    virtual void Delete(int Index) = 0;
    virtual void Clear() = 0;
    virtual void Exchange(int Index1, int Index2);
    // Takes the line at CurIndex out and puts it back at NewIndex.
    virtual void Move(int CurIndex, int NewIndex);

    // Copies the lines and objects of another TStrings, as one update; other
    // sources go to TPersistent, which raises EConvertError.
    void Assign(TPersistent* Source) override;
    // Same lines in the same order (compared exactly, whatever CaseSensitive).
    bool Equals(const TStrings& Strings) const;

    // ---- Searching ----
    virtual int IndexOf(const std::string& S) const;
    int IndexOfName(const std::string& Name) const;
    int IndexOfObject(const TObject* Obj) const;

    // ---- Name=value lines ----
    // The part before the first separator; empty when a line has none.
    std::string Names(int Index) const;
    // The value of the first line named Name; empty when there is none.
    std::string Values(const std::string& Name) const;
    // Sets the value of the line named Name, adding the line when missing; an
    // empty Value deletes the line.
    void SetValues(const std::string& Name, const std::string& Value);
    // The part after the first separator; empty when a line has none.
    std::string ValueFromIndex(int Index) const;
    void SetValueFromIndex(int Index, const std::string& Value);
    char NameValueSeparator() const { return FNameValueSeparator; }
    void SetNameValueSeparator(char Value) { FNameValueSeparator = Value; }

    // ---- Whole text ----
    std::string Text() const;
    void SetText(std::string_view Value);
    // The lines joined by commas, each quoted with double quotes when it holds
    // a blank, a control character, a comma or a quote (quotes doubled); a
    // single empty line is "". Setting splits on commas and, outside quotes,
    // on blanks; empty items between commas become empty lines.
    std::string CommaText() const;
    void SetCommaText(std::string_view Value);
    // The same with Delimiter and QuoteChar; StrictDelimiter splits on the
    // delimiter only, keeping blanks, and quotes only what holds a delimiter
    // or a quote.
    std::string DelimitedText() const;
    void SetDelimitedText(std::string_view Value);
    char Delimiter() const { return FDelimiter; }
    void SetDelimiter(char Value) { FDelimiter = Value; }
    char QuoteChar() const { return FQuoteChar; }
    void SetQuoteChar(char Value) { FQuoteChar = Value; }
    bool StrictDelimiter() const { return FStrictDelimiter; }
    void SetStrictDelimiter(bool Value) { FStrictDelimiter = Value; }

    // ---- Files and streams ----
    // Reading takes the bytes from the position to the end (a UTF-8 byte
    // order mark is skipped) as Text; writing writes Text.
    virtual void LoadFromStream(TStream& Stream);
    virtual void SaveToStream(TStream& Stream) const;
    void LoadFromFile(const std::string& FileName);
    void SaveToFile(const std::string& FileName) const;

    // ---- Updates ----
    // Nested: only the outermost pair reaches SetUpdateState.
    void BeginUpdate();
    void EndUpdate();
    int UpdateCount() const { return FUpdateCount; }

    virtual int Capacity() const { return Count(); }
    virtual void SetCapacity(int) {}

protected:
    void DefineProperties(TFiler* Filer) override; // Strings, in StringListFiler.cpp
    virtual std::string Get(int Index) const = 0;
    virtual int GetCount() const = 0;
    virtual TObject* GetObject(int Index) const;
    virtual void Put(int Index, const std::string& S);
    virtual void PutObject(int Index, TObject* Obj);
    // Called with true when the first update begins and false when the last ends.
    virtual void SetUpdateState(bool Updating);
    // How the list compares lines: ASCII case-insensitive by default.
    virtual int CompareStrings(std::string_view S1, std::string_view S2) const;

    // Raises EStringListError with Msg formatted with Data.
    [[noreturn]] static void Error(const char* Msg, int Data);

private:
    std::string DelimitedTextWith(char Delim, char Quote, bool Strict) const;
    void SetDelimitedTextWith(std::string_view Value, char Delim, char Quote, bool Strict);

    int FUpdateCount = 0;
    char FNameValueSeparator = '=';
    char FDelimiter = ',';
    char FQuoteChar = '"';
    bool FStrictDelimiter = false;
};

enum class TDuplicates : std::uint8_t { dupIgnore, dupAccept, dupError };
using enum TDuplicates;

class TStringList;
// <0, 0 or >0 as the line at Index1 sorts before, with or after Index2.
using TStringListSortCompare = int (*)(TStringList* List, int Index1, int Index2);

// The string list. OnChanging and OnChange fire before and after each change,
// and, while an update is open (BeginUpdate, Assign, SetText, ...), once when
// it begins and once when it ends instead. Duplicates applies to sorted lists:
// dupIgnore keeps the existing line, dupAccept adds another, dupError raises
// EStringListError "String list does not allow duplicates". A sorted list
// refuses Insert and SetStrings with "Operation not allowed on sorted list".
// Index errors raise EStringListError "List index out of bounds (%d)".
class TStringList : public TStrings {
    FD_CLASS(TStringList, TStrings)
public:
    TStringList() = default;
    ~TStringList() override;

    int Add(const std::string& S) override;
    int AddObject(const std::string& S, TObject* Obj) override;
    void Insert(int Index, const std::string& S) override;
    void InsertObject(int Index, const std::string& S, TObject* Obj) override;
    void Delete(int Index) override;
    void Clear() override;
    void Exchange(int Index1, int Index2) override;

    // Binary search of a sorted list: true when S is there; Index is then its
    // position (the first of equal lines under dupAccept), otherwise where S
    // would be inserted. The result on an unsorted list means nothing.
    bool Find(const std::string& S, int& Index) const;
    int IndexOf(const std::string& S) const override;

    // Sorts by CompareStrings (does nothing for a list that keeps itself sorted).
    virtual void Sort();
    // Sorts by Compare, which is given indexes into the list as it is being sorted.
    virtual void CustomSort(TStringListSortCompare Compare);

    bool Sorted() const { return FSorted; }
    // Turning sorting on sorts the list.
    void SetSorted(bool Value);
    TDuplicates Duplicates() const { return FDuplicates; }
    void SetDuplicates(TDuplicates Value) { FDuplicates = Value; }
    bool CaseSensitive() const { return FCaseSensitive; }
    // A sorted list sorts itself again by the new comparison.
    void SetCaseSensitive(bool Value);

    const TNotifyEvent& OnChange() const { return FOnChange; }
    void SetOnChange(TNotifyEvent Value) { FOnChange = std::move(Value); }
    const TNotifyEvent& OnChanging() const { return FOnChanging; }
    void SetOnChanging(TNotifyEvent Value) { FOnChanging = std::move(Value); }

    int Capacity() const override { return static_cast<int>(FList.capacity()); }
    void SetCapacity(int NewCapacity) override;

protected:
    std::string Get(int Index) const override;
    int GetCount() const override { return static_cast<int>(FList.size()); }
    TObject* GetObject(int Index) const override;
    void Put(int Index, const std::string& S) override;
    void PutObject(int Index, TObject* Obj) override;
    void SetUpdateState(bool Updating) override;
    int CompareStrings(std::string_view S1, std::string_view S2) const override;

    // Fire OnChanging and OnChange unless an update is open.
    virtual void Changing();
    virtual void Changed();

private:
    struct TStringItem {
        std::string FString;
        TObject* FObject = nullptr;
    };

    void CheckIndex(int Index) const;
    void InsertItem(int Index, const std::string& S, TObject* Obj);
    void SortItems();
    void QuickSort(int L, int R, TStringListSortCompare Compare);

    std::vector<TStringItem> FList;
    bool FSorted = false;
    bool FCaseSensitive = false;
    TDuplicates FDuplicates = dupIgnore;
    TNotifyEvent FOnChange;
    TNotifyEvent FOnChanging;
};

} // namespace vcl

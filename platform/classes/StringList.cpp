/*
 * Keeps an ordered list of strings, each with an object pointer, and converts it to and from
 * line-broken text, delimited text, name=value pairs and streams. The base class builds these on a
 * few virtual primitives (Get, GetCount, Insert, Delete, Clear); the in-memory list overrides more
 * of them so that an edit is one change with one pair of events. Bulk edits run inside Updating,
 * whose nested count holds the events back until the outermost update ends. Sorted mode depends on
 * FList staying in CompareStrings order, because Find searches it by halving.
 */
#include "classes/StringList.h"

#include "rtl/Exceptions.h"
#include "rtl/RtlConsts.h"
#include "rtl/Streams.h"
#include "rtl/SysUtils.h"

#include <algorithm>
#include <utility>

namespace vcl {
namespace {

// Runs Body inside BeginUpdate/EndUpdate, closing the update also when Body raises.
template <class F> void Updating(TStrings& Strings, F&& Body) {
    // Stands outside the try: if the OnChanging handler raises here, the count has not been raised
    // yet, so there is no update to close.
    Strings.BeginUpdate();
    try {
        Body();
    } catch (...) {
        Strings.EndUpdate();
        throw;
    }
    Strings.EndUpdate();
}

bool IsBlank(char C) {
    // The first test leaves out NUL and, where char is signed, the bytes from 0x80 up, which are
    // negative there. The cast does the same for those bytes where char is unsigned, so UTF-8 text
    // is not taken for blanks.
    return C >= 1 && static_cast<unsigned char>(C) <= ' ';
}

// Reads a quoted item starting at the opening quote at P; a doubled quote is a
// quote of the text. Without a closing quote the item runs to the end. P ends
// after the closing quote.
std::string ExtractQuoted(std::string_view V, std::size_t& P, char Quote) {
    // With P at the first quote of "a""b",c the result is a"b and P stops at the comma. A quote
    // followed by anything but another quote ends the item.
    std::string S;
    ++P;
    while (P < V.size()) {
        const char C = V[P++];
        if (C != Quote) {
            S += C;
        } else if (P < V.size() && V[P] == Quote) {
            S += Quote;
            ++P;
        } else {
            break;
        }
    }
    return S;
}

} // namespace

// ---- TStrings: lines ----

TObject* TStrings::GetObject(int) const {
    // A descendant that stores no objects can leave this and PutObject alone: each line then
    // reports null, and objects handed in are dropped.
    return nullptr;
}

void TStrings::PutObject(int, TObject*) {}

void TStrings::Put(int Index, const std::string& S) {
    // Fetched first, because Delete takes the object away with the line.
    TObject* Obj = GetObject(Index);
    Updating(*this, [&] {
        Delete(Index);
        InsertObject(Index, S, Obj);
    });
}

int TStrings::Add(const std::string& S) {
    const int Index = GetCount();
    Insert(Index, S);
    return Index;
}

int TStrings::AddObject(const std::string& S, TObject* Obj) {
    // Uses the index Add returned rather than the old count, since an overriding Add may place the
    // line elsewhere.
    const int Index = Add(S);
    PutObject(Index, Obj);
    return Index;
}

void TStrings::InsertObject(int Index, const std::string& S, TObject* Obj) {
    Insert(Index, S);
    PutObject(Index, Obj);
}

void TStrings::AddStrings(const TStrings& Strings) {
    const int N = Strings.Count(); // fixed, so a list may add itself
    Updating(*this, [&] {
        for (int I = 0; I < N; ++I)
            AddObject(Strings.Strings(I), Strings.Objects(I));
    });
}

void TStrings::Exchange(int Index1, int Index2) {
    Updating(*this, [&] {
        // The line and object at Index1 are saved before they are overwritten; the second half
        // writes them to Index2.
        const std::string S1 = Get(Index1);
        TObject* O1 = GetObject(Index1);
        Put(Index1, Get(Index2));
        PutObject(Index1, GetObject(Index2));
        Put(Index2, S1);
        PutObject(Index2, O1);
    });
}

void TStrings::Move(int CurIndex, int NewIndex) {
    if (CurIndex == NewIndex) return;
    Updating(*this, [&] {
        const std::string S = Get(CurIndex);
        TObject* Obj = GetObject(CurIndex);
        // NewIndex counts positions after the removal, so it is where the line ends up. With A, B,
        // C, D, Move(0, 2) deletes A, leaving B, C, D, and inserts at 2, giving B, C, A, D.
        Delete(CurIndex);
        InsertObject(NewIndex, S, Obj);
    });
}

void TStrings::Assign(TPersistent* Source) {
    if (auto* Strings = dynamic_cast<TStrings*>(Source)) {
        // Without this test, Clear would empty the source before AddStrings could read it.
        if (Strings == this) return;
        Updating(*this, [&] {
            Clear();
            AddStrings(*Strings);
        });
        return;
    }
    inherited::Assign(Source);
}

bool TStrings::Equals(const TStrings& Strings) const {
    // Objects take no part in the comparison.
    const int N = Count();
    if (N != Strings.Count()) return false;
    for (int I = 0; I < N; ++I)
        if (Get(I) != Strings.Get(I)) return false;
    return true;
}

// ---- TStrings: searching and name=value lines ----

int TStrings::CompareStrings(std::string_view S1, std::string_view S2) const {
    return CompareText(S1, S2);
}

int TStrings::IndexOf(const std::string& S) const {
    const int N = GetCount();
    // Matching goes through the virtual CompareStrings, so a list that changes its comparison
    // changes the search here and in IndexOfName too.
    for (int I = 0; I < N; ++I)
        if (CompareStrings(Get(I), S) == 0) return I;
    return -1;
}

int TStrings::IndexOfName(const std::string& Name) const {
    const int N = GetCount();
    for (int I = 0; I < N; ++I) {
        const std::string S = Get(I);
        // The first separator divides the line: a=1=2 has the name a and the value 1=2. A line
        // without one is passed over, even when its whole text equals Name.
        const std::size_t P = S.find(FNameValueSeparator);
        if (P != std::string::npos && CompareStrings(std::string_view(S).substr(0, P), Name) == 0)
            return I;
    }
    return -1;
}

int TStrings::IndexOfObject(const TObject* Obj) const {
    const int N = GetCount();
    for (int I = 0; I < N; ++I)
        if (GetObject(I) == Obj) return I;
    return -1;
}

std::string TStrings::Names(int Index) const {
    const std::string S = Get(Index);
    const std::size_t P = S.find(FNameValueSeparator);
    return P == std::string::npos ? std::string() : S.substr(0, P);
}

std::string TStrings::ValueFromIndex(int Index) const {
    const std::string S = Get(Index);
    const std::size_t P = S.find(FNameValueSeparator);
    return P == std::string::npos ? std::string() : S.substr(P + 1);
}

std::string TStrings::Values(const std::string& Name) const {
    const int Index = IndexOfName(Name);
    // A missing name and a line such as a= both give an empty string; IndexOfName tells them
    // apart.
    return Index < 0 ? std::string() : ValueFromIndex(Index);
}

void TStrings::SetValues(const std::string& Name, const std::string& Value) {
    const int Index = IndexOfName(Name);
    // An empty Value removes the line instead of storing a=, and does nothing when the name is
    // absent.
    if (!Value.empty()) {
        const std::string Line = Name + FNameValueSeparator + Value;
        if (Index < 0)
            Add(Line);
        else
            Put(Index, Line);
    } else if (Index >= 0) {
        Delete(Index);
    }
}

void TStrings::SetValueFromIndex(int Index, const std::string& Value) {
    if (!Value.empty())
        Put(Index, Names(Index) + FNameValueSeparator + Value);
    else
        Delete(Index);
}

// ---- TStrings: text ----

std::string TStrings::Text() const {
    std::string Result;
    const int N = GetCount();
    for (int I = 0; I < N; ++I) {
        // The last line gets a break as well. That keeps an empty list (no text) distinct from a
        // list with one empty line (one break), and SetText restores both.
        Result += Get(I);
        Result += sLineBreak;
    }
    return Result;
}

void TStrings::SetText(std::string_view Value) {
    Updating(*this, [&] {
        Clear();
        std::size_t P = 0;
        while (P < Value.size()) {
            // npos is the largest size_t, so min picks whichever break was found, and gives npos
            // when neither was.
            const std::size_t End = std::min(Value.find('\n', P), Value.find('\r', P));
            const std::size_t Stop = End == std::string_view::npos ? Value.size() : End;
            Add(std::string(Value.substr(P, Stop - P)));
            P = Stop;
            // Taking CR and then LF makes CRLF one break. The text a, CRLF, b, LF, LF, c gives a,
            // b, an empty line and c. A break at the very end adds no further line, as the loop
            // stops there.
            if (P < Value.size() && Value[P] == '\r') ++P;
            if (P < Value.size() && Value[P] == '\n') ++P;
        }
    });
}

std::string TStrings::DelimitedTextWith(char Delim, char Quote, bool Strict) const {
    const int N = GetCount();
    // A lone empty line would otherwise produce empty text, which reads back as no lines at all.
    // Two empty lines need no such case: they give a single delimiter, which reads back as two.
    if (N == 1 && Get(0).empty()) return std::string(2, Quote);
    std::string Result;
    for (int I = 0; I < N; ++I) {
        const std::string S = Get(I);
        const bool NeedsQuotes = std::any_of(S.begin(), S.end(), [&](char C) {
            return C == Quote || C == Delim || (!Strict && static_cast<unsigned char>(C) <= ' ');
        });
        if (I > 0) Result += Delim;
        if (!NeedsQuotes) {
            Result += S;
            continue;
        }
        // Quotes inside the line are doubled so that ExtractQuoted can tell them from the closing
        // one: x"y is written as "x""y".
        Result += Quote;
        for (char C : S) {
            Result += C;
            if (C == Quote) Result += Quote;
        }
        Result += Quote;
    }
    return Result;
}

void TStrings::SetDelimitedTextWith(std::string_view Value, char Delim, char Quote, bool Strict) {
    // A NUL ends the text, as it ends the class library's strings.
    Value = Value.substr(0, Value.find('\0'));
    // Measured after the cut at the NUL, so no scan below goes past it.
    const std::size_t N = Value.size();
    auto SkipBlanks = [&](std::size_t& P) {
        if (!Strict)
            while (P < N && IsBlank(Value[P]))
                ++P;
    };
    Updating(*this, [&] {
        Clear();
        std::size_t P = 0;
        SkipBlanks(P);
        while (P < N) {
            // Only a quote at the start of an item opens quoting; one further in is plain text of
            // an unquoted item.
            if (Value[P] == Quote) {
                Add(ExtractQuoted(Value, P, Quote));
            } else {
                // The item may be empty: in a,,b the second pass starts on a delimiter, adds an
                // empty line and lets the code below consume that delimiter. Unless Strict, a
                // blank also ends the item, so a b gives two lines.
                const std::size_t Start = P;
                while (P < N && Value[P] != Delim &&
                       (Strict || static_cast<unsigned char>(Value[P]) > ' '))
                    ++P;
                Add(std::string(Value.substr(Start, P - Start)));
            }
            SkipBlanks(P);
            if (P < N && Value[P] == Delim) {
                // A delimiter as the last character has an empty item after it, which the loop
                // would not reach: "a," gives a and an empty line.
                if (P + 1 == N) Add(std::string());
                ++P;
                SkipBlanks(P);
            }
        }
    });
}

std::string TStrings::CommaText() const {
    return DelimitedTextWith(',', '"', false);
}

void TStrings::SetCommaText(std::string_view Value) {
    SetDelimitedTextWith(Value, ',', '"', false);
}

std::string TStrings::DelimitedText() const {
    return DelimitedTextWith(FDelimiter, FQuoteChar, FStrictDelimiter);
}

void TStrings::SetDelimitedText(std::string_view Value) {
    SetDelimitedTextWith(Value, FDelimiter, FQuoteChar, FStrictDelimiter);
}

// ---- TStrings: files and streams ----

void TStrings::LoadFromStream(TStream& Stream) {
    // Can be zero or negative when the position is at or past the end; the list is then simply
    // emptied.
    const std::int64_t Size = Stream.Size() - Stream.Position();
    std::string Bytes(static_cast<std::size_t>(Size > 0 ? Size : 0), '\0');
    // The bytes are read before SetText clears the list, so an exception raised by the read leaves
    // the old lines in place.
    Stream.ReadBuffer(Bytes.data(), static_cast<std::int64_t>(Bytes.size()));
    std::string_view Text(Bytes);
    if (Text.starts_with("\xEF\xBB\xBF")) Text.remove_prefix(3);
    SetText(Text);
}

void TStrings::SaveToStream(TStream& Stream) const {
    const std::string S = Text();
    Stream.WriteBuffer(S.data(), static_cast<std::int64_t>(S.size()));
}

void TStrings::LoadFromFile(const std::string& FileName) {
    // Other openers may read the file while it is loaded, but not write to it.
    TFileStream Stream(FileName, fmOpenRead | fmShareDenyWrite);
    LoadFromStream(Stream);
}

void TStrings::SaveToFile(const std::string& FileName) const {
    TFileStream Stream(FileName, fmCreate);
    SaveToStream(Stream);
}

// ---- TStrings: updates ----

void TStrings::BeginUpdate() {
    // Called before the count goes up, because TStringList::Changing fires its event only while
    // the count is zero.
    if (FUpdateCount == 0) SetUpdateState(true);
    ++FUpdateCount;
}

void TStrings::EndUpdate() {
    // An unmatched call is ignored, which keeps the count from going negative.
    if (FUpdateCount == 0) return;
    // Lowered before the call, so that Changed sees zero and fires.
    if (--FUpdateCount == 0) SetUpdateState(false);
}

void TStrings::SetUpdateState(bool) {}

void TStrings::Error(const char* Msg, int Data) {
    throw EStringListError(Format(Msg, Data));
}

// ---- TStringList ----

TStringList::~TStringList() = default;

void TStringList::CheckIndex(int Index) const {
    if (Index < 0 || Index >= GetCount()) Error(SListIndexError, Index);
}

void TStringList::Changing() {
    // While an update is open the single edits inside it stay silent here; BeginUpdate and
    // EndUpdate fire the events for the whole.
    if (UpdateCount() == 0 && FOnChanging) FOnChanging(this);
}

void TStringList::Changed() {
    if (UpdateCount() == 0 && FOnChange) FOnChange(this);
}

void TStringList::SetUpdateState(bool Updating) {
    if (Updating)
        Changing();
    else
        Changed();
}

int TStringList::CompareStrings(std::string_view S1, std::string_view S2) const {
    return FCaseSensitive ? CompareStr(S1, S2) : CompareText(S1, S2);
}

std::string TStringList::Get(int Index) const {
    CheckIndex(Index);
    return FList[static_cast<std::size_t>(Index)].FString;
}

TObject* TStringList::GetObject(int Index) const {
    CheckIndex(Index);
    return FList[static_cast<std::size_t>(Index)].FObject;
}

void TStringList::Put(int Index, const std::string& S) {
    // The checks come before Changing, so a refused call fires no event and changes nothing.
    if (FSorted) Error(SSortedListError, 0);
    CheckIndex(Index);
    Changing();
    FList[static_cast<std::size_t>(Index)].FString = S;
    Changed();
}

void TStringList::PutObject(int Index, TObject* Obj) {
    CheckIndex(Index);
    Changing();
    FList[static_cast<std::size_t>(Index)].FObject = Obj;
    Changed();
}

void TStringList::InsertItem(int Index, const std::string& S, TObject* Obj) {
    // Does no checking of its own: callers must pass an Index from 0 to the count, and in a sorted
    // list the one Find gave.
    Changing();
    FList.insert(FList.begin() + Index, TStringItem{S, Obj});
    Changed();
}

int TStringList::Add(const std::string& S) {
    // Goes to AddObject, not the other way round as in the base, so that line and object are
    // stored in one change with one pair of events.
    return AddObject(S, nullptr);
}

int TStringList::AddObject(const std::string& S, TObject* Obj) {
    int Index = GetCount();
    // An unsorted list skips Find, appends at the count and does not look for duplicates.
    if (FSorted && Find(S, Index)) {
        // The existing line keeps its own object; Obj is not stored.
        if (FDuplicates == dupIgnore) return Index;
        if (FDuplicates == dupError) Error(SDuplicateString, 0);
    }
    // Under dupAccept, Index is the first equal line, so the new one goes in front of its equals.
    InsertItem(Index, S, Obj);
    return Index;
}

void TStringList::Insert(int Index, const std::string& S) {
    InsertObject(Index, S, nullptr);
}

void TStringList::InsertObject(int Index, const std::string& S, TObject* Obj) {
    if (FSorted) Error(SSortedListError, 0);
    if (Index < 0 || Index > GetCount()) Error(SListIndexError, Index);
    InsertItem(Index, S, Obj);
}

void TStringList::Delete(int Index) {
    CheckIndex(Index);
    Changing();
    FList.erase(FList.begin() + Index);
    Changed();
}

void TStringList::Clear() {
    // Clearing an empty list is no change and fires no events.
    if (FList.empty()) return;
    Changing();
    // Swapping with an empty vector also gives up the capacity, which clear() would keep.
    std::vector<TStringItem>().swap(FList);
    Changed();
}

void TStringList::Exchange(int Index1, int Index2) {
    CheckIndex(Index1);
    CheckIndex(Index2);
    Changing();
    std::swap(FList[static_cast<std::size_t>(Index1)], FList[static_cast<std::size_t>(Index2)]);
    Changed();
}

// Halves the range until L passes H; lines before L sort below S. Looking for bb in a, b, c: the
// middle line b is less, so L becomes 2; c is greater, so H becomes 1; Index is 2, where bb
// belongs. An empty list skips the loop and gives 0.
bool TStringList::Find(const std::string& S, int& Index) const {
    bool Found = false;
    int L = 0, H = GetCount() - 1;
    while (L <= H) {
        const int I = L + (H - L) / 2;
        const int C = CompareStrings(FList[static_cast<std::size_t>(I)].FString, S);
        if (C < 0) {
            L = I + 1;
        } else {
            H = I - 1;
            if (C == 0) {
                Found = true;
                // Setting L above the new H ends the loop at this match. Under dupAccept the
                // search goes on to the left instead: for b in a, b, b, c it matches at 1, finds a
                // smaller at 0, and ends with L at 1, the first b.
                if (FDuplicates != dupAccept) L = I;
            }
        }
    }
    Index = L;
    return Found;
}

int TStringList::IndexOf(const std::string& S) const {
    if (FSorted) {
        int Index = -1;
        return Find(S, Index) ? Index : -1;
    }
    for (std::size_t I = 0; I < FList.size(); ++I)
        if (CompareStrings(FList[I].FString, S) == 0) return static_cast<int>(I);
    return -1;
}

void TStringList::SortItems() {
    // Stable, so lines that compare equal, such as b and B without case, keep their order and
    // their objects stay with them.
    std::stable_sort(FList.begin(), FList.end(),
                     [this](const TStringItem& A, const TStringItem& B) {
                         return CompareStrings(A.FString, B.FString) < 0;
                     });
}

void TStringList::Sort() {
    if (FSorted || GetCount() < 2) return;
    Changing();
    SortItems();
    Changed();
}

// Hoare partitioning over indexes, as Compare looks at the list itself. The
// scans stop at the range's ends so that an inconsistent Compare cannot run
// them off the list; the smaller part recurses, the larger loops.
void TStringList::QuickSort(int L, int R, TStringListSortCompare Compare) {
    while (L < R) {
        // Compare takes indexes, so the pivot is kept as the index P rather than as a copied
        // value.
        int I = L, J = R, P = L + (R - L) / 2;
        do {
            while (I < R && Compare(this, I, P) < 0)
                ++I;
            while (J > L && Compare(this, J, P) > 0)
                --J;
            if (I <= J) {
                if (I != J)
                    std::swap(FList[static_cast<std::size_t>(I)],
                              FList[static_cast<std::size_t>(J)]);
                // The swap may have moved the pivot line, and P has to follow it. Sorting 3, 1, 2
                // starts with P at 1; swapping positions 0 and 1 gives 1, 3, 2, and P becomes 0.
                // Otherwise the following scans would compare with a different line.
                if (P == I)
                    P = J;
                else if (P == J)
                    P = I;
                ++I;
                --J;
            }
        } while (I <= J);
        // The recursive call gets at most half of the range, which bounds the depth by the
        // logarithm of the count even when partitions are lopsided.
        if (J - L < R - I) {
            QuickSort(L, J, Compare);
            L = I;
        } else {
            QuickSort(I, R, Compare);
            R = J;
        }
    }
}

void TStringList::CustomSort(TStringListSortCompare Compare) {
    // A sorted list is left alone, since an order from another comparison would break the binary
    // search in Find.
    if (FSorted || Compare == nullptr || GetCount() < 2) return;
    Changing();
    QuickSort(0, GetCount() - 1, Compare);
    Changed();
}

void TStringList::SetSorted(bool Value) {
    if (FSorted == Value) return;
    // Must come before FSorted is set, as Sort returns at once for a list marked sorted.
    // Duplicates already in the list stay, whatever FDuplicates says.
    if (Value) Sort();
    FSorted = Value;
}

void TStringList::SetCaseSensitive(bool Value) {
    if (FCaseSensitive == Value) return;
    // Set before sorting, because CompareStrings reads it. The order a, B holds without case but
    // becomes B, a with it, and Find would miss lines in the old order.
    FCaseSensitive = Value;
    if (FSorted && GetCount() > 1) {
        Changing();
        SortItems();
        Changed();
    }
}

void TStringList::SetCapacity(int NewCapacity) {
    // The count is at least zero, so this also refuses negative values before the cast below would
    // turn them into huge ones.
    if (NewCapacity < GetCount()) Error(SListCapacityError, NewCapacity);
    // reserve does not shrink, so a value below the present capacity has no effect.
    FList.reserve(static_cast<std::size_t>(NewCapacity));
}

} // namespace vcl

// Binary form stream to text form: one component with its properties and
// children, written the way the class library's text form writes it.

#include "classes/FormTextConvert.h"
#include "classes/FormTextFloat.h"
#include "classes/FormTextOutput.h"
#include "classes/FormTextUnicode.h"

#include <charconv>
#include <cstring>
#include <type_traits>

namespace vcl {

namespace {

// Names and identifiers must read back as the text form's symbols: a
// letter, '_' or a non-ASCII byte first, then also digits; property names
// are such symbols joined by dots.
enum : std::uint8_t { scOther, scStart, scDigit, scDot };

// Filled at compile time. Bytes that no loop sets keep 0, which is scOther, so spaces, control
// characters and other punctuation make a name invalid.
struct TSymbolClasses {
    std::uint8_t Class[256] = {};
    constexpr TSymbolClasses() {
        for (int C = 'A'; C <= 'Z'; ++C)
            Class[C] = scStart;
        for (int C = 'a'; C <= 'z'; ++C)
            Class[C] = scStart;
        for (int C = 0x80; C <= 0xFF; ++C)
            Class[C] = scStart;
        Class[static_cast<int>('_')] = scStart;
        for (int C = '0'; C <= '9'; ++C)
            Class[C] = scDigit;
        Class[static_cast<int>('.')] = scDot;
    }
};
constexpr TSymbolClasses SymbolClasses;

// Start is true wherever a symbol still has to begin: at the front and after each dot. With
// Dotted, "Font.Size" passes, while "Font.", ".Size" and "A..B" fail, and the final test also
// turns down an empty text.
bool IsSymbol(std::string_view Text, bool Dotted) {
    bool Start = true;
    for (const char C : Text) {
        switch (SymbolClasses.Class[static_cast<unsigned char>(C)]) {
        case scStart:
            Start = false;
            break;
        case scDigit:
            if (Start) return false;
            break;
        case scDot:
            if (!Dotted || Start) return false;
            Start = true;
            break;
        default:
            return false;
        }
    }
    return !Start;
}

// Walks the binary stream by recursive descent and writes the text while reading, without building
// a tree. Each conversion method consumes its own part of R, including the end mark, so the order
// of reads must follow the stream exactly. Values end without a line break; the caller that placed
// the value adds it.
class TBinaryToText {
public:
    TBinaryToText(TBinaryReader& Reader, std::string& Text, TOutputChunks* Chunks)
        : R(Reader), O(Text, Chunks) {}
    void Finish() { O.Finish(); }

    void ConvertObject(int Indent);

private:
    void ConvertValue(int Indent);
    void ConvertList(int Indent);
    void ConvertCollection(int Indent);
    void ConvertBinary(int Indent);
    void ConvertSet();
    void WriteNarrow(std::string_view Bytes);
    template <class TUnits> void WriteUnits(const TUnits& Units);
    // A 64-bit value takes at most 20 characters with its sign, so the conversion cannot run out
    // of buffer and its error code needs no test.
    void WriteInt(std::int64_t Value) {
        char Buffer[24];
        const auto Result = std::to_chars(Buffer, Buffer + sizeof Buffer, Value);
        O.append(Buffer, Result.ptr);
    }
    // The suffix records which float type the value had in the stream; 0 writes none, as for an
    // extended float.
    void WriteFloat(long double Value, char Suffix) {
        std::string Text;
        AppendFormFloat(Text, Value);
        O += Text;
        if (Suffix) O.push_back(Suffix);
    }
    void Spaces(int Count) { O.append(static_cast<std::size_t>(Count), ' '); }
    // Components, lists and collections share one count, because they can contain each other and
    // each level uses stack. Sets and binary blocks hold no nested values and are not counted.
    void Enter() {
        if (++FDepth > MaxFormNesting) R.Error("Invalid stream format (nested too deep)");
    }
    void Leave() { --FDepth; }
    // Reads a name that must be a symbol (or, where Optional, empty).
    std::string_view ReadSymbol(const char* What, bool Dotted = false, bool Optional = false) {
        // Taken before the read, so that the error points at the start of the name and not past
        // it.
        const std::int64_t At = R.Offset();
        const std::string_view Name = R.ReadShortString(What);
        if (!(Optional && Name.empty()) && !IsSymbol(Name, Dotted))
            R.ErrorAt(std::string("Invalid stream format (bad ") + What + ")", At);
        return Name;
    }

    TBinaryReader& R;
    TTextOut O;
    int FDepth = 0;
    // Scratch space for WriteNarrow, kept between strings to reuse its memory. It must be cleared
    // before each use because BytesToUtf16 appends.
    std::u16string FWide;
};

// Reads an optional prefix, the class name, the component name (which may be empty), the
// properties up to an end mark and the children up to another. Children are written two spaces
// deeper by the same method.
void TBinaryToText::ConvertObject(int Indent) {
    Enter();
    std::uint8_t Flags = 0;
    std::int64_t ChildPos = 0;
    const std::uint8_t First = R.PeekByte("component");
    // A byte from F0 to FF is a prefix with the flags in its low four bits. Any other value is
    // already the length of the class name, so it is only peeked at and left for ReadSymbol.
    if ((First & 0xF0) == 0xF0) {
        R.ReadByte("component");
        Flags = First & 0x0F;
        if (Flags & ffChildPos) ChildPos = R.ReadInteger("child position");
    }
    const std::string_view ClassName = ReadSymbol("class name");
    const std::string_view Name = ReadSymbol("component name", false, true);

    Spaces(Indent);
    // Inherited takes precedence when both flags are set.
    O += (Flags & ffInherited) ? "inherited " : (Flags & ffInline) ? "inline " : "object ";
    if (!Name.empty()) {
        O += Name;
        O += ": ";
    }
    O += ClassName;
    if (Flags & ffChildPos) {
        O.push_back('[');
        WriteInt(ChildPos);
        O.push_back(']');
    }
    O.push_back('\n');

    // EndOfList steps over the end mark when it finds one. The two loops depend on that: the first
    // mark closes the properties, the second the children.
    while (!R.EndOfList()) {
        const std::string_view Property = ReadSymbol("property name", true);
        Spaces(Indent + 2);
        O += Property;
        O += " = ";
        ConvertValue(Indent + 2);
        O.push_back('\n');
    }
    while (!R.EndOfList())
        ConvertObject(Indent + 2);
    Spaces(Indent);
    O += "end\n";
    Leave();
}

// Indent is the column of the line on which the value begins. Values of several lines put their
// contents two or more columns further in, and lists and binary blocks close at Indent itself.
void TBinaryToText::ConvertValue(int Indent) {
    const std::int64_t TagAt = R.Offset();
    const TValueType Tag = R.ReadValueType("property value");
    switch (Tag) {
    case vaList:
        ConvertList(Indent);
        break;
    case vaInt8:
    case vaInt16:
    case vaInt32:
    case vaInt64:
        // The tag has been consumed by now, so the read must be told which width follows.
        WriteInt(R.ReadIntegerOf(Tag));
        break;
    case vaExtended:
        WriteFloat(ExtendedToLongDouble(R.ReadBytes(ExtendedSize, "extended float")), 0);
        break;
    case vaSingle: {
        // The bits are read as a little-endian integer and then copied into the float, which gives
        // the same value whatever the byte order of the machine.
        const std::uint32_t Bits = R.ReadLE<std::uint32_t>("single float");
        float Value;
        std::memcpy(&Value, &Bits, sizeof Value);
        WriteFloat(Value, 's');
        break;
    }
    case vaDate: {
        const std::uint64_t Bits = R.ReadLE<std::uint64_t>("date");
        double Value;
        std::memcpy(&Value, &Bits, sizeof Value);
        WriteFloat(Value, 'd');
        break;
    }
    case vaCurrency: {
        // A 64-bit count of ten-thousandths, written exactly.
        const std::int64_t Value = R.ReadLE<std::int64_t>("currency");
        // Negating as unsigned also works for the lowest 64-bit value, whose signed negation would
        // overflow. The sign is written apart, since the whole part may be 0: -5000 becomes
        // -0.5000c.
        const std::uint64_t Magnitude =
            Value < 0 ? 0 - static_cast<std::uint64_t>(Value) : static_cast<std::uint64_t>(Value);
        if (Value < 0) O.push_back('-');
        char Buffer[24];
        O.append(Buffer, std::to_chars(Buffer, Buffer + sizeof Buffer, Magnitude / 10000).ptr);
        O.push_back('.');
        const auto Fraction = static_cast<unsigned>(Magnitude % 10000);
        // Digits are taken from the highest scale down to keep leading zeros: 10050 has the
        // fraction 50, written as 0050, and the result is 1.0050c.
        for (unsigned Scale = 1000; Scale > 0; Scale /= 10)
            O.push_back(static_cast<char>('0' + Fraction / Scale % 10));
        O.push_back('c');
        break;
    }
    case vaString:
        WriteNarrow(R.ReadShortString("string"));
        break;
    case vaLString:
    case vaUTF8String:
        WriteNarrow(R.ReadLongString("string"));
        break;
    case vaWString:
    case vaUString:
        WriteUnits(R.ReadWideChars());
        break;
    case vaIdent:
        O += ReadSymbol("identifier", true);
        break;
    case vaFalse:
        O += "False";
        break;
    case vaTrue:
        O += "True";
        break;
    case vaNil:
        O += "nil";
        break;
    case vaBinary:
        ConvertBinary(Indent);
        break;
    case vaSet:
        ConvertSet();
        break;
    case vaCollection:
        ConvertCollection(Indent);
        break;
    case vaNull:
        R.ErrorAt("Invalid property value (value type 0)", TagAt);
    }
}

void TBinaryToText::ConvertList(int Indent) {
    Enter();
    O.push_back('(');
    // An empty list stays on its line, its parenthesis apart by the indentation.
    if (R.EndOfList()) {
        // The test above has consumed the end mark, so going on to the loop would read what
        // follows the list as its elements.
        Spaces(Indent);
        O.push_back(')');
        Leave();
        return;
    }
    while (!R.EndOfList()) {
        O.push_back('\n');
        Spaces(Indent + 2);
        ConvertValue(Indent + 2);
    }
    O.push_back('\n');
    Spaces(Indent);
    O.push_back(')');
    Leave();
}

// Writes each item as "item", an optional order number in brackets, its properties and "end". The
// closing '>' follows the last "end" on the same line, and an empty collection gives "<>".
void TBinaryToText::ConvertCollection(int Indent) {
    Enter();
    O.push_back('<');
    while (!R.EndOfList()) {
        // These spaces come before the line break, so they trail after '<' or the previous item's
        // "end".
        Spaces(Indent);
        O.push_back('\n');
        Spaces(Indent + 2);
        O += "item";
        // The order number is optional, so the tag is only peeked at; ReadInteger then reads the
        // tag and the number together.
        const TValueType Tag = R.PeekValueType("collection item");
        if (Tag == vaInt8 || Tag == vaInt16 || Tag == vaInt32 || Tag == vaInt64) {
            O += " [";
            WriteInt(R.ReadInteger("collection item order"));
            O.push_back(']');
        }
        // Each item's properties form a list of their own. The tag is one byte and has just been
        // read, hence the offset less 1 in the error.
        if (R.ReadValueType("collection item") != vaList)
            R.ErrorAt("Invalid property value (collection item expected)", R.Offset() - 1);
        O.push_back('\n');
        while (!R.EndOfList()) {
            const std::string_view Property = ReadSymbol("property name", true);
            Spaces(Indent + 4);
            O += Property;
            O += " = ";
            ConvertValue(Indent + 4);
            O.push_back('\n');
        }
        Spaces(Indent + 2);
        O += "end";
    }
    O.push_back('>');
    Leave();
}

// Writes 32 bytes to a line as 64 hex digits: 40 bytes give one line of 32 and one of 8. With no
// data the braces still stand on separate lines.
void TBinaryToText::ConvertBinary(int Indent) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    const std::size_t Size = R.ReadLE<std::uint32_t>("binary length");
    const std::uint8_t* Data = R.ReadBytes(Size, "binary data");
    O.push_back('{');
    for (std::size_t Line = 0; Line < Size; Line += 32) {
        O.push_back('\n');
        Spaces(Indent + 2);
        const std::size_t Count = Size - Line < 32 ? Size - Line : 32;
        for (std::size_t I = 0; I < Count; ++I) {
            O.push_back(Hex[Data[Line + I] >> 4]);
            O.push_back(Hex[Data[Line + I] & 15]);
        }
    }
    O.push_back('\n');
    Spaces(Indent);
    O.push_back('}');
}

void TBinaryToText::ConvertSet() {
    O.push_back('[');
    bool First = true;
    for (;;) {
        // An empty name ends the set, which is why it is allowed here; a set without elements
        // gives "[]".
        const std::string_view Element = ReadSymbol("set element", false, true);
        if (Element.empty()) break;
        if (!First) O += ", ";
        O += Element;
        First = false;
    }
    O.push_back(']');
}

// Narrow strings hold UTF-8: their text shows the characters' code units.
// Bytes that are not UTF-8 are shown one by one.
void TBinaryToText::WriteNarrow(std::string_view Bytes) {
    // An empty string does not count as plain and goes on to WriteUnits, which writes the empty
    // quotes.
    bool Plain = !Bytes.empty();
    for (char C : Bytes) {
        const auto B = static_cast<unsigned char>(C);
        // One non-ASCII byte sends the whole string through UTF-16, including the part already
        // scanned; nothing has been written yet. The bytes C3 A9 come out as #233, and U+1F600 as
        // its two surrogates, #55357#56832.
        if (B >= 0x80) {
            FWide.clear();
            BytesToUtf16(Bytes, FWide);
            WriteUnits(FWide);
            return;
        }
        Plain = Plain && B >= 32 && B <= 126 && B != '\'';
    }
    if (Plain) { // the common case: one quoted run, copied whole
        O.push_back('\'');
        O += Bytes;
        O.push_back('\'');
        return;
    }
    WriteUnits(Bytes);
}

// Printable ASCII inside quotes (a quote doubled), everything else as #n.
template <class TUnits> void TBinaryToText::WriteUnits(const TUnits& Units) {
    if (Units.empty()) {
        O += "''";
        return;
    }
    bool Quoted = false;
    for (const auto Unit : Units) {
        // Char may be signed, so each unit is made unsigned of its own width before widening; a
        // negative char would otherwise become a huge code.
        const auto Code = static_cast<std::uint32_t>(
            static_cast<std::make_unsigned_t<std::remove_cvref_t<decltype(Unit)>>>(Unit));
        // Quotes open and close only where the kind of character changes: It's followed by a line
        // feed is written 'It''s'#10.
        if (Code >= 32 && Code <= 126) {
            if (!Quoted) O.push_back('\'');
            Quoted = true;
            O.push_back(static_cast<char>(Code));
            if (Code == '\'') O.push_back('\'');
        } else {
            if (Quoted) O.push_back('\'');
            Quoted = false;
            O.push_back('#');
            WriteInt(Code);
        }
    }
    if (Quoted) O.push_back('\'');
}

} // namespace

// Converts one root component starting at column 0. Finish comes last, once the whole text has
// been written, and is not reached when an error is raised.
void ConvertBinaryObjectToText(TBinaryReader& Reader, std::string& Text, TOutputChunks* Chunks) {
    TBinaryToText Converter(Reader, Text, Chunks);
    Converter.ConvertObject(0);
    Converter.Finish();
}

// Reads just far enough to find the class name, with the same prefix rule as ConvertObject but
// without its symbol check.
std::string_view BinaryComponentClassName(const std::uint8_t* Data, std::size_t Size) {
    TBinaryReader Reader(Data, Size);
    const std::uint8_t First = Reader.PeekByte("component");
    if ((First & 0xF0) == 0xF0) {
        Reader.ReadByte("component");
        // The value is not needed, but it lies before the class name and has to be read past.
        if (First & ffChildPos) Reader.ReadInteger("child position");
    }
    return Reader.ReadShortString("class name");
}

} // namespace vcl

/*
 * Turns a component tree into a binary form stream, collecting bytes in FBuffer and passing them
 * to the stream in blocks. WriteDescendent sets root and ancestor, writes the signature and starts
 * a recursion in which WriteComponent guards depth and state, WriteComponentData writes header,
 * properties and children, and WriteChildren leads back to WriteComponent. FAncestor, FRoot,
 * FLookupRoot and FPropPath hold the context of the object being written; a method that changes
 * them for a nested object restores them on leaving. Names and values are paired only by their
 * order, so a property name must be followed directly by its value.
 */
#include "classes/Writer.h"
#include "classes/Restore.h"

#include "classes/BinaryFormat.h"
#include "classes/Collection.h"
#include "classes/FormTextUnicode.h"
#include "classes/IdentMaps.h"
#include "classes/Identifiers.h"
#include "classes/TypInfo.h"

#include <cmath>
#include <cstdint>

namespace vcl {

namespace {

// The cast matters where char is signed: byte 0xC3 would compare as -61 and pass as ASCII. Empty
// text counts as ASCII.
bool IsAscii(std::string_view Text) {
    for (char C : Text)
        if (static_cast<unsigned char>(C) >= 0x80) return false;
    return true;
}

} // namespace

TWriter::TWriter(TStream& Stream, int BufSize)
    : TFiler(Stream, BufSize), FFlushedPosition(Stream.Position()) {
    // A starting capacity, not a limit: Buffered checks the size only after a value has been
    // appended, so one long value may take the buffer past it.
    FBuffer.reserve(std::size_t(FBufSize));
}

TWriter::~TWriter() {
    try {
        FlushBuffer();
    } catch (...) {
        // A destructor does not raise; callers that must know call FlushBuffer.
    }
}

void TWriter::FlushBuffer() {
    if (FBuffer.empty()) return;
    std::string Data;
    // The bytes leave FBuffer before the write is tried. If WriteBuffer raises, a later flush,
    // such as the destructor's, does not send the same block again after part of it may have
    // reached the stream.
    Data.swap(FBuffer);
    FBuffer.reserve(std::size_t(FBufSize));
    FFlushedPosition += std::int64_t(Data.size());
    FStream->WriteBuffer(Data.data(), std::int64_t(Data.size()));
}

std::int64_t TWriter::Position() const {
    // A flush moves bytes from one term to the other: 100 flushed and 50 buffered give 150, and so
    // do 150 and 0 afterwards.
    return FFlushedPosition + std::int64_t(FBuffer.size());
}

void TWriter::Buffered() {
    if (FBuffer.size() >= std::size_t(FBufSize)) FlushBuffer();
}

void TWriter::DefineProperty(const std::string& Name, TReaderProc, TWriterProc WriteData,
                             bool HasData) {
    // Nothing is written without data or without a writer, not even the name, because a name with
    // no value would put the reader out of step.
    if (!HasData || !WriteData) return;
    WritePropName(Name);
    WriteData(this);
}

void TWriter::DefineBinaryProperty(const std::string& Name, TStreamProc, TStreamProc WriteData,
                                   bool HasData) {
    if (!HasData || !WriteData) return;
    // The length goes before the bytes, so the data is collected here first to learn its size.
    TMemoryStream Data;
    WriteData(Data);
    // The length field has 32 bits. Checking before WritePropName means a refusal leaves no name
    // without a value in the buffer.
    if (Data.Size() > std::int64_t(UINT32_MAX))
        throw EWriteError("Binary property " + Name + " too large");
    WritePropName(Name);
    TBinaryWriter Out(FBuffer);
    Out.WriteValueType(vaBinary);
    Out.WriteLE(static_cast<std::uint32_t>(Data.Size()));
    Out.WriteBytes(Data.Memory(), std::size_t(Data.Size()));
    Buffered();
}

void TWriter::WriteRootComponent(TComponent* Root) {
    WriteDescendent(Root, nullptr);
}

void TWriter::WriteDescendent(TComponent* Root, TComponent* AAncestor) {
    if (Root == nullptr) throw EWriteError("No root component to write");
    TRestore<TComponent*> KeepAncestor(FRootAncestor);
    FRootAncestor = AAncestor;
    SetRoot(Root);
    WriteSignature();
    WriteComponent(Root);
}

void TWriter::WriteSignature() {
    TBinaryWriter(FBuffer).WriteSignature();
    Buffered();
}

void TWriter::WriteComponent(TComponent* Component) {
    if (Component == nullptr) throw EWriteError("No component to write");
    // WriteSubObject counts in the same FDepth, so nested components and nested properties share
    // one limit. The test precedes the increment, so raising here leaves the count unchanged.
    if (FDepth >= MaxFilerDepth) throw EWriteError("Components nested too deeply to write");
    ++FDepth;
    // Undoes the depth and the state on every way out, exceptions included. csWriting is cleared
    // only if this call set it, so an outer write of the same component keeps its flag.
    struct TLeave {
        TWriter* Self;
        TComponent* Component;
        bool WasWriting;
        ~TLeave() {
            --Self->FDepth;
            if (!WasWriting) StateOf(Component).Exclude(csWriting);
        }
    } Leave{this, Component, Component->ComponentState().Contains(csWriting)};
    // Must follow the creation of Leave: in the other order WasWriting would be true each time and
    // the flag would stay set.
    StateOf(Component).Include(csWriting);
    WriteComponentData(Component);
}

void TWriter::WriteComponentData(TComponent* Component) {
    TComponent* ComponentAncestor = nullptr;
    // The root is paired with the root ancestor whatever their names; other components are paired
    // by name. One without a counterpart gets null and is measured against its defaults instead.
    if (FRootAncestor != nullptr)
        ComponentAncestor =
            Component == FRoot ? FRootAncestor : FRootAncestor->FindComponent(Component->Name());
    // These three hold for this component and its children only. The next sibling must find the
    // outer root and ancestor again.
    TRestore<TPersistent*> KeepAncestor(FAncestor);
    TRestore<TComponent*> KeepRoot(FRoot);
    TRestore<TComponent*> KeepLookupRoot(FLookupRoot);
    FAncestor = ComponentAncestor;

    // WritePrefix reads FAncestor and FRoot, so it belongs after the assignment above and before
    // the switch to an inline root below. After that switch Component would equal FRoot and lose
    // its ffInline flag.
    WritePrefix(Component);
    WriteStr(Component->ClassName());
    WriteStr(Component->Name());
    // An inline component (a frame) is the root of what it contains.
    if (Component != FRoot && Component->ComponentState().Contains(csInline)) {
        FRoot = Component;
        FLookupRoot = Component;
    }
    WriteProperties(Component);
    // The first end mark closes the properties, the second the children. Both are written even
    // when the lists are empty.
    WriteListEnd();
    WriteChildren(Component);
    WriteListEnd();
}

void TWriter::WritePrefix(TComponent* Component) {
    std::uint8_t Flags = 0;
    if (FAncestor != nullptr) Flags |= ffInherited;
    if (Component != FRoot && Component->ComponentState().Contains(csInline)) Flags |= ffInline;
    if (Flags == 0) return;
    // The high half 0xF marks the byte as a prefix and the low half carries the flags. Buffered is
    // not called here because the WriteStr that follows does it.
    TBinaryWriter(FBuffer).WriteByte(0xF0 | Flags);
}

void TWriter::WriteChildren(TComponent* Component) {
    if (FIgnoreChildren) return;
    // For an inline component FRoot is by now the component itself, so it is asked for its
    // children with itself as root.
    Component->GetChildren([this](TComponent* Child) { WriteComponent(Child); }, FRoot);
}

// Serves components, sub-objects and collection items. It leaves the end mark to the caller
// because a flattened sub-object shares the list of its owner.
void TWriter::WriteProperties(TPersistent* Instance) {
    for (const TPropInfo* Prop : GetPropList(Instance))
        if (Prop->IsStored(Instance)) WriteProperty(Instance, Prop);
    DefineObjectProperties(Instance);
}

void TWriter::WriteProperty(TPersistent* Instance, const TPropInfo* Prop) {
    // Class properties branch off before the test for writability, since a read-only property
    // holding a subcomponent still has properties of its own to write.
    if (Prop->Kind() == tkClass) {
        WriteClassProperty(Instance, Prop);
        return;
    }
    if (!Prop->IsWritable()) return;
    // With an ancestor, its value is the measure and the default plays no part: a value of 100
    // that equals the default is still written when the ancestor has 80.
    if (FAncestor != nullptr ? SameAsAncestor(Instance, Prop) : IsDefaultPropValue(Instance, Prop))
        return;
    switch (Prop->Kind()) {
    case tkFloat: {
        const long double Value = GetFloatProp(Instance, Prop);
        WritePropName(Prop->Name());
        if (Prop->PropType()->FloatType() == ftCurr)
            WriteCurrency(double(Value));
        else
            WriteFloat(Value);
        return;
    }
    case tkLString:
    case tkWString:
    case tkUString:
        WritePropName(Prop->Name());
        WriteString(GetStrProp(Instance, Prop));
        return;
    case tkMethod: {
        const TMethod Method = GetMethodProp(Instance, Prop);
        WritePropName(Prop->Name());
        // An empty event can get here when the ancestor has a handler; writing nil records that
        // the descendant drops it.
        if (Method.Code != nullptr)
            WriteIdent(Method.Code->Name());
        else
            WriteNil();
        return;
    }
    default:
        WriteOrdinalProperty(Instance, Prop);
        return;
    }
}

void TWriter::WriteOrdinalProperty(TPersistent* Instance, const TPropInfo* Prop) {
    const TTypeInfo* Type = Prop->PropType();
    std::int64_t Value = GetOrdProp(Instance, Prop);
    WritePropName(Prop->Name());
    switch (Prop->Kind()) {
    case tkInteger: {
        // An unsigned 32-bit value travels as the signed value with its bits.
        if (Type->OrdType() == otULong)
            Value = static_cast<std::int32_t>(static_cast<std::uint32_t>(Value));
        // The converter sees the value after the conversion above, so 4294967295 arrives as -1. If
        // no converter is found, or it does not know the value, the number itself is written.
        std::string Ident;
        if (TIntToIdent ToIdent = FindIntToIdent(Type);
            ToIdent && ToIdent(std::int32_t(Value), Ident))
            WriteIdent(Ident);
        else
            WriteInteger(Value);
        return;
    }
    case tkChar:
        WriteChar(static_cast<char>(Value));
        return;
    case tkWChar:
        WriteWideChar(static_cast<char16_t>(Value));
        return;
    case tkEnumeration:
        WriteIdent(GetEnumName(Type, Value));
        return;
    case tkBool:
        WriteBoolean(Value != 0);
        return;
    case tkSet: {
        TBinaryWriter Out(FBuffer);
        Out.WriteValueType(vaSet);
        const auto Bits = static_cast<std::uint64_t>(Value);
        const TTypeInfo* Elements = Type->CompType();
        // Elements go out by name: Bits of 5, binary 101, writes the names of elements 0 and 2.
        // The bound of 64 keeps the shift within the width of Bits.
        for (int I = 0; I < Elements->EnumCount() && I < 64; ++I)
            if ((Bits >> I) & 1) Out.WriteShortString(Elements->EnumNames()[std::size_t(I)]);
        Out.WriteShortString("");
        Buffered();
        return;
    }
    default:
        WriteInteger(Value);
        return; // tkInt64
    }
}

void TWriter::WriteClassProperty(TPersistent* Instance, const TPropInfo* Prop) {
    TObject* Value = GetObjectProp(Instance, Prop);
    TObject* AncestorValue = nullptr;
    if (FAncestor != nullptr)
        if (const TPropInfo* AncestorProp = GetPropInfo(FAncestor, Prop->Name());
            AncestorProp != nullptr && AncestorProp->Kind() == tkClass)
            AncestorValue = GetObjectProp(FAncestor, AncestorProp);

    if (Prop->IsComponentReference()) {
        auto* Component = dynamic_cast<TComponent*>(Value);
        // A subcomponent is written through its properties, not as a reference, and this comes
        // before the writability test so that read-only ones are covered.
        if (Component != nullptr && Component->ComponentStyle().Contains(csSubComponent)) {
            WriteSubObject(Prop->Name(), Component, dynamic_cast<TPersistent*>(AncestorValue));
            return;
        }
        if (!Prop->IsWritable()) return;
        const std::string Name = Component != nullptr ? ReferenceName(Component) : std::string();
        const std::string AncestorName =
            AncestorValue != nullptr ? ReferenceName(dynamic_cast<TComponent*>(AncestorValue))
                                     : std::string();
        // Without an ancestor AncestorName is empty, so a null reference is left out. If the
        // ancestor's reference has a name and this one is null, the two differ and nil is written.
        if (Name == AncestorName) return;
        WritePropName(Prop->Name());
        if (Name.empty())
            WriteNil();
        else
            WriteIdent(Name);
        return;
    }
    if (!Prop->IsWritable()) return;
    // Collections are tested first, as they would otherwise be flattened like other persistent
    // objects. They are written whole, without comparing them with the ancestor's. A null value
    // matches neither branch and writes nothing.
    if (auto* Collection = dynamic_cast<TCollection*>(Value)) {
        WritePropName(Prop->Name());
        WriteCollection(Collection);
    } else if (auto* Persistent = dynamic_cast<TPersistent*>(Value)) {
        WriteSubObject(Prop->Name(), Persistent, dynamic_cast<TPersistent*>(AncestorValue));
    }
}

void TWriter::WriteSubObject(const std::string& Name, TPersistent* Value,
                             TPersistent* AncestorValue) {
    if (FDepth >= MaxFilerDepth) throw EWriteError("Properties nested too deeply to write");
    TRestore<int> KeepDepth(FDepth);
    TRestore<std::string> KeepPath(FPropPath);
    TRestore<TPersistent*> KeepAncestor(FAncestor);
    ++FDepth;
    // Nested calls extend the path: "Font." turns a property Size into "Font.Size". A null
    // AncestorValue makes the properties below compare with their defaults.
    FPropPath += Name + ".";
    FAncestor = AncestorValue;
    WriteProperties(Value);
}

// Needs a non-null FAncestor, which WriteProperty checks first. A property the ancestor lacks, or
// has with another kind, counts as different and is written.
bool TWriter::SameAsAncestor(TPersistent* Instance, const TPropInfo* Prop) const {
    const TPropInfo* Other = GetPropInfo(FAncestor, Prop->Name());
    if (Other == nullptr || Other->Kind() != Prop->Kind()) return false;
    switch (Prop->Kind()) {
    case tkFloat:
        // An exact comparison with no tolerance, so the smallest change is written; NaN never
        // equals itself and is written too.
        return GetFloatProp(Instance, Prop) == GetFloatProp(FAncestor, Other);
    case tkLString:
    case tkWString:
    case tkUString:
        return GetStrProp(Instance, Prop) == GetStrProp(FAncestor, Other);
    case tkMethod:
        return MethodName(GetMethodProp(Instance, Prop)) ==
               MethodName(GetMethodProp(FAncestor, Other));
    case tkClass:
        return false;
    default:
        return GetOrdProp(Instance, Prop) == GetOrdProp(FAncestor, Other);
    }
}

// A component of the lookup root by its name, the lookup root itself as
// Owner, and a component of another root (another form) as Root.Name.
std::string TWriter::ReferenceName(const TComponent* Component) const {
    if (Component == nullptr) return {};
    if (Component->Owner() == FLookupRoot) return Component->Name();
    if (Component == FLookupRoot) return "Owner";
    const TComponent* Owner = Component->Owner();
    if (Owner != nullptr && !Owner->Name().empty() && !Component->Name().empty())
        return Owner->Name() + "." + Component->Name();
    // An empty result means the component cannot be named from here. WriteClassProperty treats it
    // like a null reference.
    return {};
}

void TWriter::WritePropName(std::string_view Name) {
    WriteStr(FPropPath + std::string(Name));
}

void TWriter::WriteStr(std::string_view Value) {
    TBinaryWriter(FBuffer).WriteShortString(Value);
    Buffered();
}

void TWriter::WriteListBegin() {
    TBinaryWriter(FBuffer).WriteValueType(vaList);
    Buffered();
}

void TWriter::WriteListEnd() {
    TBinaryWriter(FBuffer).WriteListEnd();
    Buffered();
}

void TWriter::WriteInteger(std::int64_t Value) {
    TBinaryWriter(FBuffer).WriteInteger(Value);
    Buffered();
}

void TWriter::WriteBoolean(bool Value) {
    TBinaryWriter(FBuffer).WriteValueType(Value ? vaTrue : vaFalse);
    Buffered();
}

void TWriter::WriteChar(char Value) {
    TBinaryWriter(FBuffer).WriteNarrowString(std::string_view(&Value, 1));
    Buffered();
}

void TWriter::WriteWideChar(char16_t Value) {
    TBinaryWriter(FBuffer).WriteWideString(std::u16string_view(&Value, 1));
    Buffered();
}

void TWriter::WriteFloat(long double Value) {
    TBinaryWriter(FBuffer).WriteExtended(Value);
    Buffered();
}

void TWriter::WriteSingle(float Value) {
    WriteFloat(Value);
}

void TWriter::WriteDate(double Value) {
    WriteFloat(Value);
}

// A currency amount is a count of ten-thousandths; the extended value is that
// count divided by 10000, as the class library converts it.
void TWriter::WriteCurrency(double Value) {
    // Times 10000 this is 9223372036854770000, just below the largest 64-bit integer, so the
    // rounding below cannot overflow. Larger amounts, infinities and NaN are written unrounded.
    constexpr long double Limit = 922337203685477.0L;
    if (std::isfinite(Value) && std::fabs(Value) <= Limit) {
        // For example, 1.23456 becomes 12345.6, rounds to 12346 units and is written as 1.2346.
        const auto Units =
            static_cast<std::int64_t>(std::llround(static_cast<long double>(Value) * 10000.0L));
        WriteFloat(static_cast<long double>(Units) / 10000.0L);
    } else {
        WriteFloat(Value);
    }
}

void TWriter::WriteString(std::string_view Value) {
    std::u16string Wide;
    // The bytes C3 A9 become the single unit 00E9 and go out wide. When the conversion fails, the
    // original bytes fall through to the narrow string unchanged.
    if (!IsAscii(Value) && Utf8ToUtf16(Value, Wide)) {
        WriteWideString(Wide);
        return;
    }
    TBinaryWriter(FBuffer).WriteNarrowString(Value);
    Buffered();
}

void TWriter::WriteWideString(std::u16string_view Value) {
    TBinaryWriter(FBuffer).WriteWideString(Value);
    Buffered();
}

void TWriter::WriteIdent(std::string_view Ident) {
    TBinaryWriter Out(FBuffer);
    // These four words have value tags of their own, so WriteIdent("True") gives the same bytes as
    // WriteBoolean(true).
    if (SameIdent(Ident, "False"))
        Out.WriteValueType(vaFalse);
    else if (SameIdent(Ident, "True"))
        Out.WriteValueType(vaTrue);
    else if (SameIdent(Ident, "nil"))
        Out.WriteValueType(vaNil);
    else if (SameIdent(Ident, "Null"))
        Out.WriteValueType(vaNull);
    else
        Out.WriteIdent(Ident);
    Buffered();
}

void TWriter::WriteNil() {
    TBinaryWriter(FBuffer).WriteValueType(vaNil);
    Buffered();
}

// Each item is a list of its properties, written without the collection
// property's path and without an ancestor.
void TWriter::WriteCollection(TCollection* Value) {
    TBinaryWriter(FBuffer).WriteValueType(vaCollection);
    if (Value != nullptr) {
        TRestore<std::string> KeepPath(FPropPath);
        TRestore<TPersistent*> KeepAncestor(FAncestor);
        FPropPath.clear();
        FAncestor = nullptr;
        for (int I = 0; I < Value->Count(); ++I) {
            WriteListBegin();
            WriteProperties(Value->Items(I));
            WriteListEnd();
        }
    }
    // No item count is written, so this mark is what ends the collection. It also closes a null
    // Value, which reads as an empty collection.
    WriteListEnd();
}

} // namespace vcl

/*
 * Reads and writes published properties of live objects, found by name or by a TPropInfo already
 * in hand. A call by name resolves it through Require, which raises for an unknown property, then
 * forwards to the TPropInfo overload, which goes to the property's Accessor. Enumerations and sets
 * travel as ordinals, so their text forms are converted here, using the identifiers in the
 * property's TTypeInfo, before or after the ordinal call. The lookups for classes, properties and
 * methods accept null and give null or an empty list instead of raising. No state is kept between
 * calls.
 */
#include "classes/TypInfo.h"

#include "classes/Identifiers.h"

namespace vcl {

namespace {

// Turns a failed lookup into an exception, so the callers can use the result without a null test.
// A null Instance also ends here, because GetPropInfo gives null for it, and raises the same error
// as an unknown name.
const TPropInfo* Require(TObject* Instance, std::string_view PropName) {
    const TPropInfo* Prop = GetPropInfo(Instance, PropName);
    if (Prop == nullptr)
        throw EPropertyError("Property " + std::string(PropName) + " does not exist");
    return Prop;
}

// Never returns, so callers can invoke it as a guard and carry on as if the kind were right.
[[noreturn]] void InvalidType(const TPropInfo* Prop) {
    throw EPropertyError("Invalid property type: " + Prop->Name());
}

// The result is a view into the caller's characters, so it must not outlive them. Text made only
// of spaces and tabs becomes empty.
std::string_view Trim(std::string_view Text) {
    while (!Text.empty() && (Text.front() == ' ' || Text.front() == '\t'))
        Text.remove_prefix(1);
    while (!Text.empty() && (Text.back() == ' ' || Text.back() == '\t'))
        Text.remove_suffix(1);
    return Text;
}

// Boolean counts because its type info carries the identifiers False and True, so the name lookups
// work on it unchanged.
bool IsEnumLike(TTypeKind Kind) {
    return Kind == tkEnumeration || Kind == tkBool;
}

} // namespace

const TPropInfo* GetPropInfo(TClass AClass, std::string_view PropName) {
    return AClass != nullptr ? AClass->FindProp(PropName) : nullptr;
}

const TPropInfo* GetPropInfo(const TObject* Instance, std::string_view PropName) {
    return Instance != nullptr ? GetPropInfo(Instance->ClassType(), PropName) : nullptr;
}

// The empty list is static because a reference is returned: for a null class it must still refer
// to something after the call.
const TPropList& GetPropList(TClass AClass) {
    static const TPropList None;
    return AClass != nullptr ? AClass->PropList() : None;
}
const TPropList& GetPropList(const TObject* Instance) {
    return GetPropList(Instance != nullptr ? Instance->ClassType() : nullptr);
}

bool IsPublishedProp(const TObject* Instance, std::string_view PropName) {
    return GetPropInfo(Instance, PropName) != nullptr;
}

// The cast only satisfies Require's parameter type; the object is used for nothing but finding its
// class.
TTypeKind PropType(const TObject* Instance, std::string_view PropName) {
    return Require(const_cast<TObject*>(Instance), PropName)->Kind();
}

bool IsStoredProp(TObject* Instance, const TPropInfo* Prop) {
    return Prop->IsStored(Instance);
}

// The test depends on the kind, since only the ordinal group consults a declared default.
bool IsDefaultPropValue(TObject* Instance, const TPropInfo* Prop) {
    switch (Prop->Kind()) {
    case tkInteger:
    case tkChar:
    case tkWChar:
    case tkEnumeration:
    case tkBool:
    case tkSet:
    case tkInt64:
        // HasDefault comes first: an ordinal without a declared default is never reported as
        // default, even when its value is 0.
        return Prop->HasDefault() && Prop->Accessor().GetOrd(Instance) == Prop->Default();
    case tkFloat:
        // Currency gives false even for 0, so a zero amount does not count as default.
        return Prop->PropType()->FloatType() != ftCurr && Prop->Accessor().GetFloat(Instance) == 0;
    case tkLString:
    case tkWString:
    case tkUString:
        return Prop->Accessor().GetStr(Instance).empty();
    case tkClass:
        return Prop->Accessor().GetObject(Instance) == nullptr;
    case tkMethod:
        return !Prop->Accessor().GetMethod(Instance);
    case tkUnknown:
        break;
    }
    return false;
}

std::int64_t GetOrdProp(TObject* Instance, const TPropInfo* Prop) {
    return Prop->Accessor().GetOrd(Instance);
}
// This is the pattern of the by-name overloads below: Require either raises or yields a non-null
// TPropInfo for the overload that does the work.
std::int64_t GetOrdProp(TObject* Instance, std::string_view PropName) {
    return GetOrdProp(Instance, Require(Instance, PropName));
}
void SetOrdProp(TObject* Instance, const TPropInfo* Prop, std::int64_t Value) {
    Prop->Accessor().SetOrd(Instance, Value);
}
void SetOrdProp(TObject* Instance, std::string_view PropName, std::int64_t Value) {
    SetOrdProp(Instance, Require(Instance, PropName), Value);
}

// The kind is checked before the value is read. An ordinal outside the identifiers gives an empty
// string, not an exception.
std::string GetEnumProp(TObject* Instance, const TPropInfo* Prop) {
    if (!IsEnumLike(Prop->Kind())) InvalidType(Prop);
    return GetEnumName(Prop->PropType(), GetOrdProp(Instance, Prop));
}
std::string GetEnumProp(TObject* Instance, std::string_view PropName) {
    return GetEnumProp(Instance, Require(Instance, PropName));
}
// The text is converted before anything is stored, so an unknown identifier leaves the property as
// it was. Blanks around the identifier are ignored, but the error message quotes the text as
// given.
void SetEnumProp(TObject* Instance, const TPropInfo* Prop, std::string_view Value) {
    if (!IsEnumLike(Prop->Kind())) InvalidType(Prop);
    const int Ord = GetEnumValue(Prop->PropType(), Trim(Value));
    if (Ord < 0) throw EPropertyConvertError("Invalid property element: " + std::string(Value));
    SetOrdProp(Instance, Prop, Ord);
}
void SetEnumProp(TObject* Instance, std::string_view PropName, std::string_view Value) {
    SetEnumProp(Instance, Require(Instance, PropName), Value);
}

std::string GetSetProp(TObject* Instance, const TPropInfo* Prop, bool Brackets) {
    if (Prop->Kind() != tkSet) InvalidType(Prop);
    return SetToString(Prop->PropType(), GetOrdProp(Instance, Prop), Brackets);
}
std::string GetSetProp(TObject* Instance, std::string_view PropName, bool Brackets) {
    return GetSetProp(Instance, Require(Instance, PropName), Brackets);
}
// StringToSet runs before the setter is called, so one bad element means that no part of the set
// is assigned.
void SetSetProp(TObject* Instance, const TPropInfo* Prop, std::string_view Value) {
    if (Prop->Kind() != tkSet) InvalidType(Prop);
    SetOrdProp(Instance, Prop, StringToSet(Prop->PropType(), Value));
}
void SetSetProp(TObject* Instance, std::string_view PropName, std::string_view Value) {
    SetSetProp(Instance, Require(Instance, PropName), Value);
}

std::string GetStrProp(TObject* Instance, const TPropInfo* Prop) {
    return Prop->Accessor().GetStr(Instance);
}
std::string GetStrProp(TObject* Instance, std::string_view PropName) {
    return GetStrProp(Instance, Require(Instance, PropName));
}
void SetStrProp(TObject* Instance, const TPropInfo* Prop, const std::string& Value) {
    Prop->Accessor().SetStr(Instance, Value);
}
void SetStrProp(TObject* Instance, std::string_view PropName, const std::string& Value) {
    SetStrProp(Instance, Require(Instance, PropName), Value);
}

long double GetFloatProp(TObject* Instance, const TPropInfo* Prop) {
    return Prop->Accessor().GetFloat(Instance);
}
long double GetFloatProp(TObject* Instance, std::string_view PropName) {
    return GetFloatProp(Instance, Require(Instance, PropName));
}
void SetFloatProp(TObject* Instance, const TPropInfo* Prop, long double Value) {
    Prop->Accessor().SetFloat(Instance, Value);
}
void SetFloatProp(TObject* Instance, std::string_view PropName, long double Value) {
    SetFloatProp(Instance, Require(Instance, PropName), Value);
}

// Int64 shares the ordinal accessor, whose values are already 64 bits wide.
std::int64_t GetInt64Prop(TObject* Instance, const TPropInfo* Prop) {
    return Prop->Accessor().GetOrd(Instance);
}
std::int64_t GetInt64Prop(TObject* Instance, std::string_view PropName) {
    return GetInt64Prop(Instance, Require(Instance, PropName));
}
void SetInt64Prop(TObject* Instance, const TPropInfo* Prop, std::int64_t Value) {
    Prop->Accessor().SetOrd(Instance, Value);
}
void SetInt64Prop(TObject* Instance, std::string_view PropName, std::int64_t Value) {
    SetInt64Prop(Instance, Require(Instance, PropName), Value);
}

TObject* GetObjectProp(TObject* Instance, const TPropInfo* Prop) {
    return Prop->Accessor().GetObject(Instance);
}
TObject* GetObjectProp(TObject* Instance, std::string_view PropName) {
    return GetObjectProp(Instance, Require(Instance, PropName));
}
void SetObjectProp(TObject* Instance, const TPropInfo* Prop, TObject* Value) {
    Prop->Accessor().SetObject(Instance, Value);
}
void SetObjectProp(TObject* Instance, std::string_view PropName, TObject* Value) {
    SetObjectProp(Instance, Require(Instance, PropName), Value);
}

TMethod GetMethodProp(TObject* Instance, const TPropInfo* Prop) {
    return Prop->Accessor().GetMethod(Instance);
}
TMethod GetMethodProp(TObject* Instance, std::string_view PropName) {
    return GetMethodProp(Instance, Require(Instance, PropName));
}
void SetMethodProp(TObject* Instance, const TPropInfo* Prop, TMethod Value) {
    Prop->Accessor().SetMethod(Instance, Value);
}
void SetMethodProp(TObject* Instance, std::string_view PropName, TMethod Value) {
    SetMethodProp(Instance, Require(Instance, PropName), Value);
}

// The kind test must come first, because only event types carry a signature to dereference. An
// empty method fits any event, which is what allows an event to be cleared.
bool MethodFitsProp(const TPropInfo* Prop, TMethod Value) {
    if (Prop->Kind() != tkMethod) return false;
    if (Value.Code == nullptr) return true;
    return MethodFits(Value.Code, Value.Data, *Prop->PropType()->MethodSignature());
}

const TPublishedMethod* FindMethod(TClass AClass, std::string_view MethodName) {
    return AClass != nullptr ? AClass->MethodAddress(MethodName) : nullptr;
}
const TPublishedMethod* FindMethod(const TObject* Instance, std::string_view MethodName) {
    return Instance != nullptr ? FindMethod(Instance->ClassType(), MethodName) : nullptr;
}

std::string MethodName(TMethod Method) {
    return Method.Code != nullptr ? Method.Code->Name() : std::string();
}

// The range is checked on the signed 64-bit value before the cast to an index. With three
// identifiers, 0 to 2 give names, while -1 and 3 give an empty string.
std::string GetEnumName(const TTypeInfo* TypeInfo, std::int64_t Value) {
    const auto& Names = TypeInfo->EnumNames();
    if (Value < 0 || Value >= std::int64_t(Names.size())) return std::string();
    return Names[std::size_t(Value)];
}

// The position in the list is the ordinal, so True in a Boolean gives 1. If two identifiers match,
// the first wins.
int GetEnumValue(const TTypeInfo* TypeInfo, std::string_view Name) {
    const auto& Names = TypeInfo->EnumNames();
    for (std::size_t I = 0; I < Names.size(); ++I)
        if (SameIdent(Names[I], Name)) return int(I);
    return -1;
}

std::string SetToString(const TTypeInfo* SetType, std::int64_t Value, bool Brackets) {
    const TTypeInfo* CompType = SetType->CompType();
    const auto Bits = static_cast<std::uint64_t>(Value);
    std::string Text;
    // The limit of 64 keeps the shift below within the width of the mask; shifting by 64 or more
    // is undefined.
    for (int I = 0; I < CompType->EnumCount() && I < 64; ++I) {
        if ((Bits & (std::uint64_t{1} << I)) == 0) continue;
        if (!Text.empty()) Text += ',';
        Text += CompType->EnumNames()[std::size_t(I)];
    }
    return Brackets ? "[" + Text + "]" : Text;
}

// The inverse of SetToString: with identifiers a, b, c, both "[a, c]" and "a,c" give 1 + 4 = 5.
// Blank text and "[]" give 0, and repeating an element changes nothing because bits are merged
// with or.
std::int64_t StringToSet(const TTypeInfo* SetType, std::string_view Value) {
    std::string_view Text = Trim(Value);
    if (!Text.empty() && Text.front() == '[') {
        // A lone "[" fails here too, as its last character is not "]", so at least two characters
        // remain for the substr that strips the brackets.
        if (Text.back() != ']') throw EPropertyConvertError("Invalid property value");
        Text = Text.substr(1, Text.size() - 2);
    }
    std::uint64_t Bits = 0;
    while (!Trim(Text).empty()) {
        const auto Comma = Text.find(',');
        // Without a further comma, Comma is npos and substr takes the rest of the text as the last
        // element.
        const std::string_view Element = Trim(Text.substr(0, Comma));
        const int Ord = GetEnumValue(SetType->CompType(), Element);
        if (Ord < 0 || Ord >= 64)
            throw EPropertyConvertError("Invalid property element: " + std::string(Element));
        Bits |= std::uint64_t{1} << Ord;
        if (Comma == std::string_view::npos) break;
        Text.remove_prefix(Comma + 1);
        // A trailing comma, as in "a,", would otherwise end the loop quietly and be accepted.
        if (Trim(Text).empty()) throw EPropertyConvertError("Invalid property element: ");
    }
    return static_cast<std::int64_t>(Bits);
}

} // namespace vcl

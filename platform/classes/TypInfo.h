#pragma once
// Generic access to published properties by name, as the form streams, the
// designer and the property tools use it. Every function that takes a property
// name raises EPropertyError "Property <name> does not exist" for an unknown
// one; a value of the wrong kind raises EPropertyError "Invalid property type";
// an identifier that is not one of the type's raises EPropertyConvertError.

#include "classes/ClassBuilder.h"
#include "classes/Object.h"
#include "classes/PropInfo.h"
#include "classes/TypeInfo.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vcl {

using TPropList = std::vector<const TPropInfo*>;

// Null when the class has no published property of that name (any case).
const TPropInfo* GetPropInfo(TClass AClass, std::string_view PropName);
const TPropInfo* GetPropInfo(const TObject* Instance, std::string_view PropName);
// The published properties, ancestors first, each class's in declaration order.
const TPropList& GetPropList(TClass AClass);
const TPropList& GetPropList(const TObject* Instance);
bool IsPublishedProp(const TObject* Instance, std::string_view PropName);
TTypeKind PropType(const TObject* Instance, std::string_view PropName);
bool IsStoredProp(TObject* Instance, const TPropInfo* Prop);
// True when the value equals the declared default (ordinals and sets with a
// default, an empty string, a zero float other than Currency, a nil object or
// an unassigned event): the writer leaves such a value out.
bool IsDefaultPropValue(TObject* Instance, const TPropInfo* Prop);

// Ordinals: integers, chars, enumerations, Boolean; sets as their bits; Int64 too.
std::int64_t GetOrdProp(TObject* Instance, const TPropInfo* Prop);
std::int64_t GetOrdProp(TObject* Instance, std::string_view PropName);
void SetOrdProp(TObject* Instance, const TPropInfo* Prop, std::int64_t Value);
void SetOrdProp(TObject* Instance, std::string_view PropName, std::int64_t Value);

// Enumerations and Boolean by identifier.
std::string GetEnumProp(TObject* Instance, const TPropInfo* Prop);
std::string GetEnumProp(TObject* Instance, std::string_view PropName);
void SetEnumProp(TObject* Instance, const TPropInfo* Prop, std::string_view Value);
void SetEnumProp(TObject* Instance, std::string_view PropName, std::string_view Value);

// Sets as "a,b" (with Brackets "[a,b]"); SetSetProp accepts either form.
std::string GetSetProp(TObject* Instance, const TPropInfo* Prop, bool Brackets = false);
std::string GetSetProp(TObject* Instance, std::string_view PropName, bool Brackets = false);
void SetSetProp(TObject* Instance, const TPropInfo* Prop, std::string_view Value);
void SetSetProp(TObject* Instance, std::string_view PropName, std::string_view Value);

std::string GetStrProp(TObject* Instance, const TPropInfo* Prop);
std::string GetStrProp(TObject* Instance, std::string_view PropName);
void SetStrProp(TObject* Instance, const TPropInfo* Prop, const std::string& Value);
void SetStrProp(TObject* Instance, std::string_view PropName, const std::string& Value);

long double GetFloatProp(TObject* Instance, const TPropInfo* Prop);
long double GetFloatProp(TObject* Instance, std::string_view PropName);
void SetFloatProp(TObject* Instance, const TPropInfo* Prop, long double Value);
void SetFloatProp(TObject* Instance, std::string_view PropName, long double Value);

std::int64_t GetInt64Prop(TObject* Instance, const TPropInfo* Prop);
std::int64_t GetInt64Prop(TObject* Instance, std::string_view PropName);
void SetInt64Prop(TObject* Instance, const TPropInfo* Prop, std::int64_t Value);
void SetInt64Prop(TObject* Instance, std::string_view PropName, std::int64_t Value);

// Sub-objects and component references. SetObjectProp raises EPropertyError
// for an object of the wrong class.
TObject* GetObjectProp(TObject* Instance, const TPropInfo* Prop);
TObject* GetObjectProp(TObject* Instance, std::string_view PropName);
void SetObjectProp(TObject* Instance, const TPropInfo* Prop, TObject* Value);
void SetObjectProp(TObject* Instance, std::string_view PropName, TObject* Value);

// Events. GetMethodProp gives an empty TMethod for a plain callable.
// SetMethodProp raises EPropertyError for a method that does not fit the event
// (see MethodFitsProp); an empty TMethod clears the event.
TMethod GetMethodProp(TObject* Instance, const TPropInfo* Prop);
TMethod GetMethodProp(TObject* Instance, std::string_view PropName);
void SetMethodProp(TObject* Instance, const TPropInfo* Prop, TMethod Value);
void SetMethodProp(TObject* Instance, std::string_view PropName, TMethod Value);
bool MethodFitsProp(const TPropInfo* Prop, TMethod Value);

// Published methods by name (any case), searched through the class's ancestors.
const TPublishedMethod* FindMethod(TClass AClass, std::string_view MethodName);
const TPublishedMethod* FindMethod(const TObject* Instance, std::string_view MethodName);
// The name a bound event is written with; empty for an unbound one.
std::string MethodName(TMethod Method);

// Enumeration (and Boolean) identifiers. GetEnumName gives "" for a value out
// of range; GetEnumValue gives -1 for an unknown identifier (any case).
std::string GetEnumName(const TTypeInfo* TypeInfo, std::int64_t Value);
int GetEnumValue(const TTypeInfo* TypeInfo, std::string_view Name);

// Sets and their text. StringToSet raises EPropertyConvertError
// "Invalid property element: <name>" for an identifier not in the enumeration.
std::string SetToString(const TTypeInfo* SetType, std::int64_t Value, bool Brackets = false);
std::int64_t StringToSet(const TTypeInfo* SetType, std::string_view Value);

} // namespace vcl

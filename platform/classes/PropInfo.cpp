/*
 * Ties a published property to the accessor that moves its value, and checks names for new
 * properties, methods and fields. The accessor base refuses each carrier with EPropertyError, so a
 * concrete accessor overrides just those that fit its type. Errors name the property through the
 * accessor's FProp, which the TPropInfo constructor sets.
 */
#include "classes/PropInfo.h"

#include "classes/ClassBuilder.h"
#include "classes/Component.h"
#include "classes/Identifiers.h"
#include "classes/ObjectModel.h"

namespace vcl {

TPropInfo::TPropInfo(std::string Name, const TTypeInfo* PropType, TClass DeclaringClass,
                     std::unique_ptr<TPropAccessor> Accessor)
    : FName(std::move(Name)), FPropType(PropType), FClass(DeclaringClass),
      FAccessor(std::move(Accessor)) {
    // The accessor keeps this address, so a TPropInfo must stay where it was built for as long as
    // its accessor is used.
    FAccessor->FProp = this;
}

// A class-typed property without a known class counts as a sub-object, not a reference.
bool TPropInfo::IsComponentReference() const {
    if (Kind() != tkClass) return false;
    TClass Class = FPropType->ClassType();
    return Class != nullptr && Class->InheritsFrom(TComponent::StaticClass());
}

// Copes with an accessor not yet tied to a property: the name in the message is then empty.
void TPropAccessor::InvalidType() const {
    throw EPropertyError("Invalid property type: " +
                         (FProp != nullptr ? FProp->Name() : std::string()));
}

void TPropAccessor::ReadOnly() const {
    throw EPropertyError("Property " + (FProp != nullptr ? FProp->Name() : std::string()) +
                         " is read-only");
}

std::int64_t TPropAccessor::GetOrd(TObject*) const {
    InvalidType();
}
void TPropAccessor::SetOrd(TObject*, std::int64_t) const {
    InvalidType();
}
long double TPropAccessor::GetFloat(TObject*) const {
    InvalidType();
}
void TPropAccessor::SetFloat(TObject*, long double) const {
    InvalidType();
}
std::string TPropAccessor::GetStr(TObject*) const {
    InvalidType();
}
void TPropAccessor::SetStr(TObject*, const std::string&) const {
    InvalidType();
}
TObject* TPropAccessor::GetObject(TObject*) const {
    InvalidType();
}
void TPropAccessor::SetObject(TObject*, TObject*) const {
    InvalidType();
}
TMethod TPropAccessor::GetMethod(TObject*) const {
    InvalidType();
}
void TPropAccessor::SetMethod(TObject*, TMethod) const {
    InvalidType();
}

void CheckNewPropName(const TMetaClass& Meta, std::string_view Name) {
    if (!IsIdentifier(Name)) throw EPropertyError("Invalid property name: " + std::string(Name));
    (void)Meta;
}

// Just the class's own methods are compared, so a name that an ancestor uses raises nothing here.
void CheckNewMethodName(const TMetaClass& Meta, std::string_view Name) {
    if (!IsIdentifier(Name)) throw EPropertyError("Invalid method name: " + std::string(Name));
    for (const auto& Method : Meta.OwnMethods())
        if (SameIdent(Method->Name(), Name))
            throw EPropertyError("Duplicate method " + std::string(Name) + " in " +
                                 Meta.ClassName());
}

// Like CheckNewMethodName, this looks at the class's own fields and not at inherited ones.
void CheckNewFieldName(const TMetaClass& Meta, std::string_view Name) {
    if (!IsIdentifier(Name)) throw EPropertyError("Invalid field name: " + std::string(Name));
    for (const auto& Field : Meta.OwnFields())
        if (SameIdent(Field->Name(), Name))
            throw EPropertyError("Duplicate field " + std::string(Name) + " in " +
                                 Meta.ClassName());
}

} // namespace vcl

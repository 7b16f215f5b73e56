/*
 * Runs the class metadata behind TObject: linked TMetaClass records that answer inheritance
 * questions, create components and look up published members by name. Constructing a record lets
 * the class declare its members, then merges its properties with its parent's into one flat list.
 * Property lookup scans that list, while methods and fields are found by walking up the parent
 * chain.
 */
#include "classes/ObjectModel.h"

#include "classes/Component.h"
#include "classes/Identifiers.h"
#include "classes/Methods.h"
#include "classes/PropInfo.h"
#include "rtl/Exceptions.h"

#include <algorithm>

namespace vcl {

// Built on the first call and kept, so the record has one address and classes can be compared by
// pointer.
TClass TObject::StaticClass() {
    static const TMetaClass Meta("TObject", nullptr, nullptr, nullptr);
    return &Meta;
}

const std::string& TObject::ClassName() const {
    return ClassType()->ClassName();
}

bool TObject::InheritsFrom(TClass AClass) const {
    return ClassType()->InheritsFrom(AClass);
}

// The parent's record must be complete first, because its property list is copied here. Declare
// has to run before BuildPropList, which merges what AddProp collected.
TMetaClass::TMetaClass(std::string_view Name, TClass Parent, TCreateFunc Create,
                       TDeclareFunc Declare)
    : FName(Name), FParent(Parent), FCreate(Create) {
    if (Declare != nullptr) Declare(*this);
    BuildPropList();
}

// Defined here because destroying the unique_ptr members needs the complete types, which the
// header only forward-declares.
TMetaClass::~TMetaClass() = default;

// A class counts as inheriting from itself; a null AClass gives false.
bool TMetaClass::InheritsFrom(TClass AClass) const {
    for (TClass Class = this; Class != nullptr; Class = Class->FParent)
        if (Class == AClass) return true;
    return false;
}

TComponent* TMetaClass::Create(TComponent* AOwner) const {
    if (FCreate == nullptr) throw EComponentError("Cannot create an instance of " + FName);
    return FCreate(AOwner);
}

const TPropInfo* TMetaClass::FindProp(std::string_view Name) const {
    for (const TPropInfo* Prop : FPropList)
        if (SameIdent(Prop->Name(), Name)) return Prop;
    return nullptr;
}

// The nearest class wins, so a descendant's method hides an ancestor's of the same name.
const TPublishedMethod* TMetaClass::MethodAddress(std::string_view Name) const {
    for (TClass Class = this; Class != nullptr; Class = Class->FParent)
        for (const auto& Method : Class->FMethods)
            if (SameIdent(Method->Name(), Name)) return Method.get();
    return nullptr;
}

const TPublishedField* TMetaClass::FieldAddress(std::string_view Name) const {
    for (TClass Class = this; Class != nullptr; Class = Class->FParent)
        for (const auto& Field : Class->FFields)
            if (SameIdent(Field->Name(), Name)) return Field.get();
    return nullptr;
}

// The returned reference survives later additions, since the vector moves only the owning
// pointers.
TPropInfo& TMetaClass::AddProp(std::unique_ptr<TPropInfo> Prop) {
    FOwnProps.push_back(std::move(Prop));
    return *FOwnProps.back();
}

void TMetaClass::AddMethod(std::unique_ptr<TPublishedMethod> Method) {
    FMethods.push_back(std::move(Method));
}

void TMetaClass::AddField(std::unique_ptr<TPublishedField> Field) {
    FFields.push_back(std::move(Field));
}

// The ancestors' list with this class's own properties after it; a property
// declared again replaces its ancestor's entry in place.
void TMetaClass::BuildPropList() {
    if (FParent != nullptr) FPropList = FParent->FPropList;
    for (const auto& Prop : FOwnProps) {
        // With Name and Tag inherited, declaring Tag and Caption gives Name, the new Tag, Caption.
        auto Same = std::find_if(FPropList.begin(), FPropList.end(), [&](const TPropInfo* Other) {
            return SameIdent(Other->Name(), Prop->Name());
        });
        if (Same != FPropList.end())
            *Same = Prop.get();
        else
            FPropList.push_back(Prop.get());
    }
}

} // namespace vcl

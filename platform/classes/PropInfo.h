#pragma once
// A published property: its name, type, default, stored-predicate and the
// type-erased access to its value. Values travel as one of six carriers:
// ordinals (integers, chars, enumerations, Boolean and sets as their bits) as
// int64, Int64 as int64, floats as long double, strings as UTF-8 std::string,
// sub-objects and component references as TObject*, events as TMethod.

#include "classes/Methods.h"
#include "classes/TypeInfo.h"
#include "rtl/Exceptions.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace vcl {

class TPropInfo;

FD_DECLARE_EXCEPTION(EPropertyError, Exception);
FD_DECLARE_EXCEPTION(EPropertyConvertError, Exception);

// Reads and writes one property of an instance; each operation that does not fit
// the property's type raises EPropertyError.
class TPropAccessor {
public:
    virtual ~TPropAccessor() = default;

    virtual bool CanWrite() const = 0;
    bool IsStored(TObject* Instance) const { return FStored ? FStored(Instance) : true; }
    void SetStored(std::function<bool(TObject*)> Predicate) { FStored = std::move(Predicate); }

    virtual std::int64_t GetOrd(TObject* Instance) const;
    virtual void SetOrd(TObject* Instance, std::int64_t Value) const;
    virtual long double GetFloat(TObject* Instance) const;
    virtual void SetFloat(TObject* Instance, long double Value) const;
    virtual std::string GetStr(TObject* Instance) const;
    virtual void SetStr(TObject* Instance, const std::string& Value) const;
    virtual TObject* GetObject(TObject* Instance) const;
    virtual void SetObject(TObject* Instance, TObject* Value) const;
    virtual TMethod GetMethod(TObject* Instance) const;
    virtual void SetMethod(TObject* Instance, TMethod Value) const;

protected:
    const TPropInfo& Prop() const { return *FProp; }
    [[noreturn]] void InvalidType() const;
    [[noreturn]] void ReadOnly() const;

private:
    friend class TPropInfo;
    const TPropInfo* FProp = nullptr;
    std::function<bool(TObject*)> FStored;
};

class TPropInfo {
public:
    TPropInfo(std::string Name, const TTypeInfo* PropType, TClass DeclaringClass,
              std::unique_ptr<TPropAccessor> Accessor);

    const std::string& Name() const { return FName; }
    const TTypeInfo* PropType() const { return FPropType; }
    TTypeKind Kind() const { return FPropType->Kind(); }
    TClass DeclaringClass() const { return FClass; }
    const TPropAccessor& Accessor() const { return *FAccessor; }

    // The declared default (ordinals and sets; a set's default is its bits).
    // A property without one is always written.
    bool HasDefault() const { return FHasDefault; }
    std::int64_t Default() const { return FDefault; }

    bool IsWritable() const { return FAccessor->CanWrite(); }
    // The stored-predicate's answer for Instance (true when none was declared).
    bool IsStored(TObject* Instance) const { return FAccessor->IsStored(Instance); }

    // A class-typed property holding a component is a reference, not a sub-object.
    bool IsComponentReference() const;

    void SetPropType(const TTypeInfo* PropType) { FPropType = PropType; }
    void SetDefault(std::int64_t Value) {
        FHasDefault = true;
        FDefault = Value;
    }
    void ClearDefault() { FHasDefault = false; }

private:
    std::string FName;
    const TTypeInfo* FPropType;
    TClass FClass;
    std::unique_ptr<TPropAccessor> FAccessor;
    bool FHasDefault = false;
    std::int64_t FDefault = 0;
};

} // namespace vcl

/*
 * Turns pointers to members into the property, method and field records of a TMetaClass. Prop
 * deduces the value type from the getter, wraps getter and setter in an accessor, hands the
 * finished TPropInfo to the metaclass and returns a builder whose chained calls adjust that
 * registered record. At run time the accessor receives a plain TObject, casts it back to the
 * declaring class and converts between the typed value and the generic ordinal, float, string,
 * object or method form. Methods and fields are registered the same way but have no options to
 * chain.
 */
#pragma once
// Declaring a class's published properties and methods. A class lists them in a
// static function DeclarePublished, called once when its metadata is built:
//
//   static void DeclarePublished(vcl::TClassBuilder<TControl>& c) {
//       c.Prop("Left", &TControl::Left, &TControl::SetLeft);
//       c.Prop("Color", &TControl::Color,
//       &TControl::SetColor).Type(TypeInfoColor()).Default(clBtnFace); c.Prop("Font",
//       &TControl::Font, &TControl::SetFont).Stored(&TControl::IsFontStored);
//       c.Method("Button1Click", &TMainForm::Button1Click);
//       c.Field("Button1", &TMainForm::Button1);   // a TButton* member
//   }
//
// Getters are const member functions or data members; setters are member
// functions taking the value, data members, or absent (a read-only property).
// The property's type is deduced from the getter's type.

#include "classes/Identifiers.h"
#include "classes/PropInfo.h"

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace vcl {

namespace Detail {

// Left undefined, so a getter that fits none of the specializations fails to compile.
template <class G> struct TGetterTraits;
// References and const are stripped, so a getter returning const std::string& gives a std::string
// property.
template <class R, class B> struct TGetterTraits<R (B::*)() const> {
    using Value = std::remove_cvref_t<R>;
    using Base = B;
};
// noexcept is part of a function's type, so such getters need their own specialization.
template <class R, class B> struct TGetterTraits<R (B::*)() const noexcept> {
    using Value = std::remove_cvref_t<R>;
    using Base = B;
};
template <class R, class B> struct TGetterTraits<R (B::*)()> {
    using Value = std::remove_cvref_t<R>;
    using Base = B;
};
// A pointer to a member function also has the form V B::*. The constraint keeps signatures not
// listed above, such as one with parameters, from being taken for data members.
template <class V, class B>
requires(!std::is_function_v<V>) struct TGetterTraits<V B::*> {
    using Value = std::remove_cv_t<V>;
    using Base = B;
};

// bool is an integral type and so counts as ordinal too. This decides both whether GetOrd and
// SetOrd work and whether Default can be called.
template <class V>
inline constexpr bool IsOrdinalValue =
    std::is_integral_v<V> || std::is_enum_v<V> || TIsSet<V>::value;

// A set travels as its bit mask, other values as their number.
template <class V> std::int64_t ToOrd(const V& Value) {
    if constexpr (TIsSet<V>::value)
        return static_cast<std::int64_t>(Value.Bits());
    else if constexpr (std::is_enum_v<V>)
        return static_cast<std::int64_t>(Value);
    else
        return static_cast<std::int64_t>(Value);
}

// The reverse of ToOrd, checking sets and enumerations against Type, which for a set must have its
// element type in CompType.
template <class V> V FromOrd(std::int64_t Ord, const TTypeInfo* Type) {
    if constexpr (TIsSet<V>::value) {
        const int Count = Type->CompType()->EnumCount();
        const auto Bits = static_cast<std::uint64_t>(Ord);
        // With 3 elements, 5 (bits 0 and 2) passes, but 8 leaves 1 after the shift and is refused.
        // A negative Ord has its high bits set and fails as well. Count is tested first because
        // shifting a 64-bit value by 64 is undefined.
        if (Count < 64 && (Bits >> Count) != 0)
            throw EPropertyConvertError("Invalid property value");
        return V::FromBits(Bits);
    } else if constexpr (std::is_enum_v<V>) {
        if (Ord < Type->MinValue() || Ord > Type->MaxValue())
            throw EPropertyConvertError("Invalid property value");
        return static_cast<V>(Ord);
    } else if constexpr (std::is_same_v<V, bool>) {
        return Ord != 0;
    } else {
        return static_cast<V>(Ord);
    }
}

// C is the declaring class, V the value type, G and S the getter and setter types. Each access
// method is overridden for every V, and if constexpr compiles the conversion just where V has that
// form; elsewhere the call ends in InvalidType.
template <class C, class V, class G, class S> class TPropAccessorImpl final : public TPropAccessor {
public:
    TPropAccessorImpl(G Getter, S Setter) : FGetter(Getter), FSetter(Setter) {}

    // A property declared without a setter has S deduced as std::nullptr_t, so this is settled at
    // compile time.
    bool CanWrite() const override { return !std::is_same_v<S, std::nullptr_t>; }

    std::int64_t GetOrd(TObject* Instance) const override {
        if constexpr (IsOrdinalValue<V>)
            return ToOrd(Get(Instance));
        else
            InvalidType();
    }
    void SetOrd(TObject* Instance, std::int64_t Value) const override {
        if constexpr (IsOrdinalValue<V>)
            Set(Instance, FromOrd<V>(Value, PropType()));
        else
            InvalidType();
    }
    long double GetFloat(TObject* Instance) const override {
        if constexpr (std::is_floating_point_v<V>)
            return Get(Instance);
        else
            InvalidType();
    }
    void SetFloat(TObject* Instance, long double Value) const override {
        if constexpr (std::is_floating_point_v<V>)
            Set(Instance, static_cast<V>(Value));
        else
            InvalidType();
    }
    std::string GetStr(TObject* Instance) const override {
        if constexpr (std::is_same_v<V, std::string>)
            return Get(Instance);
        else
            InvalidType();
    }
    void SetStr(TObject* Instance, const std::string& Value) const override {
        if constexpr (std::is_same_v<V, std::string>)
            Set(Instance, Value);
        else
            InvalidType();
    }
    TObject* GetObject(TObject* Instance) const override {
        // The interface hands out a plain TObject*, so const is removed from the pointee when the
        // getter returns a pointer to const.
        if constexpr (std::is_pointer_v<V>)
            return const_cast<std::remove_cv_t<std::remove_pointer_t<V>>*>(Get(Instance));
        else
            InvalidType();
    }
    void SetObject(TObject* Instance, TObject* Value) const override {
        if constexpr (std::is_pointer_v<V>) {
            using T = std::remove_pointer_t<V>;
            T* Typed = dynamic_cast<T*>(Value);
            // The cast gives null for a null Value as well as for an object of the wrong class.
            // Testing Value tells them apart, so null can be assigned to clear the reference.
            if (Value != nullptr && Typed == nullptr)
                throw EPropertyError("Invalid property value");
            Set(Instance, Typed);
        } else {
            InvalidType();
        }
    }
    TMethod GetMethod(TObject* Instance) const override {
        if constexpr (IsEvent<V>)
            return Get(Instance).Method();
        else
            InvalidType();
    }
    void SetMethod(TObject* Instance, TMethod Value) const override {
        if constexpr (IsEvent<V>) {
            // The method is untyped here, so the event type must confirm that it fits before V
            // wraps it. An empty method skips the test and goes to the setter.
            if (Value.Code != nullptr && !V::Fits(Value.Code, Value.Data))
                throw EPropertyError("Invalid property value");
            Set(Instance, V(Value));
        } else {
            InvalidType();
        }
    }

private:
    // Looked up at each call rather than derived from V, so a type named later through
    // TPropBuilder::Type supplies the limits that FromOrd checks.
    const TTypeInfo* PropType() const { return this->Prop().PropType(); }

    // A null Instance also casts to null, so it raises EInvalidCast just like an object of another
    // class.
    static C& Self(TObject* Instance) {
        C* Object = dynamic_cast<C*>(Instance);
        if (Object == nullptr) throw EInvalidCast("Invalid class typecast");
        return *Object;
    }
    // std::invoke calls a member function and reads a data member with the same syntax, so both
    // kinds of getter share this line. The value is returned as a copy.
    V Get(TObject* Instance) const { return std::invoke(FGetter, Self(Instance)); }
    void Set(TObject* Instance, V Value) const {
        // The choice must be made at compile time, because invoking a nullptr setter would not
        // compile.
        if constexpr (std::is_same_v<S, std::nullptr_t>) {
            (void)Instance;
            (void)Value;
            ReadOnly();
        } else if constexpr (std::is_member_object_pointer_v<S>) {
            // Invoking a pointer to a data member yields a reference to that member, which is then
            // assigned directly, with no setter code run.
            std::invoke(FSetter, Self(Instance)) = std::move(Value);
        } else {
            std::invoke(FSetter, Self(Instance), std::move(Value));
        }
    }

    G FGetter;
    S FSetter;
};

} // namespace Detail

// Chained options of one property.
template <class C, class V> class TPropBuilder {
public:
    // Refers to the record the metaclass already holds, so each option takes effect at once and no
    // closing call is needed.
    explicit TPropBuilder(TPropInfo& Prop) : FProp(Prop) {}

    // The declared default, for ordinal and set properties.
    TPropBuilder& Default(V Value) requires Detail::IsOrdinalValue<V> {
        FProp.SetDefault(Detail::ToOrd(Value));
        return *this;
    }
    TPropBuilder& NoDefault() {
        FProp.ClearDefault();
        return *this;
    }
    TPropBuilder& Stored(bool Value) {
        // Accessor() gives const access, but the object was created non-const in
        // TClassBuilder::Prop, so casting const away to modify it is allowed.
        const_cast<TPropAccessor&>(FProp.Accessor()).SetStored([Value](TObject*) { return Value; });
        return *this;
    }
    // The predicate may be declared in a base class of C. A member pointer also converts to bool,
    // but for a const predicate this template is the exact match and wins over the overload above.
    template <class B>
    requires std::is_base_of_v<B, C> TPropBuilder& Stored(bool (B::*Predicate)() const) {
        const_cast<TPropAccessor&>(FProp.Accessor()).SetStored([Predicate](TObject* Instance) {
            // Casting to a reference raises std::bad_cast for an object that is not a C, where
            // Self raises EInvalidCast.
            return (dynamic_cast<C&>(*Instance).*Predicate)();
        });
        return *this;
    }
    // A named type in place of the deduced one (TColor for an int32_t, TDateTime
    // for a double, WideString for a std::string). Raises EPropertyError when the
    // named type carries its values differently.
    TPropBuilder& Type(const TTypeInfo* Named) {
        // Tested before the change, so a refused type leaves the deduced one in place.
        if (Named == nullptr || !SameCarrier(Named, FProp.PropType()))
            throw EPropertyError("Invalid property type: " + FProp.Name());
        FProp.SetPropType(Named);
        return *this;
    }

private:
    TPropInfo& FProp;
};

// These three return nothing, so a refusal can reach the builder just as an exception, which comes
// before the new record is created.
void CheckNewPropName(const TMetaClass& Meta, std::string_view Name);
void CheckNewMethodName(const TMetaClass& Meta, std::string_view Name);
void CheckNewFieldName(const TMetaClass& Meta, std::string_view Name);

namespace Detail {

// B is the class that declares the member and T the component class it points to.
template <class B, class T> class TMemberField final : public TPublishedField {
public:
    TMemberField(std::string_view Name, T* B::*Member) : TPublishedField(Name), FMember(Member) {}

    TComponent* Get(TObject* Instance) const override {
        B* Object = dynamic_cast<B*>(Instance);
        // Null can mean an unset member or an instance that is not a B.
        return Object != nullptr ? Object->*FMember : nullptr;
    }
    void Set(TObject* Instance, TComponent* Value) const override {
        // An instance of another class is left alone. A Value that is not a T is stored as null,
        // unlike in SetObject, which raises.
        if (B* Object = dynamic_cast<B*>(Instance)) Object->*FMember = dynamic_cast<T*>(Value);
    }

private:
    T* B::*FMember;
};

} // namespace Detail

// Keeps nothing but the reference to the metaclass, so records are added in the order in which
// DeclarePublished makes its calls.
template <class C> class TClassBuilder {
public:
    explicit TClassBuilder(TMetaClass& Meta) : FMeta(Meta) {}

    template <class G, class S> auto Prop(std::string_view Name, G Getter, S Setter) {
        using V = typename Detail::TGetterTraits<G>::Value;
        // A pointer to an inherited member has the base class in its type, so Base may be an
        // ancestor of C and need not be C itself.
        static_assert(std::is_base_of_v<typename Detail::TGetterTraits<G>::Base, C>,
                      "the getter is not a member of this class");
        static_assert(IsSupportedPropertyType<V>, "unsupported published property type");
        CheckNewPropName(FMeta, Name);
        auto Accessor = std::make_unique<Detail::TPropAccessorImpl<C, V, G, S>>(Getter, Setter);
        auto Info = std::make_unique<TPropInfo>(std::string(Name), TypeInfo<V>(), &FMeta,
                                                std::move(Accessor));
        // The metaclass takes ownership of the record, and the builder gets the reference AddProp
        // returns, because Info is empty after the move.
        return TPropBuilder<C, V>(FMeta.AddProp(std::move(Info)));
    }
    template <class G> auto Prop(std::string_view Name, G Getter) {
        // Passing nullptr makes S std::nullptr_t, the mark that CanWrite and Set look for.
        return Prop(Name, Getter, nullptr);
    }

    // B and the parameter types are deduced from the pointer, so handlers must return void, and an
    // overloaded method needs a cast to select one signature.
    template <class B, class... Args>
    requires std::is_base_of_v<B, C>
    void Method(std::string_view Name, void (B::*Pointer)(Args...)) {
        CheckNewMethodName(FMeta, Name);
        FMeta.AddMethod(std::make_unique<TMemberMethod<B, Args...>>(Name, &FMeta, Pointer));
    }

    // A member pointing to a component of class T (or a descendant).
    template <class B, class T>
    requires std::is_base_of_v<B, C>
    void Field(std::string_view Name, T* B::*Member) {
        CheckNewFieldName(FMeta, Name);
        FMeta.AddField(std::make_unique<Detail::TMemberField<B, T>>(Name, Member));
    }

private:
    TMetaClass& FMeta;
};

} // namespace vcl

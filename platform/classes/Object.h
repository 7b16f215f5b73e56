#pragma once
// TObject, class metadata and the one-line class declaration.
//
//   class TButton : public TWinControl {
//       FD_CLASS(TButton, TWinControl)
//   public:
//       explicit TButton(TComponent* AOwner);
//       static void DeclarePublished(vcl::TClassBuilder<TButton>& c);   // optional
//   };
//
// FD_CLASS gives the class its metadata (StaticClass(), ClassType(), ClassName()),
// the alias `inherited` for its base, and, for a concrete component class with a
// constructor taking the owner, the virtual constructor TMetaClass::Create. The
// published properties and methods come from the class's own DeclarePublished
// (see classes/ClassBuilder.h), read once, without an instance. For a component
// class it also adds an empty member that tells each instance, as this class's
// part of it begins to be made, what the class's Notification hears (see
// TComponent::Notification); it takes no room.

#include "classes/ClassBuilder.h"
#include "classes/ObjectModel.h"
#include "rtl/Exceptions.h"

#include <cstddef>
#include <type_traits>
#include <typeinfo>

#define FD_CLASS(Self, Base)                                                                       \
public:                                                                                            \
    using inherited = Base;                                                                        \
    static ::vcl::TClass StaticClass() {                                                           \
        static const ::vcl::TMetaClass Meta(#Self, Base::StaticClass(), FDCreateFunc<Self>(),      \
                                            &FDDeclarePublished<Self>);                            \
        return &Meta;                                                                              \
    }                                                                                              \
    ::vcl::TClass ClassType() const override {                                                     \
        return StaticClass();                                                                      \
    }                                                                                              \
                                                                                                   \
private:                                                                                           \
    template <class FDSelf> static ::vcl::TComponent* FDCreate(::vcl::TComponent* AOwner) {        \
        return new FDSelf(AOwner);                                                                 \
    }                                                                                              \
    template <class FDSelf> static constexpr ::vcl::TMetaClass::TCreateFunc FDCreateFunc() {       \
        if constexpr (std::is_base_of_v<::vcl::TComponent, FDSelf> &&                              \
                      requires { new FDSelf(static_cast<::vcl::TComponent*>(nullptr)); })          \
            return &FDCreate<FDSelf>;                                                              \
        else                                                                                       \
            return nullptr;                                                                        \
    }                                                                                              \
    /* What the class that declares FDSelf's Notification says it hears  */                        \
    /* (a descendant with an override of its own does not inherit that).  */                       \
    template <class FDSelf> static constexpr ::vcl::TNotificationHearing FDHearing() {             \
        if constexpr (std::is_base_of_v<::vcl::TComponent, FDSelf> &&                              \
                      requires { &FDSelf::Notification; }) {                                       \
            using FDFinal = ::vcl::TMemberClass<decltype(&FDSelf::Notification)>;                  \
            constexpr bool FDOnlyLinks = [] {                                                      \
                if constexpr (requires { typename FDFinal::NotificationOnlyForLinks; })            \
                    return std::is_same_v<typename FDFinal::NotificationOnlyForLinks, FDFinal>;    \
                else                                                                               \
                    return false;                                                                  \
            }();                                                                                   \
            constexpr bool FDNoInsertions = [] {                                                   \
                if constexpr (requires { typename FDFinal::NotificationIgnoresInsertions; })       \
                    return std::is_same_v<typename FDFinal::NotificationIgnoresInsertions,         \
                                          FDFinal>;                                                \
                else                                                                               \
                    return false;                                                                  \
            }();                                                                                   \
            return {!FDOnlyLinks && !FDNoInsertions, !FDOnlyLinks};                                \
        } else {                                                                                   \
            return {true, true};                                                                   \
        }                                                                                          \
    }                                                                                              \
    /* Initialised first of this class's members: tells a component, as  */                        \
    /* this level of it begins to be made, what this level hears. Empty. */                        \
    [[no_unique_address]] ::vcl::TClassLevel<Self> FDLevel{this, FDHearing<Self>()};               \
    template <class FDSelf> static void FDDeclarePublished(::vcl::TMetaClass& Meta) {              \
        if constexpr (requires {                                                                   \
                          static_cast<void (*)(::vcl::TClassBuilder<FDSelf>&)>(                    \
                              &FDSelf::DeclarePublished);                                          \
                      }) {                                                                         \
            ::vcl::TClassBuilder<FDSelf> Builder(Meta);                                            \
            FDSelf::DeclarePublished(Builder);                                                     \
        } else {                                                                                   \
            (void)Meta;                                                                            \
        }                                                                                          \
    }                                                                                              \
                                                                                                   \
private:

namespace vcl {

class TComponent;

// What a class's Notification needs to be told by the owner (see
// TComponent::Notification).
struct TNotificationHearing {
    bool Insertions;
    bool Removals;
};

// Tells Component that the level Level (of LevelSize bytes) of it begins to
// be made, and what that level hears.
void ClassifyComponentLevel(TComponent* Component, const std::type_info& Level,
                            std::size_t LevelSize, TNotificationHearing Hearing);

// The empty member FD_CLASS gives each class: its default initialiser runs
// before the class's other members and its constructor's body, when virtual
// calls already reach this class's overrides. TComponent tells itself.
template <class Self> class TClassLevel {
public:
    TClassLevel(Self* Object, TNotificationHearing Hearing) {
        if constexpr (std::is_base_of_v<TComponent, Self> && !std::is_same_v<Self, TComponent>)
            ClassifyComponentLevel(Object, typeid(Self), sizeof(Self), Hearing);
        else
            (void)Object, (void)Hearing;
    }
};

namespace detail {
template <class TMember> struct TMemberClassOf;
template <class TClassOf, class TResult, class... TArgs>
struct TMemberClassOf<TResult (TClassOf::*)(TArgs...)> {
    using Type = TClassOf;
};
} // namespace detail

// The class that declares the member function a pointer to member points to.
template <class TMember> using TMemberClass = typename detail::TMemberClassOf<TMember>::Type;

// Whether Obj is an instance of T (or of a descendant); false for null.
template <class T, class U> bool Is(const U* Obj) {
    return dynamic_cast<const T*>(Obj) != nullptr;
}

// Obj as a T; null stays null, any other object that is not a T raises
// EInvalidCast.
template <class T, class U> T* As(U* Obj) {
    if (Obj == nullptr) return nullptr;
    if (auto* Result = dynamic_cast<T*>(Obj)) return Result;
    throw EInvalidCast("Invalid class typecast");
}
template <class T, class U> const T* As(const U* Obj) {
    return As<T>(const_cast<U*>(Obj));
}

} // namespace vcl

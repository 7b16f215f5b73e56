#pragma once
// Published methods: a class lists the methods that event properties may be bound
// to by name (the form streams write "OnClick = Button1Click" and bind it again
// through the root's class). A method's signature identity is the C++ function
// type of its arguments, so an event can tell whether a method fits it.

#include "classes/ObjectModel.h"
#include "rtl/Exceptions.h"

#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

namespace vcl {

class TPublishedMethod {
public:
    virtual ~TPublishedMethod() = default;

    const std::string& Name() const { return FName; }
    TClass DeclaringClass() const { return FClass; }
    // typeid(void(Args...)) of the handler's arguments.
    const std::type_info& Signature() const { return *FSignature; }

protected:
    TPublishedMethod(std::string_view Name, TClass DeclaringClass, const std::type_info& Signature)
        : FName(Name), FClass(DeclaringClass), FSignature(&Signature) {}

private:
    std::string FName;
    TClass FClass;
    const std::type_info* FSignature;
};

// A published method taking Args..., callable on any instance of its class.
template <class... Args> class TMethodOf : public TPublishedMethod {
public:
    virtual void Invoke(TObject* Self, Args... A) const = 0;

protected:
    TMethodOf(std::string_view Name, TClass DeclaringClass)
        : TPublishedMethod(Name, DeclaringClass, typeid(void(Args...))) {}
};

template <class C, class... Args> class TMemberMethod final : public TMethodOf<Args...> {
public:
    using TPointer = void (C::*)(Args...);

    TMemberMethod(std::string_view Name, TClass DeclaringClass, TPointer Pointer)
        : TMethodOf<Args...>(Name, DeclaringClass), FPointer(Pointer) {}

    void Invoke(TObject* Self, Args... A) const override {
        C* Object = dynamic_cast<C*>(Self);
        if (Object == nullptr) throw EInvalidCast("Invalid class typecast");
        (Object->*FPointer)(std::forward<Args>(A)...);
    }
    TPointer Pointer() const { return FPointer; }

private:
    TPointer FPointer;
};

// An event's untyped value as the property machinery sees it: the object and the
// published method it is bound to. Code is null for an unassigned event and for
// one holding a plain callable (which the form streams do not write).
struct TMethod {
    TObject* Data = nullptr;
    const TPublishedMethod* Code = nullptr;

    explicit operator bool() const { return Code != nullptr; }
    friend bool operator==(const TMethod&, const TMethod&) = default;
};

// Whether Method can be bound, with Data as its object, to an event of Signature.
inline bool MethodFits(const TPublishedMethod* Method, const TObject* Data,
                       const std::type_info& Signature) {
    return Method != nullptr && Method->Signature() == Signature && Data != nullptr &&
           Data->InheritsFrom(Method->DeclaringClass());
}

} // namespace vcl

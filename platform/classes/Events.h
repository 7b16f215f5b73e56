#pragma once
// Bindable events. An event holds either an object and one of its published
// methods (so the form streams can write it by name and bind it again) or a plain
// callable (for application code; it counts as assigned, but nothing is written
// for it). Handlers keep the class library's signatures:
//
//   TNotifyEvent OnChange;                      // void(TObject* Sender)
//   if (OnChange) OnChange(this);
//   OnChange = [](TObject* Sender) { ... };
//   OnChange = Bind(Form, &TMainForm::Button1Click);
//
// Calling keeps the handler alive for the duration of the call, so a handler may
// free the object that holds the event.

#include "classes/Methods.h"

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>

namespace vcl {

template <class Signature> class TEvent;

template <class... Args> class TEvent<void(Args...)> {
public:
    using TSignature = void(Args...);
    using TBoundMethod = TMethodOf<Args...>;

    TEvent() = default;
    TEvent(std::nullptr_t) {}

    template <class F>
    requires(!std::same_as<std::remove_cvref_t<F>, TEvent> &&
             !std::same_as<std::remove_cvref_t<F>, std::nullptr_t> &&
             std::invocable<std::remove_cvref_t<F>&, Args...>) TEvent(F&& Callable)
        : FCallable(
              std::make_shared<const std::function<void(Args...)>>(std::forward<F>(Callable))) {}

    // Binds Method of Data. Raises EInvalidCast when the method does not fit.
    TEvent(TObject* Data, const TPublishedMethod* Method) {
        if (Method == nullptr) return;
        auto* Typed = dynamic_cast<const TBoundMethod*>(Method);
        if (Typed == nullptr || !MethodFits(Method, Data, typeid(TSignature)))
            throw EInvalidCast("Invalid class typecast");
        FData = Data;
        FMethod = Typed;
    }
    explicit TEvent(TMethod Method) : TEvent(Method.Data, Method.Code) {}

    static bool Fits(const TPublishedMethod* Method, const TObject* Data) {
        return dynamic_cast<const TBoundMethod*>(Method) != nullptr &&
               MethodFits(Method, Data, typeid(TSignature));
    }

    explicit operator bool() const { return FMethod != nullptr || FCallable != nullptr; }
    bool IsBound() const { return FMethod != nullptr; }

    // The published method the event is bound to; empty for a plain callable.
    TMethod Method() const { return {FData, FMethod}; }

    // Calls the handler; an unassigned event does nothing.
    void operator()(Args... A) const {
        if (FMethod != nullptr) {
            const TBoundMethod* Code = FMethod;
            TObject* Data = FData;
            Code->Invoke(Data, std::forward<Args>(A)...);
        } else if (FCallable != nullptr) {
            auto Keep = FCallable;
            (*Keep)(std::forward<Args>(A)...);
        }
    }

    // Same binding (both bound to the same object and method, or the same callable).
    friend bool operator==(const TEvent& L, const TEvent& R) {
        return L.FData == R.FData && L.FMethod == R.FMethod && L.FCallable == R.FCallable;
    }
    friend bool operator==(const TEvent& L, std::nullptr_t) { return !L; }

private:
    TObject* FData = nullptr;
    const TBoundMethod* FMethod = nullptr;
    std::shared_ptr<const std::function<void(Args...)>> FCallable;
};

using TNotifyEvent = TEvent<void(TObject* Sender)>;

template <class T> inline constexpr bool IsEvent = false;
template <class Sig> inline constexpr bool IsEvent<TEvent<Sig>> = true;

namespace Detail {
// The published method of Data's class (or an ancestor) whose member pointer is
// Pointer; null when the method is not published.
template <class C, class... Args>
const TPublishedMethod* FindPublishedMethod(const TObject* Data, void (C::*Pointer)(Args...)) {
    for (TClass Class = Data->ClassType(); Class != nullptr; Class = Class->ClassParent())
        for (const auto& Method : Class->OwnMethods())
            if (auto* Member = dynamic_cast<const TMemberMethod<C, Args...>*>(Method.get()))
                if (Member->Pointer() == Pointer) return Member;
    return nullptr;
}
} // namespace Detail

// Makes an event value from an object and a member function: bound by name when
// the method is published (so it is streamed), otherwise a plain callable.
template <class D, class C, class... Args>
requires std::is_base_of_v<C, D> TEvent<void(Args...)> Bind(D* Data, void (C::*Pointer)(Args...)) {
    if (const TPublishedMethod* Method = Detail::FindPublishedMethod(Data, Pointer))
        return TEvent<void(Args...)>(Data, Method);
    C* Object = Data;
    return [Object, Pointer](Args... A) { (Object->*Pointer)(std::forward<Args>(A)...); };
}

} // namespace vcl

#pragma once
// The design-time interface an IDE host offers to the packages it loads: the
// IDE's form designer as a counted interface (IDesigner, reached through
// TDesignerRef, which releases its reference when it goes, also when an
// exception passes) and the base of component editors, which add commands to
// a component's context menu in the IDE.

#include <string>
#include <utility>

namespace vcl {
class TComponent;
class TMenuItem;
} // namespace vcl

namespace fd {

// The IDE's designer of the form being edited.
class IDesigner {
public:
    // Reference counting: the host frees the object when the count reaches zero.
    virtual int AddRef() = 0;
    virtual int Release() = 0;
    // The form being designed has changed: the IDE marks it unsaved.
    virtual void Modified() = 0;

protected:
    ~IDesigner() = default;
};

// A counted reference to an interface: taken when made or copied, released
// when it goes.
template <class T> class TInterfaceRef {
public:
    TInterfaceRef() = default;
    explicit TInterfaceRef(T* Value) : FValue(Value) {
        if (FValue != nullptr) FValue->AddRef();
    }
    TInterfaceRef(const TInterfaceRef& Other) : TInterfaceRef(Other.FValue) {}
    TInterfaceRef(TInterfaceRef&& Other) noexcept : FValue(std::exchange(Other.FValue, nullptr)) {}
    TInterfaceRef& operator=(TInterfaceRef Other) noexcept {
        std::swap(FValue, Other.FValue);
        return *this;
    }
    ~TInterfaceRef() {
        if (FValue != nullptr) FValue->Release();
    }
    T* Get() const { return FValue; }
    T* operator->() const { return FValue; }
    explicit operator bool() const { return FValue != nullptr; }

private:
    T* FValue = nullptr;
};

using TDesignerRef = TInterfaceRef<IDesigner>;

// The base of component editors. The IDE makes one for a component when it
// needs its commands and frees it after use. The base offers no verbs; Edit
// (a double click on the component) runs the first verb when there is one.
class TComponentEditor {
public:
    // The virtual operations, in their order (the constructor first).
    TComponentEditor(vcl::TComponent* AComponent, IDesigner* ADesigner);
    virtual ~TComponentEditor();
    TComponentEditor(const TComponentEditor&) = delete;
    TComponentEditor& operator=(const TComponentEditor&) = delete;
    virtual void Edit();
    virtual void ExecuteVerb(int Index);
    virtual std::string GetVerb(int Index);
    virtual int GetVerbCount();
    // Lets the editor change the menu item that shows verb Index.
    virtual void PrepareItem(int Index, vcl::TMenuItem* AItem);
    // The component was copied to the clipboard; the editor may add formats.
    virtual void Copy();

    vcl::TComponent* Component() const { return FComponent; }
    // The IDE's designer, as a reference of its own: hold it only for the call.
    TDesignerRef GetDesigner() const { return FDesigner; }
    TDesignerRef Designer() const { return GetDesigner(); }

private:
    vcl::TComponent* FComponent;
    TDesignerRef FDesigner;
};

} // namespace fd

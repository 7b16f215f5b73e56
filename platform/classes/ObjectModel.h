#pragma once
// The root of the object model: TObject and its class metadata TMetaClass.
// Every class of the class library has one TMetaClass (made by FD_CLASS, see
// classes/Object.h) that knows the class's name and parent, creates instances of
// component classes from an owner (the class library's virtual constructor), and
// holds the class's published properties, methods and fields for the form
// streams.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vcl {

class TObject;
class TMetaClass;
class TComponent;
class TPropInfo;
class TPublishedMethod;
class TPublishedField;

using TClass = const TMetaClass*;
// A component class is any class whose metadata can create instances from an owner.
using TComponentClass = const TMetaClass*;

class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;

    static TClass StaticClass();
    virtual TClass ClassType() const { return StaticClass(); }

    const std::string& ClassName() const;
    bool InheritsFrom(TClass AClass) const;
};

class TMetaClass {
public:
    using TCreateFunc = TComponent* (*)(TComponent* AOwner);
    using TDeclareFunc = void (*)(TMetaClass& Meta);

    // Declare (may be null) adds the class's own published properties and methods.
    TMetaClass(std::string_view Name, TClass Parent, TCreateFunc Create, TDeclareFunc Declare);
    TMetaClass(const TMetaClass&) = delete;
    TMetaClass& operator=(const TMetaClass&) = delete;
    ~TMetaClass();

    const std::string& ClassName() const { return FName; }
    TClass ClassParent() const { return FParent; }
    bool InheritsFrom(TClass AClass) const;

    // Component classes: creates an instance owned by AOwner (which may be null).
    // Raises EComponentError for a class that cannot be created so.
    bool CanCreate() const { return FCreate != nullptr; }
    TComponent* Create(TComponent* AOwner) const;

    // Published properties, the ancestors' first, each in declaration order. A
    // property a descendant declares again keeps its ancestor's place.
    const std::vector<const TPropInfo*>& PropList() const { return FPropList; }
    const TPropInfo* FindProp(std::string_view Name) const;

    // Published methods: this class's own (in declaration order), and the lookup
    // by name through the class and its ancestors.
    const std::vector<std::unique_ptr<TPublishedMethod>>& OwnMethods() const { return FMethods; }
    const TPublishedMethod* MethodAddress(std::string_view Name) const;

    // Published fields: component references that a component owned by an
    // instance fills in when it gets the field's name (the class's own in
    // declaration order, and the lookup through the class and its ancestors).
    const std::vector<std::unique_ptr<TPublishedField>>& OwnFields() const { return FFields; }
    const TPublishedField* FieldAddress(std::string_view Name) const;

    // Used while the class declares its published members.
    TPropInfo& AddProp(std::unique_ptr<TPropInfo> Prop);
    void AddMethod(std::unique_ptr<TPublishedMethod> Method);
    void AddField(std::unique_ptr<TPublishedField> Field);

private:
    void BuildPropList();

    std::string FName;
    TClass FParent;
    TCreateFunc FCreate;
    std::vector<std::unique_ptr<TPropInfo>> FOwnProps;
    std::vector<const TPropInfo*> FPropList;
    std::vector<std::unique_ptr<TPublishedMethod>> FMethods;
    std::vector<std::unique_ptr<TPublishedField>> FFields;
};

// A published field of a class: a pointer to a component, written by the
// component model when a component of that name joins or leaves an instance.
class TPublishedField {
public:
    virtual ~TPublishedField() = default;

    const std::string& Name() const { return FName; }
    // The component the field of Instance holds (null when empty).
    virtual TComponent* Get(TObject* Instance) const = 0;
    // Stores Value when it is of the field's class; otherwise the field is
    // left empty (nothing of another class is ever stored there).
    virtual void Set(TObject* Instance, TComponent* Value) const = 0;

protected:
    explicit TPublishedField(std::string_view Name) : FName(Name) {}

private:
    std::string FName;
};

} // namespace vcl

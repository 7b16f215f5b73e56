#pragma once
// TPersistent: objects that can be assigned to one another and streamed. Assign
// copies from Source; a class that knows how to copy itself into others
// overrides AssignTo. DefineProperties lets a class write data that is not a
// published property (the form stream's filer calls it).

#include "classes/Object.h"

#include <string>

namespace vcl {

class TFiler;
class TReader;
class TWriter;

class TPersistent : public TObject {
    FD_CLASS(TPersistent, TObject)
public:
    TPersistent() = default;

    // Copies Source into this object. The base asks Source->AssignTo(this); when
    // nobody knows how, EConvertError "Cannot assign a <source> to a <this>".
    virtual void Assign(TPersistent* Source);

    // The object's name as the object inspector shows it: the owner's path, a
    // dot and the class name ("Form1.Font" style paths come from overrides).
    virtual std::string GetNamePath() const;

protected:
    virtual void AssignTo(TPersistent* Dest);
    virtual void DefineProperties(TFiler* Filer);
    virtual TPersistent* GetOwner() const;

    [[noreturn]] void AssignError(const TPersistent* Source) const;

    friend class TFiler;
    friend class TReader;
    friend class TWriter;
};

using TPersistentClass = TClass;

} // namespace vcl

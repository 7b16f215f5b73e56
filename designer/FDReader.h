#pragma once
// TFDReader: the reader that form streams and pasted controls are read
// through. It lets the designer's OnReadError decide about every error of
// meaning (unhandled by default: without a handler the item is skipped) and
// gives each component it creates a name the form does not have yet.
//
// Reading a form stream into the form that wrote it must not double what the
// form keeps beside its controls: a component of the stream that is not a
// control, whose name the form has for a component of the same class, is
// read into that component; designers of the stream are passed over (the
// loading designer keeps its state, and a second designer never appears).

#include <string>
#include <unordered_set>

#include "classes/Reader.h"

namespace vcl {
class TComponent;
class TCustomForm;
} // namespace vcl

namespace fd {

class TCustomFormDesigner;

// Lower-case names given during one paste: the pasted controls are not owned
// by the form while the components inside them are named.
using TGivenNames = std::unordered_set<std::string>;

// The one naming rule of components read or pasted: Name itself when Form has
// no component of that name (and Given, when there is one, does not hold it),
// else the component's class name followed by the smallest number from 1 that
// is free. An empty name stays empty; no form leaves Name alone.
std::string FreeComponentName(const vcl::TCustomForm* Form, const vcl::TComponent* Component,
                              const std::string& Name, const TGivenNames* Given = nullptr);

class TFDReader : public vcl::TReader {
    FD_CLASS(TFDReader, vcl::TReader)
public:
    // A reader over Stream with a buffer of 2048 bytes; Designer may be null.
    TFDReader(vcl::TStream& Stream, TCustomFormDesigner* Designer);

    TCustomFormDesigner* Designer() const { return FDesigner; }
    // While set, every name given is added to it and none of it is given again.
    void SetGivenNames(TGivenNames* Value) { FGivenNames = Value; }
    // While set, event handlers named in the stream are Value's methods
    // whatever root is being read: a pasted control is read as a root of its
    // own, and its handlers are the form's.
    void SetMethodRoot(vcl::TComponent* Value) { FMethodRoot = Value; }

    // True (handled) unless the designer's OnReadError says otherwise.
    bool Error(const std::string& Message) override;
    // Settles Name by FreeComponentName against the designer's form.
    void SetName(vcl::TComponent* Component, std::string& Name) override;
    // Designers are never made from a stream: EClassNotFound for a designer
    // class (a root component; a designer inside the stream is passed over).
    vcl::TComponentClass FindComponentClass(const std::string& ClassName) override;
    vcl::TMethod FindMethod(vcl::TComponent* Root, const std::string& MethodName) override;
    // The form's own component of that name and class when neither is a
    // control; Skip for designers.
    vcl::TComponent* FindComponentToReadInto(const std::string& ClassName, const std::string& Name,
                                             bool& Skip) override;

private:
    TCustomFormDesigner* FDesigner;
    TGivenNames* FGivenNames = nullptr;
    vcl::TComponent* FMethodRoot = nullptr;
};

} // namespace fd

// TFDReader and the naming rule that streams and paste share.

#include "designer/FDReader.h"

#include "classes/ClassRegistry.h"
#include "designer/FDMain.h"
#include "rtl/SysUtils.h"
#include "vcl/Controls.h"
#include "vcl/Forms.h"

namespace fd {

using namespace vcl;

namespace {

// Steers the loading of components from a stream by what the designer's form already holds. Class
// lookup and the search for a component to read into both turn designers away, one by raising and
// one by skipping. Naming consults the same form, and names settled by SetName are fed back
// through FGivenNames, so the caller's set must stay alive while reading goes on.
constexpr int ReaderBufferSize = 2048;

// A null class counts as no control, so FindComponentToReadInto still goes on to compare names and
// class names as text.
bool IsControlClass(TClass Class) {
    return Class != nullptr && Class->InheritsFrom(TControl::StaticClass());
}

} // namespace

std::string FreeComponentName(const TCustomForm* Form, const TComponent* Component,
                              const std::string& Name, const TGivenNames* Given) {
    if (Form == nullptr || Name.empty()) return Name;
    auto Taken = [&](const std::string& Candidate) {
        return Form->FindComponent(Candidate) != nullptr ||
               (Given != nullptr && Given->contains(LowerCase(Candidate)));
    };
    // With OK and TButton1 taken, a TButton named OK tries TButton1, then settles on TButton2.
    std::string Result = Name;
    // Each candidate is made afresh from the class name.
    for (int N = 1; Taken(Result); ++N)
        Result = Component->ClassName() + IntToStr(N);
    return Result;
}

TFDReader::TFDReader(TStream& Stream, TCustomFormDesigner* Designer)
    : TReader(Stream, ReaderBufferSize), FDesigner(Designer) {}

bool TFDReader::Error(const std::string& Message) {
    // Preset, so a handler that leaves it alone counts as having handled the error.
    bool Handled = true;
    if (FDesigner != nullptr && FDesigner->OnReadError())
        FDesigner->OnReadError()(this, Message, Handled);
    return Handled;
}

void TFDReader::SetName(TComponent* Component, std::string& Name) {
    if (FDesigner == nullptr || FDesigner->GetParentForm() == nullptr) return;
    Name = FreeComponentName(FDesigner->GetParentForm(), Component, Name, FGivenNames);
    // Recorded only after the choice, or the name would collide with itself.
    if (FGivenNames != nullptr && !Name.empty()) FGivenNames->insert(LowerCase(Name));
}

TComponentClass TFDReader::FindComponentClass(const std::string& ClassName) {
    TComponentClass Class = TReader::FindComponentClass(ClassName);
    if (Class->InheritsFrom(TCustomFormDesigner::StaticClass()))
        throw EClassNotFound("Class " + ClassName +
                             " cannot be read: a designer comes with its form");
    return Class;
}

TMethod TFDReader::FindMethod(TComponent* Root, const std::string& MethodName) {
    return TReader::FindMethod(FMethodRoot != nullptr ? FMethodRoot : Root, MethodName);
}

TComponent* TFDReader::FindComponentToReadInto(const std::string& ClassName,
                                               const std::string& Name, bool& Skip) {
    Skip = false;
    TClass Class = GetClass(ClassName);
    // Tested before the form is looked at, so designers are skipped even when there is no form.
    if (Class != nullptr && Class->InheritsFrom(TCustomFormDesigner::StaticClass())) {
        Skip = true;
        return nullptr;
    }
    TCustomForm* Form = FDesigner != nullptr ? FDesigner->GetParentForm() : nullptr;
    // Only what is read straight into the form: a pasted control's insides are its own.
    if (Form == nullptr || Owner() != Form || IsControlClass(Class)) return nullptr;
    TComponent* Existing = Form->FindComponent(Name);
    // A matching name is not enough: reading into a component of another class would apply the
    // wrong properties.
    if (Existing == nullptr || dynamic_cast<TControl*>(Existing) != nullptr ||
        !SameText(Existing->ClassName(), ClassName))
        return nullptr;
    return Existing;
}

} // namespace fd

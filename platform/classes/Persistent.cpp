/*
 * Copies between objects by double dispatch: Assign passes the work to the source's AssignTo, and
 * where neither side overrides anything the base AssignTo calls the destination's AssignError,
 * which raises EConvertError.
 */
#include "classes/Persistent.h"

namespace vcl {

void TPersistent::Assign(TPersistent* Source) {
    if (Source == nullptr) AssignError(nullptr);
    Source->AssignTo(this);
}

void TPersistent::AssignTo(TPersistent* Dest) {
    Dest->AssignError(this);
}

void TPersistent::AssignError(const TPersistent* Source) const {
    const std::string SourceName = Source != nullptr ? Source->ClassName() : std::string("nil");
    throw EConvertError("Cannot assign a " + SourceName + " to a " + ClassName());
}

void TPersistent::DefineProperties(TFiler*) {}

TPersistent* TPersistent::GetOwner() const {
    return nullptr;
}

// An owner path of "Form1" and class TFont give "Form1.TFont"; an empty owner path leaves just the
// class name.
std::string TPersistent::GetNamePath() const {
    std::string Path = ClassName();
    if (const TPersistent* Owner = GetOwner()) {
        const std::string OwnerPath = Owner->GetNamePath();
        if (!OwnerPath.empty()) Path = OwnerPath + "." + Path;
    }
    return Path;
}

} // namespace vcl

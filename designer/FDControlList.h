#pragma once
// One control list of the designer: the names of the listed controls, whether
// the answer is inverted and whether being listed passes from a container to
// the controls inside it. The designer holds three, indexed by TListType.

#include <memory>

#include "designer/FDTypes.h"

namespace vcl {
class TControl;
class TCustomForm;
class TStringList;
class TStrings;
} // namespace vcl

namespace fd {

struct TControlList {
    TControlList();
    ~TControlList();
    TControlList(const TControlList&) = delete;
    TControlList& operator=(const TControlList&) = delete;

    // Whether Control counts as listed on Form: never for null, always for
    // the form itself, otherwise by name (any letter case) and Children,
    // negated when Inverse is set.
    bool Lists(const vcl::TControl* Control, const vcl::TCustomForm* Form) const;

    std::unique_ptr<vcl::TStringList> Names;
    bool Inverse = false;
    TChildrenMode Children = cmNone;
};

// True when both are given and List holds the control's name.
bool ListHoldsName(const vcl::TStrings* List, const vcl::TControl* Control);

} // namespace fd

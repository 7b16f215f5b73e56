#pragma once
// What the two halves of the layout files share: the keys of a control's
// section, which controls a file holds and which classes a section can make.

#include <string>

#include "classes/ObjectModel.h"

namespace vcl {
class TComponent;
class TCustomForm;
} // namespace vcl

namespace fd::detail {

inline const char* const KeyClass = "Class";
inline const char* const KeyParent = "Parent";
inline const char* const KeyLeft = "Left";
inline const char* const KeyTop = "Top";
inline const char* const KeyWidth = "Width";
inline const char* const KeyHeight = "Height";

// A control the form owns with a name and a parent, not the form and not a grab handle.
bool IsSavedControl(const vcl::TCustomForm* Form, const vcl::TComponent* Component);
// A registered control class that is not a form and not a grab handle, or null.
vcl::TClass PlaceableClass(const std::string& ClassName);

} // namespace fd::detail

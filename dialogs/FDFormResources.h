#pragma once
// The dialogs' form descriptions, compiled into the library from the text
// form files beside their units (dialogs/<unit>.dfm), and the reading of one
// into its form object: the form's properties, its controls (owned by the
// form and filling its published fields of their names) and its handlers
// (bound by name to the form's published methods).

#include <string_view>

namespace vcl {
class TComponent;
}

namespace fd {

namespace resources {
extern const std::string_view FDAlPal;
extern const std::string_view FDAlign;
extern const std::string_view FDSize;
extern const std::string_view FDEditor;
extern const std::string_view FDAdd;
} // namespace resources

// Reads the text form Description into Root. A description that does not
// parse or names what Root's classes lack raises the reader's errors
// (EParserError, EReadError, EClassNotFound); a published field of Root's
// class that no component of the description filled raises EReadError.
void ReadFormResource(vcl::TComponent* Root, std::string_view Description);

} // namespace fd

#pragma once
// Identifier rules shared by the class library: component, class, property and
// method names compare without regard to ASCII case, and a component name must be
// a Pascal identifier (a letter or '_' followed by letters, digits or '_').

#include <string_view>

namespace vcl {

bool SameIdent(std::string_view A, std::string_view B) noexcept;
bool IsIdentifier(std::string_view Ident) noexcept;

} // namespace vcl

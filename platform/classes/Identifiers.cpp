/*
 * Compares and checks identifiers byte by byte by ASCII rules, whatever the locale: a non-ASCII
 * byte equals only itself and makes an identifier invalid.
 */
#include "classes/Identifiers.h"

namespace vcl {

namespace {
constexpr char LowerAscii(char C) noexcept {
    return (C >= 'A' && C <= 'Z') ? char(C - 'A' + 'a') : C;
}
constexpr bool IsLetter(char C) noexcept {
    return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') || C == '_';
}
constexpr bool IsDigit(char C) noexcept {
    return C >= '0' && C <= '9';
}
} // namespace

bool SameIdent(std::string_view A, std::string_view B) noexcept {
    if (A.size() != B.size()) return false;
    for (std::size_t I = 0; I < A.size(); ++I)
        if (LowerAscii(A[I]) != LowerAscii(B[I])) return false;
    return true;
}

// A digit may follow but not lead: "Edit1" passes, "1Edit" and the empty string do not.
bool IsIdentifier(std::string_view Ident) noexcept {
    if (Ident.empty() || !IsLetter(Ident.front())) return false;
    for (char C : Ident.substr(1))
        if (!IsLetter(C) && !IsDigit(C)) return false;
    return true;
}

} // namespace vcl

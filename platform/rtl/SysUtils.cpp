// The string helpers: comparison, case, trimming, identifiers and quoting.

#include "rtl/SysUtils.h"

#include <cstddef>

namespace vcl {
namespace {

// Compares, converts, trims, checks and quotes byte strings without a locale. No state is shared:
// each public function works on views alone and returns a number, a flag or a new string. The
// helpers in the unnamed namespace hold the character rules: Upper folds case for CompareText and
// UpperCase, IsBlank decides what the trims drop, and IsPlainIdent judges one dot-free piece for
// IsValidIdent.
unsigned char Upper(char C) {
    const auto U = static_cast<unsigned char>(C);
    return U >= 'a' && U <= 'z' ? static_cast<unsigned char>(U - ('a' - 'A')) : U;
}

bool IsBlank(char C) {
    // Where char is signed, a UTF-8 byte would be negative and pass as a blank without the cast.
    return static_cast<unsigned char>(C) <= ' ';
}

bool IsIdentStart(char C) {
    return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') || C == '_';
}
bool IsIdentChar(char C) {
    return IsIdentStart(C) || (C >= '0' && C <= '9');
}

bool IsPlainIdent(std::string_view S) {
    if (S.empty() || !IsIdentStart(S[0])) return false;
    for (char C : S.substr(1))
        if (!IsIdentChar(C)) return false;
    return true;
}

} // namespace

int CompareStr(std::string_view S1, std::string_view S2) {
    const std::size_t N = S1.size() < S2.size() ? S1.size() : S2.size();
    for (std::size_t I = 0; I < N; ++I) {
        const int D = static_cast<unsigned char>(S1[I]) - static_cast<unsigned char>(S2[I]);
        if (D != 0) return D;
    }
    // With an equal common prefix the shorter string sorts first: "ab" against "abc" gives -1.
    return S1.size() == S2.size() ? 0 : (S1.size() < S2.size() ? -1 : 1);
}

int CompareText(std::string_view S1, std::string_view S2) {
    const std::size_t N = S1.size() < S2.size() ? S1.size() : S2.size();
    for (std::size_t I = 0; I < N; ++I) {
        // Folding goes upwards, so '_' (95) sorts after 'a' (folded to 65) here, but before it
        // (97) in CompareStr.
        const int D = Upper(S1[I]) - Upper(S2[I]);
        if (D != 0) return D;
    }
    return S1.size() == S2.size() ? 0 : (S1.size() < S2.size() ? -1 : 1);
}

bool SameText(std::string_view S1, std::string_view S2) {
    return S1.size() == S2.size() && CompareText(S1, S2) == 0;
}

std::string UpperCase(std::string_view S) {
    std::string R(S);
    for (char& C : R)
        C = static_cast<char>(Upper(C));
    return R;
}

std::string LowerCase(std::string_view S) {
    std::string R(S);
    for (char& C : R)
        if (C >= 'A' && C <= 'Z') C = static_cast<char>(C + ('a' - 'A'));
    return R;
}

std::string TrimLeft(std::string_view S) {
    std::size_t I = 0;
    while (I < S.size() && IsBlank(S[I]))
        ++I;
    return std::string(S.substr(I));
}

std::string TrimRight(std::string_view S) {
    std::size_t N = S.size();
    while (N > 0 && IsBlank(S[N - 1]))
        --N;
    return std::string(S.substr(0, N));
}

std::string Trim(std::string_view S) {
    std::size_t I = 0, N = S.size();
    while (I < N && IsBlank(S[I]))
        ++I;
    while (N > I && IsBlank(S[N - 1]))
        --N;
    return std::string(S.substr(I, N - I));
}

bool IsValidIdent(std::string_view Ident, bool AllowDots) {
    if (!AllowDots) return IsPlainIdent(Ident);
    for (;;) {
        const std::size_t Dot = Ident.find('.');
        // Without a dot, Dot is npos and substr takes the whole rest. Empty pieces fail, which
        // refuses ".A", "A..B" and "A.".
        if (!IsPlainIdent(Ident.substr(0, Dot))) return false;
        if (Dot == std::string_view::npos) return true;
        Ident.remove_prefix(Dot + 1);
    }
}

std::string QuotedStr(std::string_view S) {
    std::string R;
    R.reserve(S.size() + 2);
    R += '\'';
    for (char C : S) {
        R += C;
        if (C == '\'') R += '\'';
    }
    R += '\'';
    return R;
}

} // namespace vcl

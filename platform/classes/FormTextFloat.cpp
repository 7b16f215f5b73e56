/*
 * Converts long double values to and from decimal text through the C library, with the "C" locale
 * in force both ways. Writing formats with snprintf and then rebuilds the sign position and
 * exponent; reading needs no locale switch, because strtold_l takes the locale as an argument.
 */
#include "classes/FormTextFloat.h"

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

namespace vcl {

namespace {

// The C locale, so that '.' is the decimal point whatever the process set.
locale_t CLocale() {
    // Created on first use and kept until the process ends, so the handle stays valid for each
    // later call.
    static const locale_t Locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return Locale;
}

// snprintf has no locale parameter, so the locale is switched around the call. uselocale affects
// the calling thread alone.
class TCLocaleScope {
public:
    TCLocaleScope() : FPrevious(uselocale(CLocale())) {}
    ~TCLocaleScope() { uselocale(FPrevious); }
    TCLocaleScope(const TCLocaleScope&) = delete;
    TCLocaleScope& operator=(const TCLocaleScope&) = delete;

private:
    locale_t FPrevious;
};

} // namespace

void AppendFormFloat(std::string& Out, long double Value) {
    if (std::isnan(Value)) {
        Out += "NAN";
        return;
    }
    if (std::isinf(Value)) {
        Out += Value < 0 ? "-INF" : "INF";
        return;
    }
    char Buffer[64];
    int Length;
    {
        TCLocaleScope Scope;
        Length = std::snprintf(Buffer, sizeof Buffer, "%.20Le", Value);
    }
    if (Length <= 0 || Length >= static_cast<int>(sizeof Buffer)) return; // cannot happen
    std::string_view Text(Buffer, static_cast<std::size_t>(Length));
    const std::size_t E = Text.find('e');
    std::string_view Mantissa = Text.substr(0, E);
    std::string_view Exponent = Text.substr(E + 1); // sign and at least two digits
    // For 1.5 the buffer holds 1.50000000000000000000e+00, which goes out as a space, the mantissa
    // and E+0000.
    if (Mantissa.front() != '-') Out.push_back(' ');
    Out.append(Mantissa);
    Out.push_back('E');
    Out.push_back(Exponent.front());
    std::string_view Digits = Exponent.substr(1);
    for (std::size_t I = Digits.size(); I < 4; ++I)
        Out.push_back('0');
    Out.append(Digits);
}

bool ParseFormFloat(std::string_view Text, long double& Value) {
    char Small[80];
    std::string Large;
    const char* Z;
    // The strict comparison leaves room for the terminator, which strtold_l needs and a
    // string_view lacks.
    if (Text.size() < sizeof Small) {
        Text.copy(Small, Text.size());
        Small[Text.size()] = '\0';
        Z = Small;
    } else {
        Large.assign(Text);
        Z = Large.c_str();
    }
    char* End = nullptr;
    // Parsing stops at the first unusable character, so for "1.5x" End falls short of the end and
    // the result is false.
    Value = strtold_l(Z, &End, CLocale());
    // A finite number too large for the type comes back as infinity.
    return End == Z + Text.size() && !Text.empty() && !std::isinf(Value);
}

} // namespace vcl

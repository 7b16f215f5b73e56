#pragma once
// Floats in the text form: a sign position (space or '-'), one digit, '.',
// twenty digits, 'E', a sign and four exponent digits, correctly rounded from
// the 80-bit value, so that reading the text back gives the same bits.

#include <string>
#include <string_view>

namespace vcl {

// Appends Value in the text form's float notation. Infinities and NaNs, which
// the notation cannot hold, are written INF, -INF and NAN; the text reader
// takes those symbols for floats.
void AppendFormFloat(std::string& Out, long double Value);

// Parses a decimal float (digits, optional '.', optional exponent), correctly
// rounded to long double; false when Text is not such a number or lies
// beyond the range of long double.
bool ParseFormFloat(std::string_view Text, long double& Value);

} // namespace vcl

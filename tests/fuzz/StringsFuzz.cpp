// Feeds arbitrary text to the string helpers, with property checks:
// - TStrings::SetText, SetCommaText and SetDelimitedText (any delimiter, quote
//   and strictness): the lines read, joined again with Text, CommaText or
//   DelimitedText and split again, are the same lines;
// - StrToInt, StrToInt64, StrToIntDef and TryStrToInt agree with each other,
//   raise only EConvertError, and what they read prints back to itself;
// - Format with an arbitrary format string and arguments (integers of every
//   width, characters, strings, in a heap array so that reading past the last
//   one is caught) returns text or raises EConvertError.

#include "classes/StringList.h"
#include "rtl/Exceptions.h"
#include "rtl/SysUtils.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::vector<std::string> LinesOf(const vcl::TStrings& List) {
    std::vector<std::string> Lines;
    for (int I = 0; I < List.Count(); ++I)
        Lines.push_back(List.Strings(I));
    return Lines;
}

void CheckLists(FuzzedDataProvider& In) {
    const std::string Text = In.ConsumeRandomLengthString(512);
    vcl::TStringList List, Again;

    List.SetText(Text);
    Again.SetText(List.Text());
    if (LinesOf(Again) != LinesOf(List)) std::abort();

    List.SetCommaText(Text);
    Again.SetCommaText(List.CommaText());
    if (LinesOf(Again) != LinesOf(List)) std::abort();

    const char Delimiter = In.ConsumeIntegral<char>();
    const char Quote = In.ConsumeIntegral<char>();
    const bool Strict = In.ConsumeBool();
    for (vcl::TStringList* L : {&List, &Again}) {
        L->SetDelimiter(Delimiter);
        L->SetQuoteChar(Quote);
        L->SetStrictDelimiter(Strict);
    }
    List.SetDelimitedText(Text);
    Again.SetDelimitedText(List.DelimitedText());
    // A delimiter that is also the quote, a NUL (which ends the text) or, when
    // blanks split too, a blank cannot tell items apart.
    const bool Separable = Delimiter != Quote && Delimiter != '\0' && Quote != '\0' &&
                           (Strict || (static_cast<unsigned char>(Delimiter) > ' ' &&
                                       static_cast<unsigned char>(Quote) > ' '));
    if (Separable && LinesOf(Again) != LinesOf(List)) std::abort();
}

void CheckIntegers(FuzzedDataProvider& In) {
    const std::string S = In.ConsumeRandomLengthString(40);
    std::int32_t Value = 0;
    const bool Ok = vcl::TryStrToInt(S, Value);
    try {
        const std::int32_t Read = vcl::StrToInt(S);
        if (!Ok || Read != Value) std::abort();
        if (vcl::StrToInt(vcl::IntToStr(Read)) != Read) std::abort();
    } catch (const vcl::EConvertError&) {
        if (Ok) std::abort();
    }
    const std::int32_t Default = In.ConsumeIntegral<std::int32_t>();
    if (vcl::StrToIntDef(S, Default) != (Ok ? Value : Default)) std::abort();

    std::int64_t Value64 = 0;
    const bool Ok64 = vcl::TryStrToInt64(S, Value64);
    try {
        if (vcl::StrToInt64(S) != Value64 || !Ok64) std::abort();
    } catch (const vcl::EConvertError&) {
        if (Ok64) std::abort();
    }
    // Whatever fits 32 bits as a decimal reads the same either way.
    if (Ok && Ok64 && Value64 != Value && S.find_first_of("$xX") == std::string::npos) std::abort();
}

void CheckFormat(FuzzedDataProvider& In) {
    const std::string Fmt = In.ConsumeRandomLengthString(64);
    std::vector<std::string> Strings;
    Strings.reserve(8); // the arguments view these; they must not move
    std::vector<vcl::TFormatArg> Args;
    const int Count = In.ConsumeIntegralInRange(0, 8);
    for (int I = 0; I < Count; ++I) {
        switch (In.ConsumeIntegralInRange(0, 4)) {
        case 0:
            Args.emplace_back(In.ConsumeIntegral<std::int32_t>());
            break;
        case 1:
            Args.emplace_back(In.ConsumeIntegral<std::int64_t>());
            break;
        case 2:
            Args.emplace_back(In.ConsumeIntegral<std::uint64_t>());
            break;
        case 3:
            Args.emplace_back(In.ConsumeIntegral<char>());
            break;
        default:
            Strings.push_back(In.ConsumeRandomLengthString(16));
            Args.emplace_back(Strings.back());
            break;
        }
    }
    // Exactly Count arguments on the heap: a read past them is an ASan error.
    std::vector<vcl::TFormatArg> Exact(Args.begin(), Args.end());
    Exact.shrink_to_fit();
    try {
        const std::string Out =
            vcl::FormatArgs(Fmt, std::span<const vcl::TFormatArg>(Exact.data(), Exact.size()));
        if (Fmt.find('%') == std::string::npos && Out != Fmt) std::abort();
    } catch (const vcl::EConvertError&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    FuzzedDataProvider In(Data, Size);
    switch (In.ConsumeIntegralInRange(0, 2)) {
    case 0:
        CheckLists(In);
        break;
    case 1:
        CheckIntegers(In);
        break;
    default:
        CheckFormat(In);
        break;
    }
    return 0;
}

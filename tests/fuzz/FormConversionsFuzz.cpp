// Feeds arbitrary bytes to the conversions: every input either converts or
// raises one of the class library's exceptions, and whatever converts must
// convert on, from binary to text and back to binary, without error.

#include "classes/ObjectConversions.h"
#include "rtl/Exceptions.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    const std::string_view Input(reinterpret_cast<const char*>(Data), Size);
    for (const vcl::TStreamFormat Format : {vcl::sfText, vcl::sfBinary, vcl::sfResource}) {
        std::string Out;
        try {
            vcl::ConvertObjects(Input, Out, Format);
        } catch (const vcl::Exception&) {
            continue;
        }
        // What converted is well-formed: its binary form converts to text,
        // and that text converts again.
        try {
            std::string Binary, Text, Again;
            vcl::ConvertObjects(Out, Binary, vcl::sfBinary);
            vcl::ConvertObjects(Binary, Text, vcl::sfText);
            vcl::ConvertObjects(Text, Again, vcl::sfBinary);
        } catch (const vcl::Exception&) {
            std::abort();
        }
    }
    return 0;
}

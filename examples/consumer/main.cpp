// Uses the installed library through find_package(FormDesigner).
#include "rtl/Exceptions.h"

#include <cstdio>

int main() {
    try {
        throw vcl::EConvertError("'abc' is not a valid integer value");
    } catch (const vcl::Exception& E) {
        std::printf("consumer: caught \"%s\"\n", E.Message().c_str());
    }
    return 0;
}

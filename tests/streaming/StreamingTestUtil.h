#pragma once
// Helpers of the streaming tests: the test data files and conversions of
// whole byte strings.

#include "classes/ObjectConversions.h"
#include "rtl/Streams.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace fdtest {

inline std::string DataPath(const std::string& Relative) {
    return std::string(FD_TEST_DATA_DIR) + "/formats/" + Relative;
}

inline std::string VectorPath(const std::string& Case, const std::string& File) {
    return DataPath("vectors/" + Case + "/" + File);
}

inline std::string ReadFile(const std::string& Path) {
    std::ifstream In(Path, std::ios::binary);
    if (!In) throw std::runtime_error("cannot open " + Path);
    return {std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>()};
}

inline std::string ReadVector(const std::string& Case, const std::string& File) {
    return ReadFile(VectorPath(Case, File));
}

// Runs one of the four conversions on the whole of Input.
template <class TConversion> std::string Convert(TConversion Conversion, const std::string& Input) {
    vcl::TStringStream In(Input);
    vcl::TStringStream Out;
    Conversion(In, Out);
    return Out.DataString();
}

} // namespace fdtest

// Reading a reference stream into the declared classes and writing it again
// gives the same bytes.

#include "FilerTestUtil.h"

#include <gtest/gtest.h>

namespace filertest {
namespace {

struct TRoundTrip {
    const char* Case;
    int BufSize;
};

class RoundTripTest : public ::testing::TestWithParam<TRoundTrip> {};

TEST_P(RoundTripTest, ReadingAndWritingGivesTheSameBytes) {
    const std::string Bytes = ReadVector(GetParam().Case, std::string(GetParam().Case) + ".bin");
    auto Form = ReadNewRoot<TMainForm>(Bytes, GetParam().BufSize);
    EXPECT_EQ(WriteRoot(Form.get(), GetParam().BufSize), Bytes);
}

TEST_P(RoundTripTest, ReadingIntoAGivenRootGivesTheSameBytes) {
    const std::string Bytes = ReadVector(GetParam().Case, std::string(GetParam().Case) + ".bin");
    TMainForm Form(nullptr);
    EXPECT_EQ(ReadRoot(Bytes, &Form, GetParam().BufSize), &Form);
    EXPECT_EQ(WriteRoot(&Form, GetParam().BufSize), Bytes);
}

// The small buffer makes nearly every value straddle a block boundary.
INSTANTIATE_TEST_SUITE_P(Vectors, RoundTripTest,
                         ::testing::Values(TRoundTrip{"empty", 2048}, TRoundTrip{"small", 2048},
                                           TRoundTrip{"nested", 2048}, TRoundTrip{"allkinds", 2048},
                                           TRoundTrip{"small", 16}, TRoundTrip{"allkinds", 16},
                                           TRoundTrip{"allkinds", 100}),
                         [](const auto& Info) {
                             return std::string(Info.param.Case) + "_" +
                                    std::to_string(Info.param.BufSize);
                         });

} // namespace
} // namespace filertest

#pragma once
// Synthetic large forms for the benchmarks: the same text as
// tests/data/formats/big/make_big.py writes.

#include <string>

namespace fdbench {

// The text form of a form with Components components: a root TMainForm,
// blocks of a panel holding a panel holding eight leaf controls (buttons,
// labels and edits in turn).
std::string MakeBigFormText(int Components);

} // namespace fdbench

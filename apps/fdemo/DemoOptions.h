#pragma once
// The command line of fdemo.

#include <cstdint>
#include <string>

namespace fdemo {

enum class TDemoMode : std::uint8_t { dmDisplay, dmTour, dmHelp };
using enum TDemoMode;

struct TDemoOptions {
    TDemoMode Mode = dmDisplay;
    // The tour's folder; empty: DefaultTourDir.
    std::string TourDir;
    // One line per designer event on standard output.
    bool Log = false;
};

// Where the tour writes its pictures when no folder is given.
inline constexpr const char* DefaultTourDir = "fdemo-tour";

// Raises vcl::EConvertError for an unknown option or a missing folder.
TDemoOptions ParseDemoOptions(int Argc, const char* const* Argv);

std::string DemoUsage();

} // namespace fdemo

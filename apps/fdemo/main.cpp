// fdemo: the form designer's demo application (fdemo --help says what it does).

#include <cstdio>

#include "DemoOptions.h"
#include "DisplayRun.h"
#include "EventLog.h"
#include "Tour.h"
#include "rtl/Exceptions.h"

// Parses the options, runs the demo on a display or as the scripted tour, and turns the outcome
// into the exit code. Bad options print the message with the usage and return 2, a vcl::Exception
// during the run returns 1, and otherwise the run's own result is passed on. Display mode without
// a reachable display falls through to the tour, where an empty TourDir means DefaultTourDir.
int main(int Argc, char** Argv) {
    using namespace fdemo;
    TDemoOptions Options;
    try {
        Options = ParseDemoOptions(Argc, Argv);
    } catch (const vcl::Exception& E) {
        std::fprintf(stderr, "fdemo: %s\n\n%s", E.Message().c_str(), DemoUsage().c_str());
        return 2;
    }
    if (Options.Mode == dmHelp) {
        std::fputs(DemoUsage().c_str(), stdout);
        return 0;
    }
    // In log mode standard output carries the event lines only.
    std::FILE* Talk = Options.Log ? stderr : stdout;
    TEventLog Log(Options.Log ? stdout : nullptr);
    try {
        if (Options.Mode == dmDisplay) {
            if (DisplayReachable()) return RunOnDisplay(Log);
            std::fprintf(
                Talk, "fdemo: no display here; taking the scripted tour instead (fdemo --help).\n");
        }
        return RunTour(Options.TourDir.empty() ? DefaultTourDir : Options.TourDir, Log, Talk);
    } catch (const vcl::Exception& E) {
        std::fprintf(stderr, "fdemo: %s\n", E.Message().c_str());
        return 1;
    }
}

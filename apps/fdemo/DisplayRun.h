#pragma once
// fdemo at a real display: the customer form on the SDL2 backend, running
// until its user closes it. The build picks the implementation: DisplaySdl.cpp
// where the SDL2 backend is built, DisplayHeadless.cpp (no display) elsewhere.

namespace fdemo {

class TEventLog;

// True when this build has the SDL2 backend and a display answers.
bool DisplayReachable();
// Runs the form until it is closed; the exit code.
int RunOnDisplay(TEventLog& Log);

} // namespace fdemo

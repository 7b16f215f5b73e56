#pragma once
// The scripted tour: the customer form on the headless backend, driven by the
// input a person would give (clicks, Shift-click, a rubber band, drags, keys),
// with a PNG of the screen around the form after each step and a summary of
// what each step did. A step whose effect did not happen says so; only the
// steps the platform must manage already (design mode on and off, the grid
// step chosen from the menu, select all, the form working again afterwards,
// a locked control that stays put, the alignment palette and the align and
// size dialogs) fail the tour. The palette and the dialogs are also
// photographed alone (palette.png, align-dialog.png, size-dialog.png).

#include <cstdio>
#include <string>

namespace fdemo {

class TEventLog;

// Writes the pictures and DIR/tour.txt into Dir (made when missing) and prints
// the progress and where they are to Out. 0 when every required step did its
// part, 1 otherwise.
int RunTour(const std::string& Dir, TEventLog& Log, std::FILE* Out);

} // namespace fdemo

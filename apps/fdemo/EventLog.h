#pragma once
// The demo's event log: one line per designer event (and per option or button
// the user changed or clicked), kept in order and, in log mode, written to
// standard output at once, so a test driving the demo can wait for a line.
//
// Line grammar (rectangles are Left,Top,Width,Height; names are component names):
//   activate | deactivate
//   select NAME | select nil
//   add NAME | delete NAME
//   movesize NAME L,T,W,H              bounds in the parent's client coordinates
//   option snap|grid|hint on|off | option gridstep N
//   click NAME                         a button of the form, used while not designing
//   palette shown client=X,Y | palette hidden   the alignment palette; X,Y its client origin
//   text NAME VALUE                    an edit's text changed (typed, or set by Revert/New)
//   form L,T,W,H                       after READY: the form's bounds on screen, then
//                                      again after every move or size (by its caption,
//                                      its border or a window manager)
//   copy N | cut N                     controls put on the clipboard (cut: destroyed)
//   paste NAME L,T,W,H in PARENT       each control a paste added
//   layout saved | layout not saved | layout restored | layout reset
//   export FILE | import FILE           the form written or read as a form file
//   undo STEP | redo STEP              Edit > Undo or Redo; STEP names the action
//   control NAME L,T,W,H screen=X,Y    before READY: every control and its screen position
//   READY client=X,Y                   the form is up; X,Y is its client origin on screen

#include <cstdio>
#include <string>
#include <vector>

namespace vcl {
class TControl;
class TCustomForm;
} // namespace vcl

namespace fdemo {

class TEventLog {
public:
    // Echo: where each line is written as it comes (null: kept only).
    explicit TEventLog(std::FILE* Echo = nullptr) : FEcho(Echo) {}

    void Line(const std::string& Text);
    // The control lines and the READY line for a form that is shown.
    void Ready(const vcl::TCustomForm* Form);

    const std::vector<std::string>& Lines() const { return FLines; }
    // The lines from index First on (for a step of the tour).
    std::vector<std::string> Since(std::size_t First) const;

private:
    std::FILE* FEcho;
    std::vector<std::string> FLines;
};

// "L,T,W,H" of a control's bounds.
std::string BoundsText(const vcl::TControl* Control);
// The control's name, or "nil".
std::string NameOf(const vcl::TControl* Control);

} // namespace fdemo

/*
 * Turns the command line into a TDemoOptions and supplies the help text that documents it. Parsing
 * goes once from left to right and only records what was asked: nothing is opened, created or
 * printed here. The first argument it cannot accept raises, so a caller gets either a complete set
 * of options or an exception. The help text is written by hand, so a new option needs both a
 * branch in the parser and an entry in the text.
 */
#include "DemoOptions.h"

#include "rtl/Exceptions.h"

namespace fdemo {

// Options may come in any order, and a repeated --tour keeps the last folder. With no arguments
// the defaults stand: display mode, no log.
TDemoOptions ParseDemoOptions(int Argc, const char* const* Argv) {
    TDemoOptions Options;
    for (int I = 1; I < Argc; ++I) {
        const std::string Arg = Argv[I];
        if (Arg == "--help" || Arg == "-h") {
            // Parsing goes on after this, so "--help --bogus" still raises instead of giving help.
            Options.Mode = dmHelp;
        } else if (Arg == "--log") {
            Options.Log = true;
        } else if (Arg == "--tour") {
            // The bounds test must come first, because the later tests read Argv[I + 1]. An empty
            // folder is refused since an empty TourDir stands for the default one. A leading '-'
            // counts as the next option, so "--tour --log" raises; a folder named "-x" can be
            // given as "./-x".
            if (I + 1 >= Argc || std::string(Argv[I + 1]).empty() || Argv[I + 1][0] == '-')
                throw vcl::EConvertError("--tour needs the folder for its pictures");
            Options.TourDir = Argv[++I];
            // Help wins in either order: it overwrites dmTour when it comes later and is kept here
            // when it came first.
            if (Options.Mode != dmHelp) Options.Mode = dmTour;
        } else {
            // Names must match exactly, so "--tour=out" ends up here too.
            throw vcl::EConvertError("unknown option '" + Arg + "'");
        }
    }
    return Options;
}

std::string DemoUsage() {
    // A raw string: line breaks and indentation are printed as typed, and a closing parenthesis
    // directly followed by a double quote would end it early.
    return R"(usage: fdemo [--tour DIR] [--log] [--help]

A customer record form with a run-time form designer on it.

  fdemo             opens the form on the display. Tick "Design mode" (or press
                    F12, or use the Design menu) and the running form becomes a
                    design surface: select controls by click, Shift-click or by
                    dragging a frame, move them by dragging, size them by their
                    grab handles, nudge them with Ctrl+arrow keys (Shift+Ctrl:
                    by one grid step, Shift: resize), line them up, space,
                    centre and size them with the alignment palette (F8) and
                    Design > Align... and Size.... Untick it and the form
                    works again with its new layout. Without a display fdemo
                    says so and takes the tour into the folder fdemo-tour.
  --tour DIR        takes the scripted tour on the headless backend instead:
                    design mode on, select by click, Shift-click and rubber
                    band, drag with snapping, drag a locked control, resize by
                    a handle, nudge with the keyboard, the Design menu, select
                    all, the alignment palette, an align, a size, a space and a
                    centre in the window, design mode off and the form used
                    again;
                    writes DIR/01-start.png, DIR/02-design-mode.png, ... and a
                    summary DIR/tour.txt, prints where they are and exits 0.
  --log             prints one line per designer event on standard output
                    (other messages go to standard error), for tests:
                      control NAME L,T,W,H screen=X,Y   each control, before READY
                      READY client=X,Y                  the form is up
                      activate | deactivate
                      select NAME | select nil | add NAME | delete NAME
                      movesize NAME L,T,W,H             new bounds in the parent
                      option snap|grid|hint on|off | option gridstep N
                      click NAME                        a button used (not designing)
                      palette shown client=X,Y | palette hidden
                      copy N | cut N | paste NAME L,T,W,H in PARENT
                      layout saved | layout restored | layout reset
                      export FILE | import FILE | undo STEP | redo STEP
  --help            shows this text.

Keys: F12 design mode, F8 the alignment palette, Ctrl+G snap to grid, Shift+Ctrl+G
show grid, Ctrl+H the move/size hint, Ctrl+A select all, Ctrl+X/C/V cut, copy and
paste through the clipboard, Del delete, Ctrl+Z undo, Ctrl+Y or Shift+Ctrl+Z redo
(while designing). The layout is kept in
$XDG_CONFIG_HOME/fdemo/layout.ini (else ~/.config/fdemo/layout.ini) when design
mode ends, and restored at the next start. Locked (selectable, not
movable): the title and the logo. Protected (never selected, keeps working):
the "Design mode" check box, the menu and the status line. Transparent (looked
through): the toolbar panel, so its speed buttons move but the bar stays.
)";
}

} // namespace fdemo

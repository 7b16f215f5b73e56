#!/usr/bin/env bash
# End-to-end test of the IDE host: starts Xvfb on a free display, runs
# "fdide --log FILE" on it and uses it as a person would, with xdotool: a
# button and a form designer placed from the palette on the new form, the
# form saved, the lists editor opened from the designer's context menu, the
# button added to the locked list, OK and the caption's "*", saved again, a
# new form, and the file opened again with the button in the designer's
# locked list. Every step waits for the host's log lines (polling with a
# timeout, never a fixed sleep).
#
# The menus are used by the mouse only: keys sent right after the click that
# brings a window forward may reach it before it has the keyboard focus, so
# the host logs the screen points of its menu bar's captions and of every
# menu's items as it opens.
#
#   run-fdide-e2e.sh FDIDE OUTDIR [none|openbox]   (the window manager to run under)
#
# Skips (and passes) only when Xvfb is not installed. Prints "N passed, M failed".
set -u

ide=$1
out=$2
wm=${3:-none}
mkdir -p "$out"
log=$out/fdide.log
form=$out/Designed.dfm
rm -f "$form"

. "$(dirname "$0")/xvfb-lib.sh"
need_tools e2e-fdide xdotool xprop
[ "$wm" = openbox ] && need_tools e2e-fdide openbox

start_xvfb e2e-fdide
start_wm e2e-fdide "$wm"

start_app e2e-fdide '^READY$' "$out/fdide.err" "$ide" --log "$form"

# The screen points the host logs: "at NAME X Y" (the latest line of a name wins).
point() { grep "^at $1 " "$log" | tail -n 1 | cut -d' ' -f3,4; }
click_at() { xdotool mousemove --sync $1 $2 click ${3:-1}; }
click() { local x y; read -r x y < <(point "$1"); click_at $x $y ${2:-1}; }
# The items of the menu that opened in this step (the host logs them as it opens).
menu_open() { step_lines | grep -q "^at menu.$1 "; }
menus_gone_or_app_gone() { has_line "menus gone" || app_gone; }
# file_menu ITEM: File > ITEM (mniSave, ...) by the mouse: a press on the
# caption drops the menu down, a click on the item chooses it; waits until
# the menu is gone.
file_menu() {
  begin_step
  click bar.mniFile
  if ! poll 10 menu_open $1; then
    fail "the File menu did not open for $1 (the step logged: $(step_lines | tr '\n' '|'))"
    return 1
  fi
  click menu.$1
  poll 10 menus_gone_or_app_gone
}
form_point() { local x y; read -r x y < <(point form); echo "$((x + $1)) $((y + $2))"; }

echo "place a button and a form designer"
begin_step
click tab.Standard
click palette.TButton
read -r x y < <(form_point 20 30)
click_at $x $y
expect "a click on the form places the button" "caption Form1 *"
click tab.Tolvane
click palette.TFormDesigner
read -r x y < <(form_point 200 150)
click_at $x $y
file_menu mniSave
expect "File > Save writes the form" "saved"
has_line "caption Form1" && pass "saving clears the mark" || fail "the caption kept its mark"

echo "lock the button from the designer's context menu"
begin_step
read -r x y < <(form_point 245 170)
click_at $x $y 3
expect "the right button offers the designer's one verb" "menu FormDesigner1 1" || exit 1
poll 10 menu_open 0
click menu.0
expect "the verb opens the lists editor" "active frmFDEditor" || exit 1
begin_step
click frmFDEditor.btnAdd
expect "Add... opens the add dialog" "active frmFDAdd" || exit 1
poll 5 grep -q '^at frmFDAdd.lsbAddControls ' "$log"
click frmFDAdd.lsbAddControls
click frmFDAdd.btnOk
expect "the add dialog closes" "active frmFDEditor"
begin_step
click frmFDEditor.btnOk
expect "OK marks the form modified" "caption Form1 *"

echo "save, start anew, open again"
file_menu mniSave
expect "File > Save writes the form again" "saved"
file_menu mniNew
file_menu mniOpen
expect "File > Open reads the form" "opened"
expect "the button is in the designer's locked list" "locked FormDesigner1 Button1"

file_menu mniExit
expect_quit "fdide quit cleanly"

echo "$passed passed, $failed failed"
[ $failed = 0 ]

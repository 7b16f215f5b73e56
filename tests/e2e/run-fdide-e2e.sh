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
#   run-fdide-e2e.sh FDIDE OUTDIR
#
# Skips (and passes) only when Xvfb is not installed. Prints "N passed, M failed".
#
# Not yet registered with CTest: the File menu is driven by Alt+F and a
# letter, and those keys are still lost now and then when they follow the
# click that brings the main window forward (the placing, the context menu,
# the lists editor and the dialogs' clicks pass every run).
set -u

ide=$1
out=$2
mkdir -p "$out"
log=$out/fdide.log
form=$out/Designed.dfm
rm -f "$form"

. "$(dirname "$0")/xvfb-lib.sh"
need_tools e2e-fdide xdotool

xvfb_pid=
ide_pid=
cleanup() {
  [ -n "$ide_pid" ] && kill "$ide_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
}
trap cleanup EXIT

ide_gone() { [ -z "$ide_pid" ] || ! kill -0 "$ide_pid" 2>/dev/null; }
has_line_or_gone() { has_line "$1" || ide_gone; }
expect() {
  local what=$1 line=$2
  poll 10 has_line_or_gone "$line"
  if has_line "$line"; then pass "$what"; return 0; fi
  if ide_gone; then
    fail "$what: fdide is gone: $(tail -n 8 "$out/fdide.err" | tr '\n' '|')"
  else
    fail "$what: no line '$line' (the step logged: $(step_lines | tr '\n' '|'))"
  fi
  return 1
}

start_xvfb e2e-fdide

ready() { grep -q '^READY$' "$log"; }
ready_or_gone() { ready || ide_gone; }
for attempt in 1 2; do
  : >"$log"
  "$ide" --log "$form" >"$log" 2>"$out/fdide.err" &
  ide_pid=$!
  poll 30 ready_or_gone
  ready && break
  if ide_gone && [ $attempt -eq 1 ] && grep -qi 'display' "$out/fdide.err"; then
    wait "$ide_pid" 2>/dev/null
    ide_pid=
    continue
  fi
  break
done
if ! ready; then
  echo "e2e-fdide: FAILED: fdide did not get ready (see $out/fdide.err)"
  exit 1
fi

# The screen points the host logs: "at NAME X Y" (the latest line of a name wins).
point() { grep "^at $1 " "$log" | tail -n 1 | cut -d' ' -f3,4; }
click_at() { xdotool mousemove --sync $1 $2 click ${3:-1}; }
click() { local x y; read -r x y < <(point "$1"); click_at $x $y ${2:-1}; }
# The File menu's commands, with the main window active (a click on a palette tab).
# X hands the keyboard focus to the clicked window a moment after the click;
# keys sent before that would reach the designed form's window.
main_window=$(xdotool search --name '^fdide$' | head -n 1)
main_focused() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$main_window" ]; }
last_active_is() { [ "$(grep '^active ' "$log" | tail -n 1)" = "active $1" ]; }
file_menu() {
  click tab.Standard
  poll 5 last_active_is frmIde
  poll 5 main_focused
  xdotool key alt+f
  xdotool key $1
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
begin_step
file_menu s
expect "File > Save writes the form" "saved"
has_line "caption Form1" && pass "saving clears the mark" || fail "the caption kept its mark"

echo "lock the button from the designer's context menu"
begin_step
read -r x y < <(form_point 245 170)
click_at $x $y 3
expect "the right button offers the designer's one verb" "menu FormDesigner1 1" || exit 1
xdotool key Down Return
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
begin_step
file_menu s
expect "File > Save writes the form again" "saved"
begin_step
file_menu n
file_menu o
expect "File > Open reads the form" "opened"
expect "the button is in the designer's locked list" "locked FormDesigner1 Button1"

begin_step
file_menu x
if poll 20 ide_gone; then
  wait "$ide_pid"
  code=$?
  ide_pid=
  if [ $code = 0 ]; then pass "fdide quit cleanly"; else
    fail "fdide quit with code $code: $(tail -n 20 "$out/fdide.err")"
  fi
else
  fail "fdide did not quit"
fi

echo "$passed passed, $failed failed"
[ $failed = 0 ]

#!/usr/bin/env bash
# End-to-end test of the demo application: starts Xvfb on a free display,
# runs "fdemo --log" on it and uses the customer form as a person would, with
# xdotool: design mode on by the check box, btnSave dragged by the mouse with
# snapping on (the drop lands on the grid) and off (the drop lands where the
# drag says), a Shift-click adding btnRevert to the selection, Ctrl+arrows
# nudging both, a label copied by Ctrl+C (the clipboard read with xclip) and
# pasted back by Ctrl+V, text another program put on the clipboard pasted
# (and deleted again by Del),
# design mode off by F12 (which saves the layout), the moved button clicked at
# its new place, the form closed by its Close button, and the demo started
# again with the layout where it was left, the form exported and imported
# through File > Export form and Import form (the class library's dialogs),
# and the imported form's Close button still closing it. Every step waits for the demo's log
# lines (polling with a timeout, never a fixed sleep).
#
#   run-demo-e2e.sh FDEMO OUTDIR
#
# Skips (and passes) only when Xvfb is not installed. Prints "N passed, M failed".
set -u

demo=$1
out=$2
mkdir -p "$out"
log=$out/fdemo.log

. "$(dirname "$0")/xvfb-lib.sh"
need_tools e2e-demo xdotool xclip

# The layout goes to a configuration folder of this run only.
export XDG_CONFIG_HOME=$out/config
rm -rf "$XDG_CONFIG_HOME"

xvfb_pid=
demo_pid=
cleanup() {
  [ -n "$demo_pid" ] && kill "$demo_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
}
trap cleanup EXIT

demo_alive() { [ -n "$demo_pid" ] && kill -0 "$demo_pid" 2>/dev/null; }
demo_gone() { ! demo_alive; }

# Waits for an exact log line of this step; false (and a failure) without it.
# Once the demo is gone, every later step fails at once with what it printed.
has_line_or_gone() { has_line "$1" || demo_gone; }
expect() {
  local what=$1 line=$2
  poll 10 has_line_or_gone "$line"
  if has_line "$line"; then pass "$what"; return 0; fi
  if demo_gone; then
    fail "$what: the demo is gone: $(tail -n 8 "$out"/fdemo-*.err | tr '\n' '|')"
  else
    fail "$what: no line '$line' (the step logged: $(step_lines | tr '\n' '|'))"
  fi
  return 1
}

# --- Xvfb and the demo ----------------------------------------------------------------------
start_xvfb e2e-demo

ready() { grep -q '^READY ' "$log"; }
ready_or_gone() { ready || demo_gone; }
# start_demo RUN: starts the demo with a fresh log; one more start when the
# demo could not open the display at all (a fresh server occasionally refuses
# its very first client). Exits the script when the demo does not get ready.
start_demo() {
  local attempt
  for attempt in 1 2; do
    : >"$log"
    mark=0
    "$demo" --log >"$log" 2>"$out/fdemo-$1.err" &
    demo_pid=$!
    poll 30 ready_or_gone
    ready && break
    if demo_gone && [ $attempt -eq 1 ] && grep -qi 'display' "$out/fdemo-$1.err"; then
      wait "$demo_pid" 2>/dev/null
      demo_pid=
      continue
    fi
    break
  done
  if ! ready; then
    echo "e2e-demo: FAILED: the demo did not get ready (see $out/fdemo-$1.err)"
    exit 1
  fi
  echo "e2e-demo: $(grep '^READY ' "$log")"
}

# Each control's bounds in its parent and its top left on screen, from the
# "control NAME L,T,W,H screen=X,Y" lines before READY.
declare -A left top width height sx sy
control_re='^control ([A-Za-z0-9_]+) (-?[0-9]+),(-?[0-9]+),(-?[0-9]+),(-?[0-9]+) screen=(-?[0-9]+),(-?[0-9]+)$'
read_controls() {
  local line name
  while IFS= read -r line; do
    [[ $line =~ $control_re ]] || continue
    name=${BASH_REMATCH[1]}
    left[$name]=${BASH_REMATCH[2]} top[$name]=${BASH_REMATCH[3]}
    width[$name]=${BASH_REMATCH[4]} height[$name]=${BASH_REMATCH[5]}
    sx[$name]=${BASH_REMATCH[6]} sy[$name]=${BASH_REMATCH[7]}
  done <"$log"
}

start_demo first
read_controls
for name in chkDesignMode pnlButtons btnSave btnRevert btnClose lblCity; do
  if [ -z "${left[$name]:-}" ]; then
    echo "e2e-demo: FAILED: no control line for $name before READY"
    exit 1
  fi
done

# The screen point at (X, Y) of a control's own rectangle, for xdotool.
at() { echo "$((sx[$1] + $2)) $((sy[$1] + $3))"; }
center() { at "$1" $((width[$1] / 2)) $((height[$1] / 2)); }

# The demo's grid step; a drag's displacement snaps to its nearest multiple
# (a half to the even multiple).
grid=8
snap() {
  local v=$1 q=$(($1 / grid)) r=$(($1 % grid))
  local twice=$((2 * (r < 0 ? -r : r)))
  if [ $twice -gt $grid ] || { [ $twice = $grid ] && [ $((q % 2)) != 0 ]; }; then
    q=$((v < 0 ? q - 1 : q + 1))
  fi
  echo $((q * grid))
}

# Drags btnSave by (Dx, Dy) from its centre with the button held, in steps
# (each waits until the pointer is there), and expects the drop to leave it at
# (Left, Top) in its parent. A click on the bare panel first selects the panel,
# so that the press on btnSave logs its selection: the moves wait for that line,
# or the designer would see them before it decided that the press starts a drag.
drag_save() {
  local what=$1 dx=$2 dy=$3 nl=$4 nt=$5
  local x y
  begin_step
  read -r x y < <(at pnlButtons 8 $((height[pnlButtons] / 2)))
  xdotool mousemove --sync $x $y click 1
  expect "$what: a click on the bare panel selects it" "select pnlButtons" || return
  begin_step
  read -r x y < <(center btnSave)
  xdotool mousemove --sync $x $y mousedown 1
  if ! expect "$what: the press selects btnSave" "select btnSave"; then
    xdotool mouseup 1
    return
  fi
  for i in 1 2 3 4; do
    xdotool mousemove --sync $((x + dx * i / 5)) $((y + dy * i / 5))
  done
  xdotool mousemove --sync $((x + dx)) $((y + dy)) mouseup 1
  if expect "$what: the drop is logged" "movesize btnSave $nl,$nt,${width[btnSave]},${height[btnSave]}"; then
    left[btnSave]=$nl top[btnSave]=$nt
    sx[btnSave]=$((sx[pnlButtons] + nl)) sy[btnSave]=$((sy[pnlButtons] + nt))
  fi
  local moves
  moves=$(step_lines | grep -c '^movesize ')
  if [ "$moves" = 1 ]; then pass "$what: one move for one drop"; else fail "$what: $moves move lines"; fi
}

read -r old_save_x old_save_y < <(center btnSave)

# --- Design mode on by the check box ---------------------------------------------------------
echo "design mode on"
begin_step
read -r x y < <(at chkDesignMode 8 $((height[chkDesignMode] / 2)))
xdotool mousemove --sync $x $y click 1
expect "the check box switched design mode on" "activate"

# --- A drag with snapping on: the displacement lands on the grid ----------------------------
echo "drag, snapped"
dx=-93 dy=3
drag_save "snapped drag" $dx $dy $((left[btnSave] + $(snap $dx))) $((top[btnSave] + $(snap $dy)))

# --- Ctrl+G: snapping off, the drop lands where the drag says ---------------------------------
echo "drag, not snapped"
begin_step
xdotool key ctrl+g
expect "Ctrl+G switched snapping off" "option snap off"
drag_save "free drag" -21 -5 $((left[btnSave] - 21)) $((top[btnSave] - 5))

# --- Shift-click adds to the selection ----------------------------------------------------------
echo "shift-click"
begin_step
read -r x y < <(center btnRevert)
xdotool mousemove --sync $x $y keydown shift click 1 keyup shift
expect "Shift-click added btnRevert" "add btnRevert"
# A plain click would have taken btnSave out of the selection first.
if step_lines | grep -qxF "delete btnSave"; then
  fail "Shift-click kept btnSave selected: $(step_lines | tr '\n' '|')"
else
  pass "Shift-click kept btnSave selected"
fi

# --- Ctrl+arrows nudge the whole selection by one pixel ----------------------------------------
echo "nudge"
bs="${width[btnSave]},${height[btnSave]}" br="${width[btnRevert]},${height[btnRevert]}"
begin_step
xdotool key ctrl+Right
expect "Ctrl+Right moved btnSave" "movesize btnSave $((left[btnSave] + 1)),${top[btnSave]},$bs"
expect "Ctrl+Right moved btnRevert" "movesize btnRevert $((left[btnRevert] + 1)),${top[btnRevert]},$br"
left[btnSave]=$((left[btnSave] + 1)) left[btnRevert]=$((left[btnRevert] + 1))
begin_step
xdotool key ctrl+Down
expect "Ctrl+Down moved btnSave" "movesize btnSave ${left[btnSave]},$((top[btnSave] + 1)),$bs"
expect "Ctrl+Down moved btnRevert" "movesize btnRevert ${left[btnRevert]},$((top[btnRevert] + 1)),$br"
top[btnSave]=$((top[btnSave] + 1)) top[btnRevert]=$((top[btnRevert] + 1))
sx[btnSave]=$((sx[pnlButtons] + left[btnSave])) sy[btnSave]=$((sy[pnlButtons] + top[btnSave]))

# --- Ctrl+C: a copy that other programs read -----------------------------------------------------
echo "copy and paste"
begin_step
read -r x y < <(center lblCity)
xdotool mousemove --sync $x $y click 1
expect "a click selects lblCity" "select lblCity"
begin_step
xdotool key ctrl+c
if expect "Ctrl+C copied one control" "copy 1"; then
  clip=$(timeout 10 xclip -o -selection clipboard 2>&1)
  if [[ $clip == "object lblCity: TLabel"* ]]; then pass "xclip reads the copied label"; else
    fail "xclip reads the copied label: '$clip'"
  fi
fi

# --- Ctrl+V: pasted back beside the label, under a free name --------------------------------------
begin_step
xdotool key ctrl+v
pasted_re="^paste TLabel1 ${left[lblCity]},${top[lblCity]},[0-9]+,[0-9]+ in CustomerForm\$"
pasted() { step_lines | grep -qE "$pasted_re"; }
if poll 10 pasted; then pass "Ctrl+V pasted the label as TLabel1"; else
  fail "Ctrl+V pasted the label as TLabel1: $(step_lines | tr '\n' '|')"
fi

# --- Text another program put on the clipboard pastes ----------------------------------------------
printf 'object Extra1: TButton\n  Left = 8\n  Top = 296\n  Width = 64\n  Height = 22\n  Caption = %s\nend\n' \
  "'Extra'" | timeout 10 xclip -i -selection clipboard
begin_step
xdotool key ctrl+v
expect "text from xclip pastes" "paste Extra1 8,296,64,22 in CustomerForm"

# --- Del: the pasted button goes again ---------------------------------------------------------------
begin_step
read -r x y < <(echo "$((sx[lblCity] - left[lblCity] + 8 + 32)) $((sy[lblCity] - top[lblCity] + 296 + 11))")
xdotool mousemove --sync $x $y click 1
if expect "a click selects the pasted Extra1" "select Extra1"; then
  begin_step
  xdotool key Delete
  expect "Del deleted Extra1" "delete Extra1"
fi

# --- F12: design mode off ----------------------------------------------------------------------
echo "design mode off"
begin_step
xdotool key F12
expect "F12 switched design mode off" "deactivate"
expect "leaving design mode saved the layout" "layout saved"

# --- The moved button works at its new place ----------------------------------------------------
echo "use the form"
begin_step
# Where btnSave was, the panel is bare now: that click must do nothing.
xdotool mousemove --sync $old_save_x $old_save_y click 1
read -r x y < <(center btnSave)
xdotool mousemove --sync $x $y click 1
expect "btnSave clicks at its new place" "click btnSave"
if [ "$(step_lines | grep -c '^click ')" = 1 ] && ! step_lines | grep -qE '^(movesize|select|add) '; then
  pass "one click, and the layout stayed"
else
  fail "one click, and the layout stayed: $(step_lines | tr '\n' '|')"
fi

# --- The Close button ends the demo cleanly -------------------------------------------------------
echo "close"
begin_step
read -r x y < <(center btnClose)
xdotool mousemove --sync $x $y click 1
expect "btnClose clicks" "click btnClose"
if poll 20 demo_gone; then
  wait "$demo_pid"
  code=$?
  demo_pid=
  if [ $code = 0 ]; then pass "the demo quit cleanly"; else
    fail "the demo quit with code $code: $(tail -n 20 "$out/fdemo-first.err")"
  fi
else
  fail "the demo did not quit"
fi

# --- Started again: the layout is where it was left ------------------------------------------------
echo "restart"
moved_save="${left[btnSave]},${top[btnSave]},${width[btnSave]},${height[btnSave]}"
start_demo second
if has_line "layout restored"; then pass "the second start restored the layout"; else
  fail "the second start restored the layout: $(step_lines | grep -v '^control ' | tr '\n' '|')"
fi
for want in "btnSave $moved_save" "TLabel1 ${left[lblCity]},${top[lblCity]},"; do
  if step_lines | grep -q "^control $want"; then pass "back in place: $want"; else
    fail "back in place: $want (got: $(step_lines | grep "^control ${want%% *} "))"
  fi
done
if step_lines | grep -q "^control Extra1 "; then fail "the deleted Extra1 stayed away"; else
  pass "the deleted Extra1 stayed away"
fi
read_controls

# --- File > Export form and Import form, through the class library's dialogs --------------------
echo "export and import"
dialog_up() { xdotool search --name "^$1\$" >/dev/null 2>&1; }
# Opens the File menu (its drop-down is one more window on the screen) and
# walks Down N items from the first one, then Return.
visible_windows() { xdotool search --onlyvisible --name '' 2>/dev/null | wc -l; }
more_windows() { [ "$(visible_windows)" -gt "$1" ]; }
file_menu_item() {
  local before x y
  # A click on the status line first, so the form is the active window.
  read -r x y < <(at pnlStatus 300 10)
  xdotool mousemove --sync $x $y click 1
  before=$(visible_windows)
  xdotool key alt+f
  poll 10 more_windows "$before" || fail "the File menu opens"
  for _ in $(seq "$1"); do xdotool key Down; done
  xdotool key Return
}
exported=$XDG_CONFIG_HOME/fdemo/exported.dfm
begin_step
# The File menu opens on its first item; Export form is three down (past the
# greyed Load layout and the line).
file_menu_item 3
if poll 10 dialog_up "Export form"; then pass "the export dialog is up"; else fail "the export dialog is up"; fi
xdotool type --delay 20 exported
xdotool key Return
if expect "File > Export form wrote the form" "export $exported"; then
  if head -c 40 "$exported" | grep -q '^object CustomerForm: TCustomerForm'; then
    pass "the export is the form's text"
  else
    fail "the export is the form's text: $(head -c 60 "$exported")"
  fi
fi
dialog_gone() { ! dialog_up "$1"; }
poll 10 dialog_gone "Export form"
begin_step
file_menu_item 4
if poll 10 dialog_up "Import form"; then pass "the import dialog is up"; else fail "the import dialog is up"; fi
xdotool type --delay 20 exported.dfm
xdotool key Return
expect "File > Import form read it back" "import $exported"

begin_step
read -r x y < <(center btnClose)
xdotool mousemove --sync $x $y click 1
expect "btnClose clicks after the restart" "click btnClose"
if poll 20 demo_gone; then
  wait "$demo_pid"
  code=$?
  demo_pid=
  if [ $code = 0 ]; then pass "the second run quit cleanly"; else
    fail "the second run quit with code $code: $(tail -n 20 "$out/fdemo-second.err")"
  fi
else
  fail "the second run did not quit"
fi

echo "$passed passed, $failed failed"
[ $failed = 0 ]

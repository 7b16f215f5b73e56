#!/usr/bin/env bash
# End-to-end test of the demo application: starts Xvfb on a free display,
# runs "fdemo --log" on it and uses the customer form as a person would, with
# xdotool: design mode on by the check box, btnSave dragged by the mouse with
# snapping on (the drop lands on the grid) and off (the drop lands where the
# drag says; Ctrl+Z takes that drop back, Ctrl+Y makes it again), F8
# showing the alignment palette and a click on one of its
# buttons centring btnSave in its panel, a Shift-click adding btnRevert to
# the selection, Ctrl+arrows nudging both, the pointer held in the container
# during a drag, a label copied by Ctrl+C (the clipboard read with xclip) and
# pasted back by Ctrl+V, text another program put on the clipboard pasted
# (and deleted again by Del), design mode off by F12 (which saves the layout),
# the menus by Alt+letter, a release outside the window, the moved button
# clicked at its new place, the window moved and sized by its frame (and by
# the window manager), the demo ended by File > Exit from the keys (Alt+F,
# then x), and the demo started again with the layout where it was left, the
# form exported and imported through File > Export form and Import form (the
# class library's dialogs), and the imported form's Close button still closing
# it. Every step waits for the demo's log lines (polling with a timeout, never
# a fixed sleep).
#
#   run-demo-e2e.sh FDEMO OUTDIR [none|openbox]   (the window manager to run under)
#
# Skips (and passes) only when Xvfb is not installed. Prints "N passed, M failed".
set -u

demo=$1
out=$2
wm=${3:-none}
mkdir -p "$out"
log=$out/fdemo.log

. "$(dirname "$0")/xvfb-lib.sh"
need_tools e2e-demo xdotool xprop xclip
[ "$wm" = openbox ] && need_tools e2e-demo openbox

# The layout goes to a configuration folder of this run only.
export XDG_CONFIG_HOME=$out/config
rm -rf "$XDG_CONFIG_HOME"

# --- Xvfb and the demo ----------------------------------------------------------------------
start_xvfb e2e-demo
start_wm e2e-demo "$wm"

# start_demo RUN: starts the demo with a fresh log, its errors in fdemo-RUN.err.
start_demo() {
  start_app e2e-demo '^READY ' "$out/fdemo-$1.err" "$demo" --log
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

# Presses on btnSave at (Px, Py) of its rectangle, moves the pointer through
# the displacements D1 D2 ... from there (each "dx,dy"; each move waits until
# the pointer is there), releases at the last one, and expects the drop to
# leave btnSave at (Left, Top) in its parent. A click on the bare panel first
# selects the panel, so that the press on btnSave logs its selection: the
# moves wait for that line, or the designer would see them before it decided
# that the press starts a drag.
drag_save_path() {
  local what=$1 px=$2 py=$3 nl=$4 nt=$5
  shift 5
  local x y d
  begin_step
  read -r x y < <(at pnlButtons 8 $((height[pnlButtons] / 2)))
  xdotool mousemove --sync $x $y click 1
  expect "$what: a click on the bare panel selects it" "select pnlButtons" || return
  begin_step
  read -r x y < <(at btnSave $px $py)
  xdotool mousemove --sync $x $y mousedown 1
  if ! expect "$what: the press selects btnSave" "select btnSave"; then
    xdotool mouseup 1
    return
  fi
  for d in "$@"; do
    xdotool mousemove --sync $((x + ${d%,*})) $((y + ${d#*,}))
  done
  xdotool mouseup 1
  if expect "$what: the drop is logged" "movesize btnSave $nl,$nt,${width[btnSave]},${height[btnSave]}"; then
    left[btnSave]=$nl top[btnSave]=$nt
    sx[btnSave]=$((sx[pnlButtons] + nl)) sy[btnSave]=$((sy[pnlButtons] + nt))
  fi
  local moves
  moves=$(step_lines | grep -c '^movesize ')
  if [ "$moves" = 1 ]; then pass "$what: one move for one drop"; else fail "$what: $moves move lines"; fi
}

# Drags btnSave by (Dx, Dy) from its centre in five steps (see drag_save_path).
drag_save() {
  local what=$1 dx=$2 dy=$3 nl=$4 nt=$5 i path=()
  for i in 1 2 3 4 5; do path+=("$((dx * i / 5)),$((dy * i / 5))"); done
  drag_save_path "$what" $((width[btnSave] / 2)) $((height[btnSave] / 2)) $nl $nt "${path[@]}"
}

# The form's bounds on screen, from its latest "form L,T,W,H" line.
form_re='^form (-?[0-9]+),(-?[0-9]+),([0-9]+),([0-9]+)$'
read_form() {
  local line
  line=$(grep -E "$form_re" "$log" | tail -n 1)
  [[ $line =~ $form_re ]] || return 1
  fl=${BASH_REMATCH[1]} ft=${BASH_REMATCH[2]} fw=${BASH_REMATCH[3]} fh=${BASH_REMATCH[4]}
}
# Every control's screen position follows a move of the form by (Dx, Dy).
shift_controls() {
  local name
  for name in "${!sx[@]}"; do
    sx[$name]=$((sx[$name] + $1)) sy[$name]=$((sy[$name] + $2))
  done
}
# The pointer's screen position.
pointer() { xdotool getmouselocation | sed -n 's/^x:\([0-9-]*\) y:\([0-9-]*\) .*/\1 \2/p'; }
# True when a shown native window of the demo has its top within two rows of
# screen row Y (a menu of the bar drops down from the bar's bottom, at the
# client area's top).
window_top_at() {
  local w y
  for w in $(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null); do
    y=$(xdotool getwindowgeometry "$w" 2>/dev/null | sed -n 's/.*Position: -\{0,1\}[0-9]*,\(-\{0,1\}[0-9]*\) .*/\1/p')
    [ -n "$y" ] && [ $((y - $1)) -ge -2 ] && [ $((y - $1)) -le 2 ] && return 0
  done
  return 1
}

if ! poll 10 read_form; then
  echo "e2e-demo: FAILED: no form line after READY"
  exit 1
fi

read -r old_save_x old_save_y < <(center btnSave)

# --- Right after the start, a click and typing reach the form --------------------------------
echo "type at once"
begin_step
read -r x y < <(at edtName $((width[edtName] - 6)) $((height[edtName] / 2)))
xdotool mousemove --sync $x $y click 1 key End type '!'
expect "typed into edtName at once" "text edtName Ada Lovelace!"
begin_step
xdotool key BackSpace
expect "BackSpace took it out again" "text edtName Ada Lovelace"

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

# --- Ctrl+Z takes the drop back and btnSave is found where it was; Ctrl+Y drops it again ------
echo "undo and redo of a drop"
begin_step
xdotool key ctrl+z
expect "Ctrl+Z put btnSave back" \
  "movesize btnSave $((left[btnSave] + 21)),$((top[btnSave] + 5)),${width[btnSave]},${height[btnSave]}"
expect "the log names the step undone" "undo Move"
begin_step
xdotool key ctrl+y
expect "Ctrl+Y dropped btnSave again" \
  "movesize btnSave ${left[btnSave]},${top[btnSave]},${width[btnSave]},${height[btnSave]}"
expect "the log names the step redone" "redo Move"

# --- The move/size hint under the pointer: the drag goes on over it -----------------------------
# The hint shows 18 pixels below the pointer: a step up, then one long step
# down (and to the right, within its width) lands the pointer on it.
echo "drag across the hint"
drag_save_path "drag across the hint" 4 $((height[btnSave] - 4)) \
               $((left[btnSave] + 12)) $((top[btnSave] + 10)) 2,-14 12,10

# --- Keys and a right click during a drag change nothing ------------------------------------------
# The designer ignores every key but Escape and the other buttons while a mouse
# action is under way.
echo "keys and a right click during a drag"
begin_step
read -r x y < <(at pnlButtons 8 $((height[pnlButtons] / 2)))
xdotool mousemove --sync $x $y click 1
expect "a click on the bare panel selects it" "select pnlButtons"
begin_step
read -r x y < <(center btnSave)
xdotool mousemove --sync $x $y mousedown 1
if expect "the press selects btnSave" "select btnSave"; then
  begin_step # what the press selected is no longer counted
  xdotool mousemove --sync $((x + 5)) $((y + 1))
  xdotool key ctrl+Right shift+Right Tab ctrl+a
  xdotool mousedown 3 mouseup 3
  xdotool mousemove --sync $((x + 9)) $((y + 2)) mouseup 1
  nl=$((left[btnSave] + 9)) nt=$((top[btnSave] + 2))
  if expect "the drop is logged" "movesize btnSave $nl,$nt,${width[btnSave]},${height[btnSave]}"; then
    left[btnSave]=$nl top[btnSave]=$nt
    sx[btnSave]=$((sx[pnlButtons] + nl)) sy[btnSave]=$((sy[pnlButtons] + nt))
  fi
  others=$(step_lines | grep -E '^(movesize|add|delete|select) ' | grep -vxF "select btnSave" |
           grep -vxF "movesize btnSave $nl,$nt,${width[btnSave]},${height[btnSave]}")
  if [ -z "$others" ]; then pass "nothing else moved, nothing else was selected"; else
    fail "during the drag: $(echo "$others" | tr '\n' '|')"
  fi
else
  xdotool mouseup 1
fi

# --- F8 shows the alignment palette; a click on one of its buttons aligns btnSave ----------------
echo "palette"
palette_re='^palette shown client=(-?[0-9]+),(-?[0-9]+)$'
palette_or_gone() { step_lines | grep -qE "$palette_re" || app_gone; }
begin_step
xdotool key F8
poll 10 palette_or_gone
if [[ $(step_lines | grep -E "$palette_re" | head -1) =~ $palette_re ]]; then
  pass "F8 showed the alignment palette"
  px=${BASH_REMATCH[1]} py=${BASH_REMATCH[2]}
  # "Center vertically in window": the bottom row's third button (client 60..90, 30..60);
  # btnSave is centred in its panel's client height (the panel's bevel is inside it).
  nt=$(((height[pnlButtons] - height[btnSave]) / 2))
  begin_step
  xdotool mousemove --sync $((px + 75)) $((py + 45)) click 1
  if expect "the palette's button centred btnSave in its panel" \
    "movesize btnSave ${left[btnSave]},$nt,${width[btnSave]},${height[btnSave]}"; then
    top[btnSave]=$nt sy[btnSave]=$((sy[pnlButtons] + nt))
  fi
else
  fail "F8 showed no alignment palette (the step logged: $(step_lines | tr '\n' '|'))"
fi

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

# The form has the keys again: F8 hides the palette, so it covers nothing later steps click.
begin_step
xdotool key F8
expect "F8 hid the palette again" "palette hidden"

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

# --- The pointer stays in the container; a release outside the window drops --------------------
echo "drag out of the window"
begin_step
read -r x y < <(at pnlButtons 8 $((height[pnlButtons] / 2)))
xdotool mousemove --sync $x $y click 1
expect "a click on the bare panel selects it" "select pnlButtons"
begin_step
# Pressed on btnSave's bottom row: pulled down to the container's bottom, it
# still fits in there.
read -r x y < <(at btnSave $((width[btnSave] / 2)) $((height[btnSave] - 1)))
xdotool mousemove --sync $x $y mousedown 1
if expect "the press selects btnSave" "select btnSave"; then
  xdotool mousemove --sync $x $((y - 3))
  # Straight down, far below the window: held back at the container's bottom.
  xdotool mousemove $x 1010
  read -r px py < <(pointer)
  pl=${sx[pnlButtons]} pt=${sy[pnlButtons]}
  pr=$((pl + width[pnlButtons])) pb=$((pt + height[pnlButtons]))
  if [ "$px" -ge "$pl" ] && [ "$px" -lt "$pr" ] && [ "$py" -ge "$pt" ] && [ "$py" -lt "$pb" ]; then
    pass "the pointer stayed inside the container ($px,$py)"
  else
    fail "the pointer left the container: at $px,$py, container $pl,$pt-$pr,$pb"
  fi
  # Released where the pointer is (outside the window if it got out).
  xdotool mouseup 1
  move_re="^movesize btnSave (-?[0-9]+),(-?[0-9]+),${width[btnSave]},${height[btnSave]}\$"
  dropped() { step_lines | grep -qE "$move_re"; }
  if poll 10 dropped; then
    pass "the release dropped btnSave"
    [[ $(step_lines | grep -E "$move_re" | tail -n 1) =~ $move_re ]]
    left[btnSave]=${BASH_REMATCH[1]} top[btnSave]=${BASH_REMATCH[2]}
    sx[btnSave]=$((sx[pnlButtons] + left[btnSave])) sy[btnSave]=$((sy[pnlButtons] + top[btnSave]))
  else
    fail "the release dropped btnSave: $(step_lines | tr '\n' '|')"
  fi
  begin_step
  read -r x y < <(at pnlButtons 8 $((height[pnlButtons] / 2)))
  xdotool mousemove --sync $x $y click 1
  expect "the next click selects the panel" "select pnlButtons"
  if step_lines | grep -q '^movesize '; then fail "the next click dropped again"; else
    pass "the next click dropped nothing"
  fi
  begin_step
  read -r x y < <(center btnSave)
  xdotool mousemove --sync $x $y click 1
  expect "a click selects btnSave again" "select btnSave"
else
  xdotool mouseup 1
fi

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

# --- Alt+letter opens the menu bar's menus ------------------------------------------------------
echo "menu keys"
[[ $(grep '^READY ' "$log") =~ client=(-?[0-9]+),(-?[0-9]+) ]]
client_top=${BASH_REMATCH[2]}
menu_shown() { window_top_at "$client_top"; }
menu_gone() { ! menu_shown; }
xdotool key alt+f
if poll 10 menu_shown; then pass "Alt+F opened the File menu"; else
  fail "Alt+F opened no menu (keyboard focus: $(xdotool getwindowfocus 2>&1), windows: $(xdotool search --onlyvisible --pid "$app_pid" 2>&1 | tr '\n' ' '))"
  xwd -root -silent >"$out/alt-f.xwd" 2>/dev/null
fi
# The first Escape closes the drop-down and leaves its caption selected, the second the bar.
xdotool key Escape Escape
if poll 10 menu_gone; then pass "Escape closed it"; else fail "Escape left the menu open"; fi
xdotool key alt+d
if poll 10 menu_shown; then pass "Alt+D opened the Design menu"; else fail "Alt+D opened no menu"; fi
# The first Escape closes the drop-down and leaves its caption selected, the second the bar.
xdotool key Escape Escape
if poll 10 menu_gone; then pass "Escape closed it"; else fail "Escape left the menu open"; fi

# --- A button pressed and released outside the window does not click ----------------------------
echo "release outside"
begin_step
read -r x y < <(center btnRevert)
xdotool mousemove --sync $x $y mousedown 1 mousemove --sync 5 5 mouseup 1
# Input is handled in order: once a later click is logged, the release was handled.
read -r x y < <(center btnSave)
xdotool mousemove --sync $x $y click 1
expect "a click after it clicks btnSave" "click btnSave"
if step_lines | grep -q '^click btnRevert$'; then fail "a release outside clicked btnRevert"; else
  pass "a release outside the window clicked nothing"
fi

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

# --- The caption moves the window ----------------------------------------------------------------
# Our own frame: the drag is ours, the window manager (if any) moves the window for us.
echo "caption drag"
read_form
begin_step
x=$((fl + 200)) y=$((ft + 10))
xdotool mousemove --sync $x $y mousedown 1
for i in 1 2 3 4 5; do xdotool mousemove --sync $((x + 10 * i)) $((y + 8 * i)); done
xdotool mouseup 1
if expect "the caption drag moved the form" "form $((fl + 50)),$((ft + 40)),$fw,$fh"; then
  shift_controls 50 40
fi
begin_step
read -r x y < <(center btnSave)
xdotool mousemove --sync $x $y click 1
expect "btnSave clicks at the form's new place" "click btnSave"

# --- The window manager moves the window (openbox: Alt+drag) --------------------------------------
if [ "$wm" = openbox ]; then
  echo "window manager move"
  read_form
  begin_step
  x=$((fl + fw / 2)) y=$((ft + fh / 2))
  xdotool mousemove --sync $x $y keydown alt mousedown 1
  for i in 1 2 3 4 5; do xdotool mousemove --sync $((x - 12 * i)) $((y - 6 * i)); done
  xdotool mouseup 1 keyup alt
  if expect "openbox moved the form" "form $((fl - 60)),$((ft - 30)),$fw,$fh"; then
    shift_controls -60 -30
  fi
  begin_step
  read -r x y < <(center btnSave)
  xdotool mousemove --sync $x $y click 1
  expect "btnSave clicks after openbox's move" "click btnSave"
fi

# --- Sizing the window: the row of buttons keeps to the bottom edge ------------------------------
# The buttons' panel follows a change of the client height.
shift_buttons() {
  local name
  for name in pnlButtons btnSave btnRevert btnClose; do sy[$name]=$((sy[$name] + $1)); done
}
echo "border sizing"
read_form
begin_step
x=$((fl + fw - 2)) y=$((ft + fh - 2))   # the bottom right corner of our border
xdotool mousemove --sync $x $y mousedown 1
for i in 1 2 3 4 5; do xdotool mousemove --sync $((x + 8 * i)) $((y + 6 * i)); done
xdotool mouseup 1
if expect "the border sized the form" "form $fl,$ft,$((fw + 40)),$((fh + 30))"; then
  shift_buttons 30
fi
begin_step
read -r x y < <(center btnSave)
xdotool mousemove --sync $x $y click 1
expect "btnSave clicks where the sizing laid it out" "click btnSave"

if [ "$wm" = openbox ]; then
  echo "window manager sizing"
  read_form
  begin_step
  x=$((fl + fw - 60)) y=$((ft + fh - 60))   # openbox: Alt+right drag in the bottom right quarter
  xdotool mousemove --sync $x $y keydown alt mousedown 3
  for i in 1 2 3 4 5; do xdotool mousemove --sync $((x - 8 * i)) $((y - 6 * i)); done
  xdotool mouseup 3 keyup alt
  if expect "openbox sized the form" "form $fl,$ft,$((fw - 40)),$((fh - 30))"; then
    shift_buttons -30
  fi
  begin_step
  read -r x y < <(center btnSave)
  xdotool mousemove --sync $x $y click 1
  expect "btnSave clicks after openbox's sizing" "click btnSave"
fi

# --- The maximise and minimise boxes ---------------------------------------------------------------
# The boxes left of the close box (16 pixels wide, 2 apart, in the caption).
echo "maximise and minimise"
read_form
nl=$fl nt=$ft nw=$fw nh=$fh
screen_w=$(xdotool getdisplaygeometry | cut -d' ' -f1)
screen_h=$(xdotool getdisplaygeometry | cut -d' ' -f2)
begin_step
xdotool mousemove --sync $((fl + fw - 32)) $((ft + 13)) click 1
expect "the maximise box fills the screen" "form 0,0,$screen_w,$screen_h"
begin_step
xdotool mousemove --sync $((screen_w - 32)) 13 click 1
expect "the restore box restores the bounds" "form $nl,$nt,$nw,$nh"
begin_step
xdotool mousemove --sync $((nl + nw - 48)) $((nt + 13)) click 1
form_shown() { xdotool search --onlyvisible --pid "$app_pid" >/dev/null 2>&1; }
form_hidden() { ! form_shown; }
if [ "$wm" = openbox ]; then
  # openbox iconifies the window; activating it (as a task list would) brings it back.
  if poll 10 form_hidden; then pass "the minimise box iconified the window"; else
    fail "the minimise box iconified the window"
  fi
  xdotool windowactivate "$(xdotool search --all --pid "$app_pid" --name '^Customer record' | head -n 1)"
  if poll 10 form_shown; then pass "openbox showed it again"; else fail "openbox showed it again"; fi
else
  # No window manager: the window system leaves the caption alone at the bottom left.
  expect "the minimise box left the caption at the bottom left" "form 0,$((screen_h - 27)),160,27"
  begin_step
  xdotool mousemove --sync $((160 - 48)) $((screen_h - 27 + 13)) click 1
  expect "its restore box restores the bounds" "form $nl,$nt,$nw,$nh"
fi
begin_step
read -r x y < <(center btnSave)
xdotool mousemove --sync $x $y click 1
expect "btnSave clicks after the window came back" "click btnSave"

# --- File > Exit by its letters ends the demo cleanly ---------------------------------------------
# The menu bar from the keyboard (Alt+F), then the underlined letter of "E&xit".
echo "exit by the menu keys"
visible_windows() { xdotool search --onlyvisible --name '' 2>/dev/null | wc -l; }
more_windows() { [ "$(visible_windows)" -gt "$1" ]; }
before=$(visible_windows)
xdotool key alt+f
if poll 10 more_windows "$before"; then pass "Alt+F opened the File menu again"; else
  fail "Alt+F opened no menu before the exit"
fi
xdotool key x
expect_quit "File > Exit (Alt+F, x) quit cleanly"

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
# The File menu opens on its first item, Save layout; Down passes over greyed
# items and lines: Export form is two down (after Reset layout).
file_menu_item 2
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
file_menu_item 3 # Import form, after Export form
if poll 10 dialog_up "Import form"; then pass "the import dialog is up"; else fail "the import dialog is up"; fi
xdotool type --delay 20 exported.dfm
xdotool key Return
expect "File > Import form read it back" "import $exported"

begin_step
read -r x y < <(center btnClose)
xdotool mousemove --sync $x $y click 1
expect "btnClose clicks after the restart" "click btnClose"
expect_quit "the second run quit cleanly"

echo "$passed passed, $failed failed"
[ $failed = 0 ]

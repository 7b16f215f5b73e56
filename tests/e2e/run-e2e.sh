#!/usr/bin/env bash
# End-to-end test of the SDL backend: starts Xvfb on a free display, runs the
# probe program on it, drives it with xdotool (click, drag with the button
# held, double click, Shift+arrow, typing, Ctrl+C, a caption drag), waits for
# the probe's log lines (polling with a timeout, never a fixed sleep), checks
# messages, windows, coordinates and key state, reads the clipboard back with
# xclip, compares a screenshot of the probe's window with the headless
# rendering of the same scene, and checks that an X error of the kind SDL's
# event wake-up can cause does not end a second run of the probe.
#
#   run-e2e.sh PROBE OUTDIR [none|openbox]   (the window manager to run under)
#
# Skips (and passes) only when Xvfb is not installed. Prints "N passed, M failed".
set -u

probe=$1
out=$2
wm=${3:-none}
mkdir -p "$out"
log=$out/wsprobe.log

. "$(dirname "$0")/xvfb-lib.sh"
need_tools e2e xdotool xclip xwd convert compare xprop xmodmap
[ "$wm" = openbox ] && need_tools e2e openbox

# --- Xvfb and the probe ---------------------------------------------------------------------
start_xvfb e2e
start_wm e2e "$wm"
# A key of its own for the é typed below. Without one xdotool binds a spare
# key to it for the one key press and unbinds it at once; a program that
# looks the key up after the unbinding (a busy machine) gets no character.
spare=$(xmodmap -pke | awk 'NF == 3 && $3 == "=" { k = $2 } END { print k }')
if [ -z "$spare" ] || ! xmodmap -e "keycode $spare = eacute Eacute"; then
  echo "e2e: FAILED: no spare key for é in the server's keyboard map"
  exit 1
fi

start_app e2e '^READY ' "$out/wsprobe.err" "$probe"
ready_line=$(grep '^READY ' "$log")
echo "e2e: $ready_line"
rect_re='main=(-?[0-9]+),(-?[0-9]+),(-?[0-9]+),(-?[0-9]+) left=(-?[0-9]+),(-?[0-9]+),[0-9-]+,[0-9-]+ right=(-?[0-9]+),(-?[0-9]+)'
[[ $ready_line =~ $rect_re ]] || { echo "e2e: FAILED: bad READY line"; exit 1; }
ml=${BASH_REMATCH[1]} mt=${BASH_REMATCH[2]} mr=${BASH_REMATCH[3]} mb=${BASH_REMATCH[4]}
ll=${BASH_REMATCH[5]} lt=${BASH_REMATCH[6]} rl=${BASH_REMATCH[7]} rt=${BASH_REMATCH[8]}
if ! xdotool search --name '^Probe$' >/dev/null 2>&1; then
  echo "e2e: FAILED: the probe's window is not on $DISPLAY"
  exit 1
fi

# --- A click on the left child ---------------------------------------------------------------
echo "click"
begin_step
xdotool mousemove --sync $((ll + 50)) $((lt + 60)) click 1
expect "press at the left child" "MSG Left WM_LBUTTONDOWN x=50 y=60 keys=0x0001"
expect "release at the left child" "MSG Left WM_LBUTTONUP x=50 y=60 keys=0x0000"
expect "the click focused the left child" "MSG Left WM_SETFOCUS"

# --- A drag with the button held, out of the child and out of the window (capture) -------
echo "drag"
begin_step
# Each move waits for its message: moves the probe has not retrieved yet merge into one.
xdotool mousemove --sync $((rl + 30)) $((rt + 40)) mousedown 1
expect "drag press" "MSG Right WM_LBUTTONDOWN x=30 y=40 keys=0x0001"
xdotool mousemove --sync $((rl + 120)) $((rt + 150))
expect "drag move inside" "MSG Right WM_MOUSEMOVE x=120 y=150 keys=0x0001"
xdotool mousemove --sync 40 40
expect "captured move outside the window" \
       "MSG Right WM_MOUSEMOVE x=$((40 - rl)) y=$((40 - rt)) keys=0x0001"
xdotool mouseup 1
expect "captured release outside the window" \
       "MSG Right WM_LBUTTONUP x=$((40 - rl)) y=$((40 - rt)) keys=0x0000"

# --- A double click ------------------------------------------------------------------------------
echo "double click"
begin_step
xdotool mousemove --sync $((ll + 70)) $((lt + 80)) click --repeat 2 --delay 80 1
expect "double click" "MSG Left WM_LBUTTONDBLCLK x=70 y=80 keys=0x0001"
if poll 5 has_line "MSG Left WM_LBUTTONUP x=70 y=80 keys=0x0000" &&
   [ "$(step_lines | grep -c 'WM_LBUTTONDOWN x=70 y=80')" = 1 ]; then
  pass "one press and one double click"
else
  fail "one press and one double click: $(step_lines | grep -c 'WM_LBUTTONDOWN x=70') presses"
fi

# --- Shift+Right ---------------------------------------------------------------------------------
echo "shift+arrow"
begin_step
xdotool key shift+Right
expect "Shift down" "MSG Left WM_KEYDOWN vk=0x10 shift=1 ctrl=0"
expect "Right with Shift held" "MSG Left WM_KEYDOWN vk=0x27 shift=1 ctrl=0"
expect "Shift up" "MSG Left WM_KEYUP vk=0x10 shift=0 ctrl=0"

# --- Typing --------------------------------------------------------------------------------------
echo "typing"
begin_step
xdotool type --delay 40 'Hi!é'
expect "typed the last character" "MSG Left WM_CHAR ch=U+00E9"
chars=$(step_lines | sed -n 's/^MSG Left WM_CHAR ch=//p' | tr '\n' ' ')
if [ "$chars" = "U+0048 U+0069 U+0021 U+00E9 " ]; then
  pass "each character once, in order"
else
  fail "each character once, in order: got '$chars'"
fi

# --- Ctrl+C and the clipboard --------------------------------------------------------------------
echo "clipboard"
begin_step
xdotool key ctrl+c
expect "Ctrl+C reached the probe" "CLIPBOARD set"
if step_lines | grep -q 'WM_CHAR ch=U+0063'; then
  fail "Ctrl+C typed no 'c'"
else
  pass "Ctrl+C typed no 'c'"
fi
clip=$(timeout 10 xclip -o -selection clipboard 2>/dev/null)
sample='wsprobe: Grüße ✓'
if [ "$clip" = "$sample" ]; then pass "clipboard reads back"; else fail "clipboard reads back: got '$clip'"; fi

# --- Dragging the caption moves the native window -----------------------------------------------
echo "caption drag"
begin_step
cx=$((ml + 150)) cy=$((mt + 10))
xdotool mousemove --sync $cx $cy mousedown 1 mousemove --sync $((cx + 30)) $((cy + 20)) \
        mousemove --sync $((cx + 60)) $((cy + 40)) mouseup 1
ml=$((ml + 60)) mt=$((mt + 40)) mr=$((mr + 60)) mb=$((mb + 40))
expect "the window system moved the window" "MSG Main WM_MOVE rect=$ml,$mt,$mr,$mb"
native_at() {
  xdotool search --name '^Probe$' getwindowgeometry 2>/dev/null | grep -qF "Position: $ml,$mt "
}
if poll 10 native_at; then pass "the native window followed"; else
  fail "the native window followed: $(xdotool search --name '^Probe$' getwindowgeometry 2>&1 | tr '\n' ' ')"
fi

# --- Screenshot against the headless rendering -----------------------------------------------------
echo "screenshot"
if "$probe" --headless "$out/e2e-headless.png" >/dev/null 2>"$out/headless.err"; then
  diff_count=unknown
  screen_matches() {
    xwd -root -silent | convert xwd:- png:"$out/e2e-screen.png" || return 1
    convert "$out/e2e-screen.png" -crop $((mr - ml))x$((mb - mt))+$ml+$mt +repage \
            png:"$out/e2e-crop.png" || return 1
    diff_count=$(compare -metric AE "$out/e2e-crop.png" "$out/e2e-headless.png" \
                 png:"$out/e2e-diff.png" 2>&1 >/dev/null)
    [ "$diff_count" = 0 ]
  }
  if poll 10 screen_matches; then
    pass "screen matches the headless rendering pixel for pixel"
  else
    fail "screen matches the headless rendering: $diff_count pixels differ (see $out/e2e-diff.png)"
  fi
else
  fail "headless rendering: $(cat "$out/headless.err")"
fi

# --- Quitting cleanly ----------------------------------------------------------------------------
echo "quit"
xdotool key ctrl+q
expect_quit "the probe quit cleanly"

# --- An X error SDL's event wake-up can cause does not end the program ---------------------------
echo "stray X error"
if "$probe" --stray-x-error >"$out/stray.log" 2>"$out/stray.err" && grep -qx SURVIVED "$out/stray.log"; then
  pass "a sent event to a window that is gone does not end the program"
else
  fail "a sent event to a window that is gone ended the program: $(tail -n 8 "$out/stray.err")"
fi

echo "$passed passed, $failed failed"
[ $failed = 0 ]

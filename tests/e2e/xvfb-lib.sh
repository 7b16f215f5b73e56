# Shared by the end-to-end scripts (sourced, not run): the tools check,
# polling without fixed sleeps, pass/fail counting, the log lines of a step,
# starting Xvfb on a display nobody uses and a window manager, and starting,
# expecting lines of and quitting the program under test. The sourcing script
# sets $out (its output folder) and $log (the program's log).

# Leaks inside the system's libraries (fontconfig, X11, D-Bus) are not ours.
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/scripts/lsan.supp:print_suppressions=0}

# need_tools NAME TOOL...: skips (passes) the script without Xvfb, fails it
# when one of the tools is missing.
need_tools() {
  local name=$1 tool; shift
  if ! command -v Xvfb >/dev/null 2>&1; then
    echo "$name: SKIPPED: Xvfb is not installed (scripts/bootstrap.sh installs it)"
    exit 0
  fi
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null 2>&1; then
      echo "$name: FAILED: $tool is not installed (scripts/bootstrap.sh installs it)"
      exit 1
    fi
  done
}

passed=0
failed=0
pass() { passed=$((passed + 1)); echo "  ok   $1"; }
fail() { failed=$((failed + 1)); echo "  FAIL $1"; }

# Log lines since the current step began.
mark=0
begin_step() { mark=$(wc -l <"$log"); }
step_lines() { tail -n +$((mark + 1)) "$log"; }
has_line() { step_lines | grep -qxF -- "$1"; }

# Polls until Condition (a command) succeeds; false after Timeout seconds.
poll() {
  local timeout=$1; shift
  local deadline=$((SECONDS + timeout))
  until "$@"; do
    [ $SECONDS -ge $deadline ] && return 1
    sleep 0.02
  done
}

# A display nobody uses: no lock file here and no socket in the network
# namespace (an X server of another mount namespace is invisible in /tmp but
# still owns its abstract socket, which clients try first).
display_free() {
  [ ! -e /tmp/.X$1-lock ] && ! grep -q "/tmp/.X11-unix/X$1\$" /proc/net/unix 2>/dev/null
}
display_known() { grep -qE '^[0-9]+$' "$out/display" 2>/dev/null; }
xvfb_gone() { ! kill -0 "$xvfb_pid" 2>/dev/null; }
xvfb_ready() { display_known || xvfb_gone; }
# The server may announce its number a moment before it takes clients.
display_answers() { xdotool getdisplaygeometry >/dev/null 2>&1; }

# start_xvfb NAME: starts Xvfb on a free display, exports DISPLAY and waits
# until the server answers; exits the script (naming NAME) when it cannot.
start_xvfb() {
  local name=$1 start n
  start=$((100 + RANDOM % 400))
  for n in $(seq $start $((start + 50))); do
    display_free $n || continue
    : >"$out/display"
    # -noreset: without it the server resets when its last client leaves (our
    # readiness check), and a client connecting during the reset is refused.
    Xvfb :$n -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$out/display" 2>"$out/xvfb.log" &
    xvfb_pid=$!
    poll 20 xvfb_ready
    display_known && break
    wait "$xvfb_pid" 2>/dev/null
    xvfb_pid=
  done
  if [ -z "$xvfb_pid" ] || ! display_known; then
    echo "$name: FAILED: Xvfb did not start (see $out/xvfb.log)"
    exit 1
  fi
  export DISPLAY=:$(cat "$out/display")
  echo "$name: Xvfb on $DISPLAY"
  if ! poll 20 display_answers; then
    echo "$name: FAILED: Xvfb on $DISPLAY does not answer (see $out/xvfb.log)"
    exit 1
  fi
}

# start_wm NAME MODE: MODE "none" leaves the display without a window manager;
# "openbox" starts openbox (its stock configuration, not the user's) and waits
# until it announces itself on the root window. Exits the script when it cannot.
wm_pid=
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
wm_ready() { wm_running || ! kill -0 "$wm_pid" 2>/dev/null; }
start_wm() {
  local name=$1 mode=$2
  case $mode in
  none) return 0 ;;
  openbox) ;;
  *) echo "$name: FAILED: unknown window manager '$mode'"; exit 1 ;;
  esac
  mkdir -p "$out/xdg"
  # Like any first client of a fresh server, it may be refused once: one more try.
  local attempt
  for attempt in 1 2 3; do
    XDG_CONFIG_HOME=$out/xdg openbox --sm-disable >"$out/openbox.log" 2>&1 &
    wm_pid=$!
    poll 20 wm_ready
    wm_running && break
    wait "$wm_pid" 2>/dev/null
    wm_pid=
  done
  if ! wm_running; then
    echo "$name: FAILED: openbox did not start (see $out/openbox.log)"
    exit 1
  fi
  echo "$name: openbox on $DISPLAY"
}

# --- The program under test -------------------------------------------------------------------
# One at a time: its process is $app_pid, its error output $app_err. The
# cleanup ends it, the window manager and Xvfb, whatever way the script ends.
app_pid=
app_err=
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
}
trap cleanup EXIT
app_alive() { [ -n "$app_pid" ] && kill -0 "$app_pid" 2>/dev/null; }
app_gone() { ! app_alive; }

# expect WHAT LINE: waits for an exact log line of this step; false (and a
# failure) without it. Once the program is gone, every later step fails at
# once with what it printed.
has_line_or_gone() { has_line "$1" || app_gone; }
expect() {
  local what=$1 line=$2
  poll 10 has_line_or_gone "$line"
  if has_line "$line"; then pass "$what"; return 0; fi
  if app_gone; then
    fail "$what: the program is gone: $(tail -n 8 "$app_err" | tr '\n' '|')"
  else
    fail "$what: no line '$line' (the step logged: $(step_lines | tr '\n' '|'))"
  fi
  return 1
}

# start_app NAME READY ERR COMMAND...: runs COMMAND with a fresh $log and its
# errors in ERR until its log has a line matching READY (a grep pattern);
# one more start when it could not open the display at all (a fresh server
# occasionally refuses its very first client). Exits the script (naming
# NAME) when the program does not get ready.
start_app() {
  local name=$1 ready=$2 attempt
  app_err=$3
  shift 3
  app_ready() { grep -q "$ready" "$log"; }
  app_ready_or_gone() { app_ready || app_gone; }
  for attempt in 1 2; do
    : >"$log"
    mark=0
    "$@" >"$log" 2>"$app_err" &
    app_pid=$!
    poll 30 app_ready_or_gone
    app_ready && break
    if app_gone && [ $attempt -eq 1 ] && grep -qi 'display' "$app_err"; then
      wait "$app_pid" 2>/dev/null
      app_pid=
      continue
    fi
    break
  done
  if ! app_ready; then
    echo "$name: FAILED: $1 did not get ready (see $app_err)"
    exit 1
  fi
}

# expect_quit WHAT: the program ends within 20 seconds with exit code 0.
expect_quit() {
  local code
  if poll 20 app_gone; then
    wait "$app_pid"
    code=$?
    app_pid=
    if [ $code = 0 ]; then pass "$1"; else
      fail "$1: it quit with code $code: $(tail -n 20 "$app_err")"
    fi
  else
    fail "$1: it did not quit"
  fi
}

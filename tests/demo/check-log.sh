#!/usr/bin/env bash
# The demo's log mode: with --log, standard output carries only log lines of
# the documented grammar; every control line comes before the one READY line
# and every event after it; design mode goes on and off in that order and the
# Save button is clicked once the designer is off; two runs print the same.
#
#   check-log.sh FDEMO OUTDIR
set -u
fdemo=$1
out=$2
here=$(cd "$(dirname "$0")" && pwd)
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$here/../../scripts/lsan.supp:print_suppressions=0}

failed=0
fail() { failed=$((failed + 1)); echo "FAIL $1"; }

rm -rf "$out"
mkdir -p "$out"
for run in 1 2; do
  "$fdemo" --log --tour "$out/pictures$run" >"$out/log$run" 2>"$out/stderr$run"
  rc=$?
  [ $rc -eq 0 ] || { fail "run $run exited $rc"; cat "$out/stderr$run"; }
done
log=$out/log1

name='[A-Za-z_][A-Za-z0-9_]*'
rect='-?[0-9]+,-?[0-9]+,[0-9]+,[0-9]+'
grammar="^(control $name $rect screen=-?[0-9]+,-?[0-9]+|READY client=-?[0-9]+,-?[0-9]+|activate|deactivate"
grammar+="|select ($name|nil)|add $name|delete $name|movesize $name $rect"
grammar+="|option (snap|grid|hint) (on|off)|option gridstep [0-9]+|click $name|text $name .*"
grammar+="|palette shown client=-?[0-9]+,-?[0-9]+|palette hidden|form $rect"
grammar+="|layout (saved|restored)|layout version [^ ]+ new [0-9]+ gone [0-9]+|hide $name|restore $name|(undo|redo) .+)\$"
bad=$(grep -vE "$grammar" "$log")
[ -z "$bad" ] || fail "lines outside the grammar: $(echo "$bad" | head -3)"

[ "$(grep -c '^READY ' "$log")" -eq 1 ] || fail "not exactly one READY line"
ready=$(grep -n '^READY ' "$log" | cut -d: -f1)
last_control=$(grep -n '^control ' "$log" | tail -1 | cut -d: -f1)
first_event=$(grep -vn '^control \|^READY ' "$log" | head -1 | cut -d: -f1)
[ -n "$last_control" ] && [ "${last_control:-0}" -lt "${ready:-0}" ] || fail "control lines do not all come before READY"
[ -n "$first_event" ] && [ "$first_event" -gt "${ready:-0}" ] || fail "an event comes before READY"
for control in btnSave edtName lsbGroups chkDesignMode rbtEmail sbtNew; do
  grep -qE "^control $control " "$log" || fail "no control line for $control"
done

line_of() { grep -nxF "$1" "$log" | head -1 | cut -d: -f1; }
on=$(line_of activate)
off=$(line_of deactivate)
save=$(grep -nxF 'click btnSave' "$log" | tail -1 | cut -d: -f1)
[ -n "$on" ] || fail "no activate line"
[ -n "$off" ] && [ "$off" -gt "${on:-0}" ] || fail "no deactivate line after activate"
[ -n "$save" ] && [ "$save" -gt "${off:-0}" ] || fail "no 'click btnSave' after deactivate"
# Select all (Ctrl+A) runs through the designer: its selection events are logged.
[ "$(grep -c '^add ' "$log")" -ge 2 ] || fail "select all logged fewer than two add lines"

cmp -s "$out/log1" "$out/log2" || fail "two runs logged differently: $(diff "$out/log1" "$out/log2" | head -4)"
grep -q 'pictures' "$out/stderr1" || fail "the tour's messages did not go to standard error"

[ $failed -eq 0 ] && echo "demo log: ok"
exit $((failed > 0))

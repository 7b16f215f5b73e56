#!/usr/bin/env bash
# The demo's tour: fdemo --tour DIR exits 0, names DIR, writes one valid PNG
# per step (the form's size, and the design surface differs from the plain
# form) and a summary line per step; --help and a bad option behave.
#
#   check-tour.sh FDEMO OUTDIR
set -u
fdemo=$1
out=$2
here=$(cd "$(dirname "$0")" && pwd)
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$here/../../scripts/lsan.supp:print_suppressions=0}

failed=0
fail() { failed=$((failed + 1)); echo "FAIL $1"; }

rm -rf "$out"
mkdir -p "$out"
dir=$out/pictures

"$fdemo" --tour "$dir" >"$out/stdout" 2>"$out/stderr"
rc=$?
[ $rc -eq 0 ] || { fail "fdemo --tour exited $rc"; cat "$out/stdout" "$out/stderr"; }
grep -qF "$(cd "$dir" 2>/dev/null && pwd)" "$out/stdout" || fail "the output does not say where the pictures are"

steps="01-start 02-design-mode 03-click 04-shift-click 05-rubber-band 06-drag-snap 07-locked
       08-resize 09-nudge 10-design-menu 11-select-all 12-palette 13-align-right-before
       13-align-right 14-size-largest 15-space-before 15-space 16-center-window 17-undo-align
       18-run-mode 19-smart-guides 20-tab-order 21-reparent 22-distribute 23-older-layout 24-hide
       25-restore 26-z-order-before 26-z-order 27-grid-points"
# Width and height from a PNG's IHDR chunk (big-endian at bytes 16 and 20).
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}'; }
for step in $steps; do
  png=$dir/$step.png
  if [ ! -s "$png" ]; then fail "$step.png is missing"; continue; fi
  [ "$(od -An -tx1 -N8 "$png" | tr -d ' ')" = "89504e470d0a1a0a" ] || { fail "$step.png is not a PNG"; continue; }
  read -r w h <<<"$(png_size "$png")"
  { [ "$w" -ge 640 ] && [ "$h" -ge 408 ]; } || fail "$step.png is $w x $h, smaller than the form"
done
cmp -s "$dir/01-start.png" "$dir/02-design-mode.png" && fail "design mode looks like the plain form"
cmp -s "$dir/02-design-mode.png" "$dir/11-select-all.png" && fail "select all shows no selection"
for pair in "13-align-right-before 13-align-right" "15-space-before 15-space" \
            "16-center-window 17-undo-align" \
            "22-distribute 23-older-layout" "23-older-layout 24-hide" \
            "26-z-order-before 26-z-order" "26-z-order 27-grid-points"; do
  set -- $pair
  cmp -s "$dir/$1.png" "$dir/$2.png" && fail "$2 looks like $1: the operation changed nothing"
done
# The palette and the two dialogs, each photographed alone.
for picture in palette align-dialog size-dialog; do
  [ -s "$dir/$picture.png" ] || fail "$picture.png is missing"
done
count=$(grep -c '\.png  ' "$dir/tour.txt" 2>/dev/null)
[ "${count:-0}" -eq 27 ] || fail "tour.txt has ${count:-0} step lines, not 27"
grep -q 'FAILED' "$dir/tour.txt" && fail "a required step failed: $(grep FAILED "$dir/tour.txt")"

"$fdemo" --help >"$out/help" 2>&1 || fail "fdemo --help did not exit 0"
grep -q -- '--tour DIR' "$out/help" || fail "fdemo --help does not explain --tour"
"$fdemo" --frobnicate >/dev/null 2>"$out/bad"
[ $? -eq 2 ] || fail "an unknown option does not exit 2"
grep -q "unknown option '--frobnicate'" "$out/bad" || fail "an unknown option is not named"
"$fdemo" --tour >/dev/null 2>&1
[ $? -eq 2 ] || fail "--tour without a folder does not exit 2"

[ $failed -eq 0 ] && echo "demo tour: ok"
exit $((failed > 0))

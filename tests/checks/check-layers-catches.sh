#!/usr/bin/env bash
# check-layers-catches.sh CHECKER: the layer check run on a small tree that
# breaks every rule once (tests/data/layers-bad) must fail and name each fault.
set -euo pipefail
checker=$1
here=${0%/*}
if out=$(python3 "$checker" "$here/../data/layers-bad"); then
  echo "check-layers passed a tree that breaks the layer map:"
  echo "$out"
  exit 1
fi
diff -u "$here/layers-bad.expected" <(echo "$out")
echo "check-layers names every fault of the broken tree"

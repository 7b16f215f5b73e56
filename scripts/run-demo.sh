#!/usr/bin/env bash
# run-demo.sh BUILD_DIR: runs the demo on a real display when there is one,
# otherwise its scripted tour on the headless backend.
set -euo pipefail
build=${1:-build/release}
demo="$build/apps/fdemo/fdemo"
if [ ! -x "$demo" ]; then
  echo "run-demo: the demo application is not part of this build yet ($demo)." >&2
  exit 1
fi
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$demo"
fi
tour_dir="$build/tour"
exec "$demo" --tour "$tour_dir"

#!/usr/bin/env bash
# run-demo.sh BUILD_DIR: runs the demo on a real display when there is one,
# otherwise its scripted tour on the headless backend. Either way the tour's
# pictures go to BUILD_DIR/fdemo-tour (fdemo falls back to the tour by itself
# when a display is named but does not answer).
set -euo pipefail
build=${1:-build/release}
demo="$build/apps/fdemo/fdemo"
if [ ! -x "$demo" ]; then
  echo "run-demo: the demo application is not part of this build yet ($demo)." >&2
  exit 1
fi
build=$(cd "$build" && pwd)
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  cd "$build"
  exec "$build/apps/fdemo/fdemo"
fi
exec "$demo" --tour "$build/fdemo-tour"

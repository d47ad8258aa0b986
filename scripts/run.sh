#!/usr/bin/env bash
# `make run`: the window when a display is present, otherwise a short headless demo.
set -euo pipefail
build_dir=${1:-build}
host="$build_dir/host/velunor"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$host"
fi
shot="$(cd "$build_dir" && pwd)/velunor-demo.png"
echo "run: no display found; running a 3-second headless demo instead (velunor --headless)"
"$host" --headless --seconds 3 --data "$build_dir/demo-data" --shot "$shot"
echo "run: the demo's last frame is in $shot"

#!/usr/bin/env bash
# `make run`: the window when a display is present, otherwise a short headless demo.
set -euo pipefail
build_dir=${1:-build}
host="$build_dir/host/velunor"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$host"
fi
echo "run: no display found; running a short headless demo instead"
exec "$host" --headless

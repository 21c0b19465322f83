#!/usr/bin/env bash
# Installs what the program needs, builds the program alone, and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh program
tools/build.sh lsc
program="${LSC_BUILD_DIR:-build}/ui/lsc"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display to show the program on (neither DISPLAY nor WAYLAND_DISPLAY is set); start it on a virtual one with: xvfb-run -a $program" >&2
    exit 1
fi
exec "$program"

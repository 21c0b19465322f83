#!/usr/bin/env bash
# Installs what the web edition needs, and builds it alone, without Qt, into
# build/web/ (or $LSC_BUILD_DIR/web): the folder that is opened from disk or
# copied to a web server. The program's build makes the same folder with
# -DLSC_WEB=ON, as tools/test.sh does.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${LSC_BUILD_DIR:-build}
tools/install-deps.sh web
mkdir -p "$build_dir"
site="$(cd "$build_dir" && pwd)/web"
emcmake cmake -S web -B "$build_dir/web-build" -G Ninja -DLSC_WEB_SITE="$site" >/dev/null
cmake --build "$build_dir/web-build" -j "$(nproc)"

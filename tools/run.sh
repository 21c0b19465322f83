#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
tools/build.sh
exec "${LSC_BUILD_DIR:-build}/tools/lsc-trace" --circuit div --g "x^3 + x + 1" --a "x^4 + x"

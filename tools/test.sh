#!/usr/bin/env bash
# Installs everything, builds everything, tests, benchmarks and the web
# edition included, and runs every test through CTest.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
tools/build.sh -DLSC_TESTS=ON -DLSC_SANITIZED=ON -DLSC_BENCHMARKS=ON -DLSC_WEB=ON
ctest --test-dir "${LSC_BUILD_DIR:-build}" --output-on-failure -j "$(nproc)"

#!/usr/bin/env bash
# Installs everything, builds everything, tests and benchmarks included, and
# runs every test through CTest.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
tools/build.sh -DLSC_TESTS=ON -DLSC_SANITIZED=ON -DLSC_BENCHMARKS=ON
ctest --test-dir "${LSC_BUILD_DIR:-build}" --output-on-failure -j "$(nproc)"

#!/usr/bin/env bash
# Configures build/ (or $LSC_BUILD_DIR) and builds it.
#
#   tools/build.sh [-DNAME=VALUE ...] [TARGET ...]
#
# The settings go to CMake and stay in the build folder for the next
# configure. Without a target, it builds all that the settings turn on.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${LSC_BUILD_DIR:-build}
settings=()
targets=()
for argument in "$@"; do
    case $argument in
        -D*) settings+=("$argument") ;;
        *) targets+=(--target "$argument") ;;
    esac
done
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${settings[@]}" >/dev/null
cmake --build "$build_dir" -j "$(nproc)" "${targets[@]}"

#!/usr/bin/env bash
# Installs the Debian packages that a part of the work needs, skipping those
# already installed. Works as root or through sudo.
#
#   tools/install-deps.sh [program] [package] [tests]
#
# program: building and running the program; package: making its Debian
# package with CPack; tests: building and running the tests and benchmarks,
# and checking the package. Without a part, all of them.
set -euo pipefail

program=(
    g++ cmake ninja-build
    qt6-base-dev qt6-svg-dev libgl-dev
    libpoppler-cpp-dev pkg-config              # the grader reads the records attached to reports
    qt6-tools-dev qt6-l10n-tools               # the English translation built
    qt6-translations-l10n                      # Qt's own dialogs in Russian
    fonts-liberation fonts-dejavu-core
)
package=(
    dpkg-dev file
)
tests=(
    libgtest-dev libbenchmark-dev
    xvfb xauth libxcb1-dev pkg-config          # programs started on X and watched there
    lintian appstream desktop-file-utils       # the package checked
    poppler-utils                              # the reports read back and drawn
    qpdf                                       # reports edited, encrypted and broken for the grader
    shared-mime-info                           # the task files' type checked
)

parts=("$@")
[ ${#parts[@]} -gt 0 ] || parts=(program package tests)
packages=()
for part in "${parts[@]}"; do
    case $part in
        program) packages+=("${program[@]}") ;;
        package) packages+=("${package[@]}") ;;
        tests) packages+=("${package[@]}" "${tests[@]}") ;;
        *) echo "Unknown part: $part (program, package or tests)" >&2; exit 2 ;;
    esac
done

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" \
        && [[ " ${missing[*]} " != *" $package "* ]]; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"

#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing the program
# need, skipping those already installed. Works as root or through sudo.
set -euo pipefail

packages=(
    g++ cmake ninja-build
    qt6-base-dev qt6-svg-dev libgl-dev
    libgtest-dev libbenchmark-dev
    xvfb xauth libxcb1-dev
    fonts-liberation fonts-dejavu-core
    dpkg-dev file                              # cpack -G DEB
    lintian appstream desktop-file-utils       # the package checked
    poppler-utils                              # the reports read back and drawn in the tests
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"

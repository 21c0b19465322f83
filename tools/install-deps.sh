#!/usr/bin/env bash
# Installs the Debian packages that a part of the work needs, skipping those
# already installed. Works as root or through sudo.
#
#   tools/install-deps.sh [program] [package] [tests] [web]
#
# program: building and running the program; package: making its Debian
# package with CPack; tests: building and running the tests and benchmarks,
# and checking the package; web: building the web edition and testing it
# in the browser, with the npm packages that web/package-lock.json pins,
# installed into web/node_modules. Without a part, all of them.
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
web=(
    cmake ninja-build
    emscripten                                 # the core compiled to WebAssembly
    fonts-liberation                           # the fonts the site carries
    chromium                                   # its tests in the browser
)
# Emscripten and the npm packages run on node; any node will do.
command -v node >/dev/null || web+=(nodejs)
command -v npm >/dev/null || web+=(npm)

parts=("$@")
[ ${#parts[@]} -gt 0 ] || parts=(program package tests web)
packages=()
npm_packages=false
for part in "${parts[@]}"; do
    case $part in
        program) packages+=("${program[@]}") ;;
        package) packages+=("${package[@]}") ;;
        tests) packages+=("${package[@]}" "${tests[@]}") ;;
        web) packages+=("${web[@]}"); npm_packages=true ;;
        *) echo "Unknown part: $part (program, package, tests or web)" >&2; exit 2 ;;
    esac
done

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" \
        && [[ " ${missing[*]} " != *" $package "* ]]; then
        missing+=("$package")
    fi
done
if [ ${#missing[@]} -gt 0 ]; then
    as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# npm ci installs exactly what the lock file pins, anew; once it has, its
# own record in node_modules is newer than the lock file.
web_folder="$(dirname "$0")/../web"
if $npm_packages && ! [ "$web_folder/node_modules/.package-lock.json" -nt "$web_folder/package-lock.json" ]; then
    echo "Installing the npm packages of web/package-lock.json"
    npm ci --prefix "$web_folder" --ignore-scripts --no-audit --no-fund --loglevel=error
fi

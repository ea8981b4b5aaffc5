#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up, builds and runs Rivulon2 on Debian 12.
#   ./build.sh run    installs what is missing, builds, and opens the window
#   ./build.sh test   installs what is missing, builds, and runs every test
set -euo pipefail
cd "$(dirname "$0")"

# qt6-translations-l10n: Qt's own texts (a field's menu, the dialogs' buttons) in the user's language.
# qt6-tools-dev and qt6-l10n-tools: our own translations, kept as .ts files and compiled by the build.
# libboost-dev: Boost.Random's Mersenne Twister, which jumps far ahead in a stream.
packages=(cmake g++ make qt6-base-dev qt6-svg-dev qt6-tools-dev qt6-l10n-tools libgl-dev libboost-dev fonts-dejavu-core
          fonts-dejavu-extra qt6-translations-l10n)
# auto-multiple-choice (with the LaTeX it needs) and Qt's SQLite driver: the AMC export's suite
# compiles, reads and marks a project with the real AMC and reads its databases. The fonts: the
# desktops' faces the window is tried with (the suites themselves draw with DejaVu alone).
# fonts-urw-base35: faces with CFF outlines, which the sheet's PDF is tried with. libc-l10n: the
# system's error texts in French, which the sheet's messages quote.
test_packages=(xvfb xauth xdotool poppler-utils desktop-file-utils appstream libbenchmark-dev clang libclang-rt-14-dev
               dbus-x11 groff-base chromium dbus at-spi2-core python3 python3-pyatspi auto-multiple-choice libqt6sql6-sqlite
               fonts-noto-core fonts-noto-mono fonts-liberation2 fonts-cantarell fonts-urw-base35 libc-l10n)

install_missing() {
    local missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# RIVULON2_WERROR=1 (as CI sets it) turns compiler warnings into errors.
#   build [TARGET...]   what is named (and what it needs), else everything
build() {
    if [ -n "${RIVULON2_WERROR:-}" ]; then
        cmake --preset dev -DRIVULON2_WERROR=ON >/dev/null
    elif [ ! -f build/dev/CMakeCache.txt ]; then
        cmake --preset dev >/dev/null
    fi
    local targets=()
    [ $# -eq 0 ] || targets=(--target "$@")
    cmake --build --preset dev -j "$(nproc)" "${targets[@]}"
}

case "${1:-}" in
run)
    # Before anything is installed or built: the window needs a desktop session.
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
        echo "Aucun affichage : lancez cette commande depuis une session de bureau (DISPLAY et WAYLAND_DISPLAY ne sont pas définis)." >&2
        exit 1
    fi
    install_missing "${packages[@]}"
    # The window and its pictures, not the tests and benchmarks.
    build rivulon2
    cd build/dev/data
    exec ../ui/rivulon2
    ;;
test)
    install_missing "${packages[@]}" "${test_packages[@]}"
    build
    ctest --preset dev -j "$(nproc)"
    ;;
*)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac

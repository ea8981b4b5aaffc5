#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program started as a process: its command line (--help and --version without a display,
# wrong lines refused), no display or a display that does not answer (a message and status 1,
# not Qt's abort), and a window under Xvfb that writes nothing under $HOME or in its folder and
# starts no session bus of its own where none runs, but uses one where it runs.
#   tst_startup.sh PROGRAM PICTURE_FOLDER
set -uo pipefail
program=$(realpath "$1")
pictures=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# run NAME EXPECTED_STATUS STDOUT_PATTERN STDERR_PATTERN -- COMMAND...: one process, its status
# and both outputs (Perl regular expressions over the whole text, \z its end; empty: nothing
# written).
run() {
    local name=$1 status=$2 out=$3 err=$4
    shift 5
    "$@" >"$work/out" 2>"$work/err"
    local got=$?
    [ "$got" -eq "$status" ] || fail "$name: status $got, not $status ($(head -c 300 "$work/err"))"
    if [ -z "$out" ]; then
        [ ! -s "$work/out" ] || fail "$name: wrote on standard output: $(head -c 300 "$work/out")"
    else
        grep -Pzq -- "$out" "$work/out" || fail "$name: standard output does not match $out: $(head -c 300 "$work/out")"
    fi
    if [ -z "$err" ]; then
        [ ! -s "$work/err" ] || fail "$name: wrote on standard error: $(head -c 300 "$work/err")"
    else
        grep -Pzq -- "$err" "$work/err" || fail "$name: standard error does not match $err: $(head -c 300 "$work/err")"
    fi
}

nodisplay=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
# The no-break space that French puts before ":" and inside « ».
nb=$(printf '\302\240')
run "--help" 0 "(?s)^Utilisation${nb}: rivulon2 .*--help.*--version.*Code de sortie${nb}:" '' -- "${nodisplay[@]}" "$program" --help
run "-h" 0 "^Utilisation${nb}: rivulon2 " '' -- "${nodisplay[@]}" "$program" -h
run "--version" 0 '^rivulon2 [0-9]+\.[0-9]+(\.[0-9]+)?\n(?s).*GNU GPL version 3 ou toute version ultérieure.*aucune garantie' '' -- \
    "${nodisplay[@]}" "$program" --version
run "unknown option" 2 '' "^rivulon2${nb}: option inconnue «${nb}--colour${nb}»\nEssayez «${nb}rivulon2 --help${nb}»\\.\n\\z" -- \
    "${nodisplay[@]}" "$program" --colour
run "unknown short option" 2 '' "^rivulon2${nb}: option inconnue «${nb}-x${nb}»" -- "${nodisplay[@]}" "$program" -x
run "stray argument" 2 '' "^rivulon2${nb}: argument inattendu «${nb}fiche\\.txt${nb}»" -- "${nodisplay[@]}" "$program" fiche.txt
run "value to a flag" 2 '' "^rivulon2${nb}: --help et --version ne prennent pas de valeur" -- \
    "${nodisplay[@]}" "$program" --version=2
run "no display" 1 '' "^rivulon2${nb}: aucun affichage${nb}: .*DISPLAY.*\n\\z" -- "${nodisplay[@]}" "$program"
run "a display that does not answer" 1 '' "^rivulon2${nb}: impossible d’ouvrir l’affichage «${nb}:199${nb}».*\n\\z" -- \
    env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY DISPLAY=:199 "$program"
run "an unknown platform" 1 '' \
    "^rivulon2${nb}: la plateforme graphique «${nb}bogus${nb}» demandée par QT_QPA_PLATFORM n’existe pas .*offscreen.*\n\\z" -- \
    env QT_QPA_PLATFORM=bogus "$program"

# The window under Xvfb, in a folder of its own with a home of its own. The processes it starts
# carry the marker in their environment, which tells them from anyone else's.
if command -v xvfb-run >/dev/null && command -v xdotool >/dev/null; then
    cp -r "$pictures" "$work/folder"
    mkdir "$work/home" "$work/runtime"
    chmod 700 "$work/runtime"
    snapshot() { (cd "$1" && find . -printf '%p %m %s\n' | sort && find . -type f -exec sha256sum {} + | sort); }
    snapshot "$work/folder" >"$work/before"
    marker=RIVULON2_STARTUP_$$

    # session: how the session bus is reached (none, address, runtime folder), then what the
    # window's bus connections must be: "none" or "connected".
    cat >"$work/session.sh" <<'EOF'
set -u
program=$1 work=$2 marker=$3 bus=$4
env=(env -u QT_QPA_PLATFORM -u DBUS_SESSION_BUS_ADDRESS -u XDG_RUNTIME_DIR HOME="$work/home" "$marker=1")
daemon=
case $bus in
address | runtime)
    listen=unix:tmpdir=$work
    [ "$bus" = runtime ] && listen=unix:path=$work/runtime/bus
    { read -r address; read -r daemon; } < <(dbus-daemon --session --fork --address="$listen" --print-address=1 --print-pid=1)
    if [ "$bus" = address ]; then env+=(DBUS_SESSION_BUS_ADDRESS="$address"); else env+=(XDG_RUNTIME_DIR="$work/runtime"); fi
    ;;
esac
cd "$work/folder" || exit 1
"${env[@]}" "$program" >"$work/window.log" 2>&1 &
pid=$!
for _ in $(seq 150); do
    xdotool search --name "^Dynamique des fluides$" >/dev/null 2>&1 && break
    sleep 0.1
done
sleep 1
status=0
xdotool search --name "^Dynamique des fluides$" >/dev/null 2>&1 || { echo "the window did not open: $(cat "$work/window.log")"; status=1; }
if [ -n "$daemon" ]; then
    # Among the connections to the bus, one is the window's.
    connected=0
    for name in $(dbus-send --bus="${address:-unix:path=$work/runtime/bus}" --print-reply --dest=org.freedesktop.DBus \
                      /org/freedesktop/DBus org.freedesktop.DBus.ListNames | grep -o '":[0-9.]*"' | tr -d '"'); do
        owner=$(dbus-send --bus="${address:-unix:path=$work/runtime/bus}" --print-reply --dest=org.freedesktop.DBus \
                    /org/freedesktop/DBus org.freedesktop.DBus.GetConnectionUnixProcessID string:"$name" 2>/dev/null |
                    sed -n 's/.*uint32 //p')
        [ "$owner" = "$pid" ] && connected=1
    done
    [ "$connected" = 1 ] || { echo "the window did not connect to the session bus ($bus)"; status=1; }
fi
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
[ -n "$daemon" ] && kill "$daemon" 2>/dev/null
exit $status
EOF
    for bus in none address runtime; do
        if [ "$bus" != none ] && ! command -v dbus-daemon >/dev/null; then
            echo "SKIP: window with a session bus ($bus): no dbus-daemon"
            continue
        fi
        # -noreset: the server otherwise resets whenever its last client leaves, and session.sh's
        # xdotool polls connect and leave ten times a second; a window connecting during a reset
        # is refused ("could not connect to display"), which failed the check about once in twenty.
        xvfb-run -a -s "-screen 0 1600x900x24 -noreset" bash "$work/session.sh" "$program" "$work" "$marker" "$bus" ||
            fail "window, session bus: $bus"
        sleep 0.5
        # Whatever the window started (an autolaunched bus) must be gone with it.
        for environ in /proc/[0-9]*/environ; do
            if tr '\0' '\n' 2>/dev/null <"$environ" | grep -qx "$marker=1"; then
                left=${environ#/proc/}
                left=${left%/environ}
                fail "window, session bus $bus: process left behind: $(tr '\0' ' ' <"/proc/$left/cmdline")"
                kill "$left" 2>/dev/null
            fi
        done
        home=$(cd "$work/home" && find . -mindepth 1)
        [ -z "$home" ] || fail "window, session bus $bus: wrote in \$HOME: $home"
        rm -rf "${work:?}/home/"* "$work/home/".[!.]* 2>/dev/null
        snapshot "$work/folder" >"$work/after"
        cmp -s "$work/before" "$work/after" || fail "window, session bus $bus: its folder changed: $(diff "$work/before" "$work/after")"
    done
else
    echo "SKIP: window under Xvfb: xvfb-run or xdotool missing"
fi

[ "$failures" -eq 0 ] || exit 1
echo "start-up checks passed"

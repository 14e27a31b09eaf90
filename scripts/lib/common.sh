# Shared by the scripts in scripts/: installs what is missing, prepares the project's own Wine
# prefix, starts the display, wineserver and sound server the programs need, builds both
# configurations, and stops at exit whatever it started.

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
# Both can be moved (KORVEL_BUILD_DIR, KORVEL_WINEPREFIX) so that two checkouts or two people
# on one machine do not share a build tree or a Wine server.
BUILD_BASE=${KORVEL_BUILD_DIR:-$ROOT/build}
BUILD_WINDOWS=$BUILD_BASE/windows
BUILD_NATIVE=$BUILD_BASE/native
BUILD_CLANG_WINDOWS=$BUILD_BASE/clang-windows
STATE_DIR=$BUILD_BASE/state

export WINEPREFIX=${KORVEL_WINEPREFIX:-$ROOT/.wine}
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="

PACKAGES=(
    cmake ninja-build g++ clang lld libclang-rt-14-dev zlib1g-dev googletest
    g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev libz-mingw-w64-dev libstb-dev nsis
    wine wine64 xvfb xauth x11-utils pulseaudio pulseaudio-utils xdotool imagemagick
)

say() { printf '== %s\n' "$*"; }

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

ensure_packages() {
    local missing=() package
    for package in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
            || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    say "installing ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

STARTED_XVFB_PID=
STARTED_WINESERVER=
STARTED_PULSEAUDIO=

stop_services() {
    if [ -n "$STARTED_WINESERVER" ]; then
        wineserver -k 2>/dev/null
        wineserver -w 2>/dev/null
        STARTED_WINESERVER=
    fi
    if [ -n "$STARTED_PULSEAUDIO" ]; then
        pulseaudio --kill 2>/dev/null
        STARTED_PULSEAUDIO=
    fi
    if [ -n "$STARTED_XVFB_PID" ]; then
        kill "$STARTED_XVFB_PID" 2>/dev/null
        wait "$STARTED_XVFB_PID" 2>/dev/null
        STARTED_XVFB_PID=
    fi
}

start_display() {
    [ -n "${DISPLAY:-}" ] && return 0
    mkdir -p "$STATE_DIR"
    local number_file=$STATE_DIR/xvfb-display
    : >"$number_file"
    Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset 3>"$number_file" >/dev/null 2>&1 &
    STARTED_XVFB_PID=$!
    local tries=0
    while [ ! -s "$number_file" ]; do
        tries=$((tries + 1))
        if [ $tries -gt 100 ] || ! kill -0 "$STARTED_XVFB_PID" 2>/dev/null; then
            echo "Xvfb did not start" >&2
            return 1
        fi
        sleep 0.1
    done
    export DISPLAY=":$(tr -d '[:space:]' <"$number_file")"
    # A strip along the bottom kept free as a taskbar keeps it, so that the work area is not
    # the whole screen and windows maximised to it show that they are. Wine reads it when its
    # desktop starts; -noreset keeps it there while no program is connected.
    xprop -root -f _NET_WORKAREA 32c -set _NET_WORKAREA "0, 0, 1920, 1040"
    say "started Xvfb on $DISPLAY"
}

start_sound() {
    # A sound server of this build's own: runs of other checkouts on the machine stop theirs
    # when they end, and a shared one would vanish under our tests.
    mkdir -p "$STATE_DIR/pulse"
    export PULSE_RUNTIME_PATH=${PULSE_RUNTIME_PATH:-$STATE_DIR/pulse}
    pactl info >/dev/null 2>&1 && return 0
    # Wine needs a default playback endpoint; a null sink gives one without any hardware.
    pulseaudio --daemonize=yes --exit-idle-time=-1 --system=false -n \
        --load="module-null-sink sink_name=test" --load="module-native-protocol-unix" >/dev/null 2>&1
    local tries=0
    until pactl info >/dev/null 2>&1; do
        tries=$((tries + 1))
        if [ $tries -gt 50 ]; then
            echo "PulseAudio did not start" >&2
            return 1
        fi
        sleep 0.1
    done
    STARTED_PULSEAUDIO=1
    say "started PulseAudio with a null sink"
}

start_wine() {
    mkdir -p "$WINEPREFIX"
    # A persistent server makes each test executable start in well under a second. It returns
    # once the server is listening, so the first program below cannot start a short-lived one
    # of its own first; it fails harmlessly when one already runs for the prefix.
    wineserver -p
    STARTED_WINESERVER=1
    [ -f "$WINEPREFIX/system.reg" ] || say "creating the Wine prefix $WINEPREFIX"
    # The first program of a session makes Wine boot the prefix (creating it if needed) and
    # start its background services, which take that program's output: going nowhere here,
    # where started later by a test they would inherit its output pipe and ctest would wait
    # forever. Plain wineboot, not -i: Wine has already run the init for it, and a second one
    # starts a second service manager. The two then share the service pipe, so a service one
    # starts reports to the other, RpcSs never comes up, and every COM call that needs it
    # (the desktop's explorer among them) waits ten seconds for it in vain.
    wineboot >/dev/null 2>&1 || { echo "wineboot failed" >&2; return 1; }
    # With no window manager on our own Xvfb, Wine waits two seconds for one at every hide
    # or destroy of a managed window; unmanaged windows skip that. A real desktop keeps its WM.
    local x11='HKCU\Software\Wine\X11 Driver'
    if [ -n "$STARTED_XVFB_PID" ]; then
        wine reg add "$x11" /v Managed /d N /f >/dev/null 2>&1
    else
        wine reg delete "$x11" /v Managed /f >/dev/null 2>&1
    fi
    hold_desktop
}

# The desktop window belongs to an explorer.exe that Wine starts for the first program that
# needs it and closes a second after the last program has left the desktop. Between two test
# programs that happened every time, so each window or COM test started its own explorer, which
# kept ctest's output pipe open for that second after the test had ended. A command prompt
# waiting on a pipe nobody writes to stays on the desktop for the whole session, and the desktop
# window is made here, once, by a program whose output goes nowhere.
hold_desktop() {
    mkdir -p "$STATE_DIR"
    local fifo=$STATE_DIR/desktop-holder ready=$STATE_DIR/desktop-held
    rm -f "$fifo" "$ready"
    mkfifo "$fifo" || return 1
    # Opened for reading and writing, the prompt's input never ends; wineserver -k ends it.
    (cd "$STATE_DIR" && exec wine cmd.exe) <>"$fifo" >/dev/null 2>&1 &
    local holder=$! to_holder
    # Ours stays open until the prompt has read its line, so the line waits in the pipe.
    exec {to_holder}<>"$fifo"
    # The prompt runs its first command only once it is on the desktop.
    printf 'echo held>desktop-held\r\n' >&"$to_holder"
    local tries=0
    until [ -e "$ready" ]; do
        tries=$((tries + 1))
        if [ $tries -gt 300 ] || ! kill -0 "$holder" 2>/dev/null; then
            exec {to_holder}>&-
            echo "the desktop holder did not start" >&2
            return 1
        fi
        sleep 0.1
    done
    exec {to_holder}>&-
    rm -f "$fifo" "$ready"
    # Asking for the desktop window starts its explorer, if the boot's has already gone, and
    # waits until it is ready.
    wine rundll32.exe user32.dll,GetDesktopWindow >/dev/null 2>&1
}

start_services() {
    trap stop_services EXIT
    start_display && start_sound && start_wine
}

# configure_and_build <build dir> [cmake options...]; builds only $BUILD_TARGETS when set.
configure_and_build() {
    local dir=$1
    shift
    if [ ! -f "$dir/build.ninja" ]; then
        cmake -S "$ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null || return 1
    fi
    # shellcheck disable=SC2086
    cmake --build "$dir" -j "$(nproc)" ${BUILD_TARGETS:+--target $BUILD_TARGETS}
}

build_windows() {
    say "building the Windows configuration"
    configure_and_build "$BUILD_WINDOWS" -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-w64-x86_64.cmake"
}

# The product alone (no tests, tools or benchmarks) with clang on the MinGW-w64 headers and
# libraries, failing on any warning; skipped where clang or lld is missing.
build_clang_windows() {
    if ! command -v clang++ >/dev/null || ! command -v ld.lld >/dev/null; then
        say "no clang or lld: the product is not checked with clang"
        return 0
    fi
    say "building the product with clang for Windows (warnings fail)"
    BUILD_TARGETS=korvel_product configure_and_build "$BUILD_CLANG_WINDOWS" \
        -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/clang-mingw-w64-x86_64.cmake" -DKORVEL_WARNINGS_AS_ERRORS=ON
}

build_native() {
    say "building the native configuration (ASan, UBSan)"
    configure_and_build "$BUILD_NATIVE" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
}

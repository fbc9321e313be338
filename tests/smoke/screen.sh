# Sourced by the smoke tests. Starts nothing: it gives a home of the test's own, and ways to drive a window by its
# pixels. Every wait has an end, and says what it waited for.
set -euo pipefail

home=$(mktemp -d)
# What the machines that run the tests have: no key ring, no location service and no sound server. A session bus
# launched for the client would outlive it, and write in the folder while that is removed.
export XDG_CONFIG_HOME=$home XDG_DATA_HOME=$home XDG_RUNTIME_DIR=$home QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1 LC_ALL=C.UTF-8
export DBUS_SESSION_BUS_ADDRESS=disabled: DBUS_SYSTEM_BUS_ADDRESS=unix:path=$home/no-system-bus
export PULSE_SERVER=unix:$home/no-sound-server
store=$home/marivend/mvdGame2.json
mkdir "$home/marivend"

fail() {
    echo "$*" >&2
    exit 1
}

# The visible window of the process, once it shows.
window_of() { timeout 60 xdotool search --sync --onlyvisible --pid "$1" | tail -1; }

click() { timeout 10 xdotool mousemove --window "$window" "$1" "$2" click 1; }

# Whether the pixel at X Y meets a condition on its channels r, g and b, each from 0 to 1.
pixel() { [[ $(timeout 10 import -window "$window" -crop "1x1+$1+$2" -format "%[fx:$3]" info:) == 1 ]]; }

# Waits for the command to succeed, for so many seconds at most.
wait_for() {
    local what=$1 deadline=$((SECONDS + $2))
    shift 2
    until "$@"; do
        ((SECONDS < deadline)) || fail "never saw $what"
        sleep 0.2
    done
    echo "saw $what"
}

# Gives the client a system bus of its own, on which the given program owns the location service's name and never
# answers. The bus and the service end with the shell.
silent_location_service() {
    local address
    dbus-daemon --nofork --print-address --config-file="$(dirname "${BASH_SOURCE[0]}")/../support/silent-bus.conf" \
        --address="unix:path=$home/system-bus" >"$home/bus-address" 2>/dev/null &
    service_pids+=($!)
    wait_for "the system bus" 10 grep -qs . "$home/bus-address"
    export DBUS_SYSTEM_BUS_ADDRESS=$(head -1 "$home/bus-address")
    "$1" org.freedesktop.GeoClue2 >"$home/location-service" &
    service_pids+=($!)
    wait_for "the silent location service" 10 grep -q '^ready$' "$home/location-service"
}
service_pids=()

# Whether a form has warned, from the client's error output.
forms_warned() { grep 'qrc:' "$1"; }

# The colours of the screens, and the places on them at 640 x 960.
ivory='r > 0.85 && g > 0.8'
lacquer='r > 0.5 && g < 0.3'
dark='r < 0.2 && g < 0.3'
coin_of_ten_is_raised() { pixel 232 742 'r > 0.5'; }
fish_has_a_stake() { pixel 346 664 "$dark" && pixel 560 664 "$ivory"; }
# True once the fish shows a stake; until then each call bets 10 on it, and is false.
stake_on_fish() {
    fish_has_a_stake && return
    coin_of_ten_is_raised || click 232 800
    click 300 590
    false
}

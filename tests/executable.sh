#!/usr/bin/env bash
# The real executable: it refuses bad input in one line and changes nothing, and a signal quits it in order.
set -u
game=$1
# Closing the window unloads Mesa's driver, whose leaks then bear no name that could be suppressed. The play scripts look
# for leaks in the same game.
export ASAN_OPTIONS=detect_leaks=0
folder=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$folder"' EXIT
cd "$folder" || exit 1

fail() { echo "FAILED: $*"; exit 1; }

refuses() {
    local reason=$1 before said
    shift
    before=$(ls)
    said=$("$@" 2>&1) && fail "started: $*"
    [[ $said == *"$reason"* && $said != *$'\n'* ]] || fail "$* said: $said"
    [[ $(ls) == "$before" ]] || fail "$* changed something"
}

touch file
refuses "unknown flag" "$game" --fast
refuses "cannot write" "$game" --data-dir file/device --services-dir services
refuses "cannot write" "$game" --data-dir device --services-dir file
refuses "no display" env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER SDL_KMSDRM_DEVICE_INDEX=99 \
    "$game" --data-dir device --services-dir services

for signal in INT TERM; do
    rm -rf device
    "$game" --data-dir device --services-dir services --size 180x320 &
    until grep -qs "Attempting to fetch cloud save" device/harbourdale.log; do
        kill -0 $! || fail "the game ended by itself"
        sleep 0.2
    done
    refuses "in use" "$game" --data-dir device --services-dir other-services

    kill -$signal $!
    wait $! || fail "SIG$signal ended it with status $?"
    [[ -s device/GameSaves/ActiveSave.json ]] || fail "SIG$signal did not save"
    ! grep -E '\[(error|exception)\]' device/harbourdale.log || fail "errors in the log"
done

#!/usr/bin/env bash
# The real executable: it refuses bad input in one line and changes nothing, and a signal quits it in order.
set -u
game=$1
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
    # As a phone's icon does, a second start brings the running game to the front, and ends.
    said=$("$game" --data-dir device --services-dir other-services 2>&1) || fail "a second start ended with $?: $said"
    [[ $said == *"in front again"* && $said != *$'\n'* && ! -e other-services ]] || fail "a second start said: $said"
    grep -q "Another start brings the game to the front" device/harbourdale.log || fail "the game was not called"

    kill -$signal $!
    wait $! || fail "SIG$signal ended it with status $?"
    [[ -s device/GameSaves/ActiveSave.json ]] || fail "SIG$signal did not save"
    ! grep -E '\[(error|exception)\]' device/harbourdale.log || fail "errors in the log"
done

# Two starts at one moment on a new folder: only the folder's lock tells which of them plays. The other brings that one
# to the front and ends with 0, and never says that the folder is in use.
rm -rf device services
"$game" --data-dir device --services-dir services --size 180x320 >first.txt 2>&1 &
first=$!
"$game" --data-dir device --services-dir services --size 180x320 >second.txt 2>&1 &
second=$!
for waited in $(seq 300); do
    kill -0 $first 2>/dev/null && kill -0 $second 2>/dev/null || break
    sleep 0.2
done
if kill -0 $first 2>/dev/null; then
    playing=$first ended=$second said=second.txt
else
    playing=$second ended=$first said=first.txt
fi
kill -0 $ended 2>/dev/null && fail "neither start ended within 60 s"
wait $ended || fail "one of two starts at one moment ended with $?: $(<$said)"
[[ $(<$said) == *"in front again"* ]] || fail "one of two starts at one moment said: $(<$said)"
kill -0 $playing 2>/dev/null || fail "neither of two starts at one moment plays"
kill -TERM $playing
wait $playing || fail "the start that plays ended with $? after SIGTERM"
rm -f first.txt second.txt

# Waits for the game to end by itself, 10 s at most.
ends_within_10s() {
    local waited
    for waited in $(seq 50); do
        kill -0 "$1" 2>/dev/null || return 0
        sleep 0.2
    done
    return 1
}

# A pipe in the place of one of the phone's files, or of the services' description of the world, holds up neither the
# start nor the quit: the game opens no file that could make it wait.
for name in device/GameSaves/ActiveSave.json device/GameSaves/ActiveSave.json.tmp device/preferences.json \
    device/last-user.json device/device-id device/remote-config.json device/notifications.json \
    services/conditions.json; do
    rm -rf device services
    mkdir -p device/GameSaves services
    mkfifo "$name"
    "$game" --data-dir device --services-dir services --size 180x320 &
    for waited in $(seq 600); do
        grep -qs "Attempting to fetch cloud save" device/harbourdale.log && break
        kill -0 $! || fail "the game ended by itself with $name a pipe"
        sleep 0.2
    done
    grep -qs "Attempting to fetch cloud save" device/harbourdale.log || { kill -9 $!; fail "no city with $name a pipe"; }
    kill -TERM $!
    ends_within_10s $! || { kill -9 $!; fail "SIGTERM did not end the game within 10 s with $name a pipe"; }
    wait $! || fail "SIGTERM ended it with status $? with $name a pipe"
    [[ -s device/GameSaves/ActiveSave.json ]] || fail "nothing was saved with $name a pipe"
done

# A save that the disk refuses to give is not damage: the game stops with one line, and touches nothing. Root reads past
# permissions, so it plays as a root that has given that right up.
as_player=()
((EUID != 0)) || as_player=(setpriv --bounding-set -dac_override,-dac_read_search)
if ((EUID != 0)) || "${as_player[@]}" true; then
    rm -rf device services
    mkdir -p device/GameSaves
    echo '{"model":{"version":"1.20.10"}}' >device/GameSaves/ActiveSave.json
    chmod 000 device/GameSaves/ActiveSave.json
    before=$(ls -R device)
    said=$("${as_player[@]}" "$game" --data-dir device --services-dir services --size 180x320 2>&1) &&
        fail "it played an unreadable save"
    [[ $said == *$'\n'"harbourdale: The save cannot be read"* ]] || fail "an unreadable save said: $said"
    [[ $(ls device/GameSaves) == ActiveSave.json ]] || fail "an unreadable save was moved: $(ls device/GameSaves)"
    chmod 600 device/GameSaves/ActiveSave.json
    [[ $(cat device/GameSaves/ActiveSave.json) == '{"model":{"version":"1.20.10"}}' ]] || fail "an unreadable save changed"
fi

#!/usr/bin/env bash
# The game in a real window under Xvfb, drawn by Mesa's software rasterizer, on a save in which every city is fully
# built, opened in the last one. Measures the frames a second, the CPU per frame of the rasterizer (the whole process
# less its main thread) and of the main thread, and the peak resident memory, with the load average beside each.
# Several builds take turns, run after run, so that they are measured in one sitting, and each run ends with a
# screenshot taken at the same moment after the city opened.
#
#   bench/window.sh [OPTIONS] [LABEL=GAME | LABEL=@COMMIT]...
#
# GAME is a harbourdale executable; @COMMIT is built in a worktree of its own under build/window. Without any,
# now=build/release/harbourdale. Options:
#   --threads "4 15"   LP_NUM_THREADS, the rasterizer's threads, each in turn (default 4)
#   --runs N           runs of each build and thread count (default 3)
#   --settle S         seconds from the open city to the start of the measurement (default 15)
#   --seconds S        seconds measured (default 20)
#   --pin CPUS         run the game under `taskset -c CPUS`
#   --size WxH         the window (default 540x960)
#   --zoom near|far    turns the wheel at the middle of the window as the city opens, as far as the camera goes
#                      (default: the zoom that the city opens at)
#   --shots DIR        where the screenshots go (default build/window/shots)
#
# Output, one line per run and then one line per figure:
#   run 1 now threads=4 fps=40.1 raster_cpu_ms=89.0 main_cpu_ms=13.2 vmhwm_kb=195123 load=12.40
#   now threads=4 fps 40.1 (median of 3, load 10.20 to 14.00)
# `load` is the one-minute load average as `uptime` gives it, at the end of the measurement.
set -euo pipefail
root=$(cd "$(dirname "$(readlink -f "$0")")/.." && pwd)
source "$root/tools/packages.sh"
install_missing "${window_packages[@]}"

threads=4 runs=3 settle=15 seconds=20 pin="" size=540x960 zoom="" shots="$root/build/window/shots"
builds=()
while [ $# -gt 0 ]; do
    case $1 in
    --threads) threads=$2; shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    --settle) settle=$2; shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    --pin) pin=$2; shift 2 ;;
    --size) size=$2; shift 2 ;;
    --zoom) zoom=$2; shift 2; [[ $zoom =~ ^(near|far)$ ]] || { echo "window.sh: --zoom is near or far" >&2; exit 2; } ;;
    --shots) shots=$2; shift 2 ;;
    -h | --help) sed -n '2,/^set /{/^set /d;s/^# \{0,1\}//;p}' "$0"; exit 0 ;;
    *=*) builds+=("$1"); shift ;;
    *) echo "window.sh: unknown argument '$1'; see --help" >&2; exit 2 ;;
    esac
done
[ ${#builds[@]} -gt 0 ] || builds=("now=$root/build/release/harbourdale")

# An @COMMIT is checked out and built with the release preset, apart from this tree.
labels=() games=()
for build in "${builds[@]}"; do
    label=${build%%=*} game=${build#*=}
    if [[ $game == @* ]]; then
        commit=$(git -C "$root" rev-parse --verify "${game#@}^{commit}")
        tree="$root/build/window/${commit:0:12}"
        [ -d "$tree" ] || git -C "$root" worktree add --detach "$tree" "$commit" >&2
        (cd "$tree" && { [ -f build/release/build.ninja ] || cmake --preset release; } &&
            cmake --build --preset release -j3 --target harbourdale harbourdale-play) >&2
        game="$tree/build/release/harbourdale"
    fi
    [ -x "$game" ] || { echo "window.sh: $game is not an executable" >&2; exit 2; }
    labels+=("$label") games+=("$(readlink -f "$game")")
done

work=$(mktemp -d)
pids=()
cleanup() {
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

cc -O2 -shared -fPIC -o "$work/swap_counter.so" "$root/bench/swap_counter.c" -ldl

# The save, made afresh for each run by the play tool beside the first game, so that the game finds it just written.
play="$(dirname "${games[0]}")/harbourdale-play"
make_save() {
    local stamp
    stamp=$(date -u +%Y-%m-%dT%H:%M:%S)
    rm -rf "$1"
    "$play" --folder "$1" --set minute="${stamp%:*}" --set second="$((10#${stamp##*:}))" \
        "$root/bench/grown_cities.play" >/dev/null
}

display=""
for number in $(seq 90 140); do
    [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ] || { display=:$number; break; }
done
[ -n "$display" ] || { echo "window.sh: no free X display" >&2; exit 1; }
Xvfb "$display" -screen 0 1080x1920x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
DISPLAY=$display openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
sleep 1
mkdir -p "$shots"

ticks=$(getconf CLK_TCK)
cpu_ticks() { awk '{print $14 + $15}' "$1"; }
load() { cut -d' ' -f1 /proc/loadavg; }

# The wheel pinches: button 4 brings the camera nearer, 5 takes it farther. Each notch moves the zoom by a part of its
# range, so that enough of them reach its end from anywhere.
turn_wheel() {
    local window button
    case $zoom in
    "") return ;;
    near) button=4 ;;
    far) button=5 ;;
    esac
    window=$(DISPLAY=$display xdotool search --sync --pid "$1" --name '^Harbourdale$' | head -1)
    DISPLAY=$display xdotool mousemove --window "$window" "$((${size%x*} / 2))" "$((${size#*x} / 2))" \
        click --repeat 60 --delay 50 $button
}

# One run: prints "fps raster_cpu_ms main_cpu_ms vmhwm_kb load".
measure() {
    local game=$1 count=$2 shot=$3 folder="$work/run"
    make_save "$folder"
    : >"$work/frames"
    local taskset=()
    [ -z "$pin" ] || taskset=(taskset -c "$pin")
    DISPLAY=$display LP_NUM_THREADS=$count LIBGL_ALWAYS_SOFTWARE=1 GALLIUM_DRIVER=llvmpipe ALSOFT_DRIVERS=null \
        SWAP_COUNT_FILE="$work/frames" LD_PRELOAD="$work/swap_counter.so" \
        "${taskset[@]}" "$game" --data-dir "$folder/device" --services-dir "$folder/services" --size "$size" \
        >"$work/game.log" 2>&1 &
    local pid=$!
    pids+=($pid)
    for _ in $(seq 600); do
        grep -q 'The city is open' "$folder/device/harbourdale.log" 2>/dev/null && break
        kill -0 $pid 2>/dev/null || { cat "$work/game.log" >&2; echo "window.sh: the game ended" >&2; exit 1; }
        sleep 0.1
    done
    turn_wheel $pid
    sleep "$settle"

    local frames0 process0 main0 start frames1 process1 main1 end
    frames0=$(od -An -t u8 "$work/frames") process0=$(cpu_ticks /proc/$pid/stat) main0=$(cpu_ticks /proc/$pid/task/$pid/stat)
    start=$(date +%s.%N)
    sleep "$seconds"
    frames1=$(od -An -t u8 "$work/frames") process1=$(cpu_ticks /proc/$pid/stat) main1=$(cpu_ticks /proc/$pid/task/$pid/stat)
    end=$(date +%s.%N)
    local window
    window=$(DISPLAY=$display xdotool search --pid $pid --name '^Harbourdale$' | head -1)
    DISPLAY=$display import -window "$window" "$shot"
    local peak
    peak=$(awk '/^VmHWM/{print $2}' /proc/$pid/status)
    local now
    now=$(load)
    kill -TERM $pid
    wait $pid || true
    awk -v f="$((frames1 - frames0))" -v p="$((process1 - process0))" -v m="$((main1 - main0))" -v s="$start" \
        -v e="$end" -v t="$ticks" -v peak="$peak" -v load="$now" 'BEGIN {
            printf "%.1f %.1f %.1f %d %s\n", f / (e - s), (p - m) * 1000 / t / f, m * 1000 / t / f, peak, load }'
}

[ -z "$pin" ] || echo "pinned to CPUs $pin"
results="$work/results"
: >"$results"
for run in $(seq "$runs"); do
    for count in $threads; do
        for i in "${!games[@]}"; do
            measure "${games[$i]}" "$count" "$shots/${labels[$i]}-threads$count-run$run.png" >"$work/run.txt"
            read -r fps raster main peak now <"$work/run.txt"
            echo "run $run ${labels[$i]} threads=$count fps=$fps raster_cpu_ms=$raster main_cpu_ms=$main" \
                "vmhwm_kb=$peak load=$now"
            echo "${labels[$i]} $count $fps $raster $main $peak $now" >>"$results"
        done
    done
done

for label in "${labels[@]}"; do
    for count in $threads; do
        for figure in 3:fps 4:raster_cpu_ms 5:main_cpu_ms 6:vmhwm_kb; do
            awk -v label="$label" -v count="$count" -v column="${figure%%:*}" -v name="${figure#*:}" '
                $1 == label && $2 == count { values[n++] = $column; if (!low || $7 < low) low = $7; if ($7 > high) high = $7 }
                END {
                    for (i = 0; i < n; i++) for (j = i + 1; j < n; j++) if (values[j] < values[i]) { t = values[i]; values[i] = values[j]; values[j] = t }
                    median = n % 2 ? values[int(n / 2)] : (values[n / 2 - 1] + values[n / 2]) / 2
                    printf "%s threads=%s %s %s (median of %d, load %s to %s)\n", label, count, name, median, n, low, high
                }' "$results"
        done
    done
done
echo "screenshots in $shots"

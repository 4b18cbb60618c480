#!/usr/bin/env bash
# CPU cost of our savers next to comparable classic X11 hacks, each drawing full screen on its
# own virtual X server (Xvfb).
#
# For each screen size every program runs for a fixed window, the programs interleaved and the
# whole round repeated; the table shows medians. Per run it measures:
#   - CPU of the program (itself plus its child processes) and of the X server, in % of one core,
#     from /proc/PID/stat utime+stime deltas over the window, which starts 1 s after the first
#     frame (warm-up);
#   - voluntary + involuntary context switches a second of the program (all its threads);
#   - the time from launch until the root window's image (children included) is not all black,
#     and until its lowest row read is not black either (the whole first frame of a program that
#     fills the screen). FIRST_REPS rounds (default 5) measure it: the first REPS of them also
#     measure the CPU, the rest only start the programs and wait for their first frame;
#     the table also gives it over noseguy's;
#   - in the rounds that measure the CPU, 5 s after the launch: the program's resident memory
#     (VmRSS of /proc/PID/status) and proportional share of it (Pss of /proc/PID/smaps_rollup),
#     itself plus its child processes, in MiB, and the number of distinct shared libraries
#     (*.so files) they map (/proc/PID/maps).
# Every program runs with a D-Bus session bus, as in a desktop session: one the script starts
# (XDG_RUNTIME_DIR/bus, named by DBUS_SESSION_BUS_ADDRESS) and keeps for the whole run, so the
# services it starts on demand (such as the accessibility bus) stay up from one program to the
# next, as on a desktop.
#
# Usage: bench/cpu-vs-peers.sh [--quick] [--out FILE] [--window SECONDS] [--reps N]
#                              [--first-reps N] [--bin DIR] [--programs LIST] [--no-dbus]
#   --quick   1920x1080 only, 3 s windows
#   --out     also write the table as Markdown to FILE
#   --reps    rounds that measure the CPU (default 3)
#   --first-reps  rounds that measure the first frame (default 5; at least --reps)
#   --bin     directory holding torvane and slideshow (default: build/bin, built if missing)
#   --programs LIST  only these programs, by name, separated by commas (default: all of
#                 torvane, torvane M1 S4, torvane M20 S4, torvane M20 S5, slideshow,
#                 slideshow standing, noseguy, spotlight, slidescreen, qt window), e.g.
#                 "torvane,slideshow,noseguy"; the default pair then runs only when both of
#                 its programs are in the list
#   --no-dbus no session bus: none in XDG_RUNTIME_DIR, DBUS_SESSION_BUS_ADDRESS a path where none
#             listens (unset, it would let the D-Bus library start one)
#   --max-load L  first wait (up to 5 minutes) for the 1-minute load average to fall below L
#                 (default 1.0); the load is printed before and after either way
#   --pair "A,B"  a side-by-side pair of configurations by name (repeatable; default
#                 "torvane,torvane M20 S4")
#   --pair-reps N rounds of each side-by-side pair (default 5; 0 skips them)
#   --pair-window S  their window in seconds (default 20: the default saver takes only a few
#                 ticks of 10 ms a second)
#
# After the table, at 1920x1080, the two configurations of each pair run at the same time, each
# on its own X server, PAIR_REPS times: their ratio (program plus X server, the second over the
# first) then compares two figures taken under the same load of the machine, which moves each
# of them by some 15 % from one moment to the next.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=bench/proc-cpu.sh
. "$ROOT/bench/proc-cpu.sh"
readonly ROOT
QUICK=0
OUT=""
WINDOW=6
REPS=3
FIRST_REPS=5
BIN="$ROOT/build/bin"
WINDOW_SET=0
MAX_LOAD=1.0
PAIR_REPS=5
PAIR_WINDOW=20
PAIRS=()
PROGRAMS=""
DBUS=1

usage() { sed -n '2,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//'; }

while [[ $# -gt 0 ]]; do
  case "$1" in
    --quick) QUICK=1 ;;
    --out) OUT=$2; shift ;;
    --window) WINDOW=$2; WINDOW_SET=1; shift ;;
    --reps) REPS=$2; shift ;;
    --first-reps) FIRST_REPS=$2; shift ;;
    --bin) BIN=$2; shift ;;
    --max-load) MAX_LOAD=$2; shift ;;
    --pair) PAIRS+=("$2"); shift ;;
    --pair-reps) PAIR_REPS=$2; shift ;;
    --pair-window) PAIR_WINDOW=$2; shift ;;
    --programs) PROGRAMS=$2; shift ;;
    --no-dbus) DBUS=0 ;;
    -h | --help) usage; exit 0 ;;
    *) echo "unknown argument: $1" >&2; usage >&2; exit 2 ;;
  esac
  shift
done
if [[ $QUICK == 1 ]]; then
  SIZES=(1920x1080)
  [[ $WINDOW_SET == 1 ]] || WINDOW=3
else
  SIZES=(1920x1080 3840x2160)
fi
[[ -z $OUT ]] || OUT=$(realpath -m "$OUT")

readonly WARMUP=1               # seconds between the first frame and the window
readonly MEMORY_AT=5            # seconds after the launch that the memory is read
readonly FIRST_FRAME_LIMIT_MS=10000
readonly STOP_GRACE=30          # tenths of a second to wait after SIGTERM before SIGKILL

# ---------------------------------------------------------------------------------------------
# Dependencies (Debian packages).

need_pkgs=()
command -v Xvfb >/dev/null || need_pkgs+=(xvfb)
command -v xdpyinfo >/dev/null || need_pkgs+=(x11-utils)
command -v xdotool >/dev/null || need_pkgs+=(xdotool)
command -v ps >/dev/null || need_pkgs+=(procps)
command -v cc >/dev/null || need_pkgs+=(gcc)
[[ $DBUS == 0 ]] || command -v dbus-daemon >/dev/null || need_pkgs+=(dbus-daemon)
[[ -e /usr/include/xcb/xcb.h ]] || need_pkgs+=(libxcb1-dev)
dpkg -s xscreensaver-data >/dev/null 2>&1 || need_pkgs+=(xscreensaver-data)
dpkg -s xscreensaver-data-extra >/dev/null 2>&1 || need_pkgs+=(xscreensaver-data-extra)
if [[ ${#need_pkgs[@]} -gt 0 ]]; then
  echo "installing: ${need_pkgs[*]}" >&2
  apt_get=(apt-get)
  [[ $(id -u) == 0 ]] || apt_get=(sudo apt-get)
  "${apt_get[@]}" update -qq
  DEBIAN_FRONTEND=noninteractive "${apt_get[@]}" install -y -qq "${need_pkgs[@]}" >&2
fi

hack_path() {
  local p
  p=$(dpkg -L xscreensaver-data xscreensaver-data-extra 2>/dev/null | grep -m1 "/$1\$" || true)
  [[ -n $p && -x $p ]] || { echo "peer program $1 not found in xscreensaver-data*" >&2; exit 1; }
  echo "$p"
}
NOSEGUY=$(hack_path noseguy)
SPOTLIGHT=$(hack_path spotlight)
SLIDESCREEN=$(hack_path slidescreen)

# ---------------------------------------------------------------------------------------------
# Our programs.

# Not needed when --programs and --pair name only peers.
names_given="$PROGRAMS ${PAIRS[*]-}"
if [[ -z $PROGRAMS || $names_given == *torvane* || $names_given == *slideshow* ]] &&
  [[ ! -x $BIN/torvane || ! -x $BIN/slideshow ]]; then
  echo "building torvane and slideshow in $ROOT/build" >&2
  launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  cmake -S "$ROOT" -B "$ROOT/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" >&2
  cmake --build "$ROOT/build" -j2 --target torvane slideshow >&2
  BIN="$ROOT/build/bin"
fi

# ---------------------------------------------------------------------------------------------
# Scratch space and cleanup.

TMP=$(mktemp -d "${TMPDIR:-/tmp}/cpu-vs-peers.XXXXXX")
XPID=""
PPID_RUN=""
MEM_PID=""     # the background reading of the memory
BUS_PID=""     # the session bus
PAIR_PIDS=()   # programs and X servers of the side-by-side pair

stop_pid() {  # pid: SIGTERM, then SIGKILL when it has not ended within the grace period
  local pid=$1 i
  [[ -n $pid ]] && kill -0 "$pid" 2>/dev/null || return 0
  kill -TERM "$pid" 2>/dev/null || true
  for ((i = 0; i < STOP_GRACE; i++)); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then kill -KILL "$pid" 2>/dev/null || true; fi
  wait "$pid" 2>/dev/null || true
}

stop_program() {  # pid: the program and whatever it started
  local pid=$1 kids
  [[ -n $pid ]] || return 0
  kids=$(descendants "$pid" || true)
  stop_pid "$pid"
  for k in $kids; do kill -KILL "$k" 2>/dev/null || true; done
}

cleanup() {
  stop_pid "$MEM_PID"
  stop_program "$PPID_RUN"
  stop_pid "$XPID"
  local p
  for p in "${PAIR_PIDS[@]}"; do stop_program "$p"; done
  # The bus and the services it started.
  stop_program "$BUS_PID"
  rm -rf "$TMP"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

cc -O2 -Wall -Wextra -o "$TMP/first-frame-probe" "$ROOT/bench/first-frame-probe.c" -lxcb

# ---------------------------------------------------------------------------------------------
# Measuring.

CLK_TCK=$(getconf CLK_TCK)

now_ns() { date +%s%N; }

start_xvfb() {  # WxH: starts a server on a free display, sets XPID and DISPLAY
  local size=$1 fdfile="$TMP/displayfd" i
  : >"$fdfile"
  Xvfb -displayfd 3 -screen 0 "${size}x24" -noreset -br -nolisten tcp \
    3>"$fdfile" >"$TMP/xvfb.log" 2>&1 &
  XPID=$!
  for ((i = 0; i < 100; i++)); do
    [[ -s $fdfile ]] && break
    kill -0 "$XPID" 2>/dev/null || break
    sleep 0.1
  done
  [[ -s $fdfile ]] || { echo "Xvfb did not start:" >&2; cat "$TMP/xvfb.log" >&2; exit 1; }
  DISPLAY=":$(head -n1 "$fdfile")"
  export DISPLAY
  timeout 5 xdpyinfo >/dev/null || { echo "Xvfb on $DISPLAY does not answer" >&2; exit 1; }
}

saver_settings() {  # KEY NAME=VALUE...: the settings file our savers read
  local key=$1 pair
  shift
  printf 'Windows Registry Editor Version 5.00\n\n'
  printf '[HKEY_CURRENT_USER\\Software\\Varnholt\\Quillmere ScreenSaver\\%s]\n' "$key"
  for pair in "$@"; do printf '"%s"=dword:%08x\n' "${pair%%=*}" "${pair##*=}"; done
}

make_config() {  # settings (none, or KEY,NAME=VALUE,...): a fresh config directory holding them
  local cfg
  cfg=$(mktemp -d "$TMP/config.XXXXXX")
  mkdir -p "$cfg/varnholt" "$TMP/runtime"
  chmod 700 "$TMP/runtime"
  if [[ $1 != none ]]; then
    # shellcheck disable=SC2086
    saver_settings ${1//,/ } >"$cfg/varnholt/registry.reg"
  fi
  echo "$cfg"
}

# name|settings (none, or KEY,NAME=VALUE,...)|command
# "slideshow standing" shows one slide for a minute: measured after its show,
# it is the slide show at rest.
CONFIGS=(
  "torvane|none|$BIN/torvane /s"
  "torvane M1 S4|Torvane,Member=1,Speed=4|$BIN/torvane /s"
  "torvane M20 S4|Torvane,Member=20,Speed=4|$BIN/torvane /s"
  "torvane M20 S5|Torvane,Member=20,Speed=5|$BIN/torvane /s"
  "slideshow|none|$BIN/slideshow /s"
  "slideshow standing|SlideShow,Delay=60|$BIN/slideshow /s"
  "noseguy|none|$NOSEGUY -root"
  "spotlight|none|$SPOTLIGHT -root"
  "slidescreen|none|$SLIDESCREEN -root"
  "qt window|none|$TMP/qt-window"
)
PEERS=(noseguy spotlight slidescreen)
# Not a peer: a bare Qt window, the floor under a Qt program's first frame.
FLOOR="qt window"
RESULTS="$TMP/results"
: >"$RESULTS"

config_named() {  # name: its CONFIGS entry, or nothing
  local c
  for c in "${CONFIGS[@]}"; do [[ ${c%%|*} == "$1" ]] && { echo "$c"; return; }; done
}

list_names() {
  local c
  for c in "${CONFIGS[@]}"; do echo "  ${c%%|*}" >&2; done
}

# The programs measured (--programs), in the order of CONFIGS.
SELECTED=()
if [[ -n $PROGRAMS ]]; then
  IFS=',' read -r -a wanted <<<"$PROGRAMS"
  for w in "${wanted[@]}"; do
    [[ -n $(config_named "$w") ]] || { echo "--programs: no program \"$w\"; the names:" >&2; list_names; exit 2; }
  done
  for c in "${CONFIGS[@]}"; do
    for w in "${wanted[@]}"; do [[ ${c%%|*} == "$w" ]] && { SELECTED+=("$c"); break; }; done
  done
else
  SELECTED=("${CONFIGS[@]}")
fi
selected() {  # name: whether it is measured
  local c
  for c in "${SELECTED[@]}"; do [[ ${c%%|*} == "$1" ]] && return 0; done
  return 1
}

# The pairs, checked before anything is measured.
if [[ ${#PAIRS[@]} -eq 0 ]] && { [[ -z $PROGRAMS ]] || { selected torvane && selected "torvane M20 S4"; }; }; then
  PAIRS=("torvane,torvane M20 S4")
fi
PAIR_SIZE=1920x1080
for p in "${PAIRS[@]}"; do
  IFS=',' read -r -a names <<<"$p"
  if [[ ${#names[@]} -ne 2 || -z $(config_named "${names[0]}") || -z $(config_named "${names[1]}") ]]; then
    echo "--pair \"$p\": two of these names, separated by a comma:" >&2
    list_names
    exit 2
  fi
done

# The floor is a Qt program; without Qt's development files it is left out.
if selected "$FLOOR" || [[ " ${PAIRS[*]} " == *"$FLOOR"* ]]; then
  if pkg-config --exists Qt6Widgets 2>/dev/null; then
    # shellcheck disable=SC2046
    c++ -O2 -fPIC -Wall -Wextra -o "$TMP/qt-window" "$ROOT/bench/qt-window.cpp" \
      $(pkg-config --cflags --libs Qt6Widgets)
  else
    echo "no Qt6Widgets (pkg-config): \"$FLOOR\" left out" >&2
    kept=()
    for c in "${SELECTED[@]}"; do [[ ${c%%|*} == "$FLOOR" ]] || kept+=("$c"); done
    SELECTED=("${kept[@]}")
  fi
fi
[[ ${#SELECTED[@]} -gt 0 ]] || { echo "no program to measure" >&2; exit 2; }

# The session bus, at the place a desktop session has it (XDG_RUNTIME_DIR/bus).
mkdir -p "$TMP/runtime"
chmod 700 "$TMP/runtime"
if [[ $DBUS == 1 ]]; then
  dbus-daemon --session --fork --address="unix:path=$TMP/runtime/bus" \
    --print-address=3 --print-pid=4 3>"$TMP/bus.address" 4>"$TMP/bus.pid"
  BUS_PID=$(head -n1 "$TMP/bus.pid")
  BUS_ADDRESS=$(head -n1 "$TMP/bus.address")
  [[ -n $BUS_PID && -n $BUS_ADDRESS ]] || { echo "dbus-daemon did not start" >&2; exit 1; }
  PROGRAM_ENV=(env "DBUS_SESSION_BUS_ADDRESS=$BUS_ADDRESS")
else
  # An address where no bus listens: left unset, the D-Bus library would start a bus of its
  # own for the X display (dbus-launch --autolaunch) where dbus-x11 is installed.
  PROGRAM_ENV=(env "DBUS_SESSION_BUS_ADDRESS=unix:path=$TMP/no-bus")
fi

run_one() {  # size rep config
  local size=$1 rep=$2 name settings cmd cfg t0 t_first t_whole ttff twhole pid cpu=1
  ((rep <= REPS)) || cpu=0
  IFS='|' read -r name settings cmd <<<"$3"
  start_xvfb "$size"
  cfg=$(make_config "$settings")

  t0=$(now_ns)
  # shellcheck disable=SC2086
  "${PROGRAM_ENV[@]}" "XDG_CONFIG_HOME=$cfg" "XDG_RUNTIME_DIR=$TMP/runtime" $cmd \
    >"$TMP/program.log" 2>&1 &
  pid=$!
  PPID_RUN=$pid
  # The memory, read at its moment whatever is being measured then.
  if ((cpu)); then
    (
      sleep "$(awk -v d=$((t0 + MEMORY_AT * 1000000000 - $(now_ns))) \
        'BEGIN { printf "%.3f\n", (d > 0 ? d / 1e9 : 0) }')"
      if kill -0 "$pid" 2>/dev/null; then tree_memory "$pid"; else echo "n/a"; fi
    ) >"$TMP/memory" &
    MEM_PID=$!
  fi
  ttff="n/a" twhole="n/a"
  # The first pixels, and the whole first frame (its bottom row: "-" for a
  # program that does not fill the screen).
  if read -r t_first t_whole < <(timeout $((FIRST_FRAME_LIMIT_MS / 1000 + 5)) \
      "$TMP/first-frame-probe" "$FIRST_FRAME_LIMIT_MS"); then
    ttff=$(((t_first - t0) / 1000000))
    [[ $t_whole == - ]] || twhole=$(((t_whole - t0) / 1000000))
  fi

  local prog="n/a" xcpu="n/a" ctx="n/a"
  if ((cpu)) && kill -0 "$pid" 2>/dev/null; then
    sleep "$WARMUP"
    # The slide at rest: after its show (under a second) has surely ended.
    [[ $name == *standing* ]] && sleep 2
    local p0 x0 c0 w0 p1 x1 c1 w1
    p0=$(tree_ticks "$pid"); x0=$(proc_ticks "$XPID"); c0=$(ctx_switches "$pid"); w0=$(now_ns)
    sleep "$WINDOW"
    p1=$(tree_ticks "$pid"); x1=$(proc_ticks "$XPID"); c1=$(ctx_switches "$pid"); w1=$(now_ns)
    if kill -0 "$pid" 2>/dev/null; then
      read -r prog xcpu ctx < <(awk -v p=$((p1 - p0)) -v x=$((x1 - x0)) -v c=$((c1 - c0)) \
        -v w=$((w1 - w0)) -v hz="$CLK_TCK" 'BEGIN {
          s = w / 1e9
          printf "%.1f %.1f %.0f\n", 100 * p / hz / s, 100 * x / hz / s, c / s }')
    fi
  fi
  local rss="n/a" pss="n/a" libs="n/a"
  if ((cpu)); then
    wait "$MEM_PID" || true
    MEM_PID=""
    read -r rss pss libs < <(awk 'NF == 3 && !done {
        printf "%.1f %.1f %d\n", $1 / 1024, $2 / 1024, $3; done = 1 }
      END { if (!done) print "n/a n/a n/a" }' "$TMP/memory")
  fi
  if ((cpu)) && [[ $prog == n/a || $rss == n/a ]]; then
    echo "  $name did not keep running; its output:" >&2
    tail -n 5 "$TMP/program.log" | sed 's/^/    /' >&2
  fi
  stop_program "$pid"
  PPID_RUN=""
  stop_pid "$XPID"
  XPID=""
  rm -rf "$cfg"

  printf '%-10s rep %d  %-18s prog %5s%%  X %5s%%  ctx/s %5s  RSS %5s  PSS %5s MiB  %3s libs' \
    "$size" "$rep" "$name" "$prog" "$xcpu" "$ctx" "$rss" "$pss" "$libs"
  printf '  first frame %5s ms, whole %5s ms\n' "$ttff" "$twhole"
  echo "$size|$name|$prog|$xcpu|$ctx|$ttff|$twhole|$rss|$pss|$libs" >>"$RESULTS"
}

median() {  # values on stdin ("n/a" ignored)
  awk '$1 != "n/a"' | sort -g | awk '{ v[NR] = $1 }
    END { if (NR == 0) print "n/a"; else if (NR % 2) print v[(NR + 1) / 2];
          else printf "%.1f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

field_median() {  # size name column
  awk -F'|' -v s="$1" -v n="$2" -v c="$3" '$1 == s && $2 == n { print $c }' "$RESULTS" | median
}

ratio() {
  awk -v a="$1" -v b="$2" 'BEGIN {
    if (a == "n/a" || b == "n/a" || b + 0 == 0) print "-"; else printf "%.2f\n", a / b }'
}

load1() { cut -d' ' -f1 /proc/loadavg; }
for ((i = 0; i < 60; i++)); do
  awk -v l="$(load1)" -v m="$MAX_LOAD" 'BEGIN { exit !(l < m) }' && break
  ((i % 6)) || echo "waiting for the load ($(load1)) to fall below $MAX_LOAD" >&2
  sleep 5
done
if [[ $DBUS == 1 ]]; then BUS_NOTE="a session bus"; else BUS_NOTE="no session bus"; fi
echo "load before: $(cut -d' ' -f1-3 /proc/loadavg); $(nproc) cores; window ${WINDOW} s," \
  "warm-up ${WARMUP} s, ${REPS} repetitions, $BUS_NOTE"
for size in "${SIZES[@]}"; do
  for ((rep = 1; rep <= (FIRST_REPS > REPS ? FIRST_REPS : REPS); rep++)); do
    # Rotate the order each round so no program always follows the same one.
    n=${#SELECTED[@]}
    for ((i = 0; i < n; i++)); do
      run_one "$size" "$rep" "${SELECTED[$(((i + rep - 1) % n))]}"
    done
  done
done

# A side-by-side pair: both programs at once, each with its own X server and settings.
run_pair() {  # "A,B" rep results-file
  local pair=() k name settings cmd cfgs=() pids=() xpids=() p0=() x0=() p1=() x1=() sums=() line
  IFS=',' read -r -a pair <<<"$1"
  for k in 0 1; do
    IFS='|' read -r name settings cmd <<<"$(config_named "${pair[k]}")"
    start_xvfb "$PAIR_SIZE"
    xpids[k]=$XPID
    PAIR_PIDS+=("$XPID")
    XPID=""
    cfgs[k]=$(make_config "$settings")
    # shellcheck disable=SC2086
    "${PROGRAM_ENV[@]}" "XDG_CONFIG_HOME=${cfgs[k]}" "XDG_RUNTIME_DIR=$TMP/runtime" $cmd \
      >/dev/null 2>&1 &
    pids[k]=$!
    PAIR_PIDS+=("${pids[k]}")
  done
  # Both are showing their first frames long before this.
  sleep $((WARMUP + 2))
  for k in 0 1; do p0[k]=$(tree_ticks "${pids[k]}"); x0[k]=$(proc_ticks "${xpids[k]}"); done
  sleep "$PAIR_WINDOW"
  for k in 0 1; do p1[k]=$(tree_ticks "${pids[k]}"); x1[k]=$(proc_ticks "${xpids[k]}"); done
  line="pair rep $2 "
  for k in 0 1; do
    kill -0 "${pids[k]}" 2>/dev/null || { echo "  ${pair[k]} did not keep running" >&2; sums[k]=0; }
    [[ -n ${sums[k]:-} ]] || sums[k]=$((p1[k] - p0[k] + x1[k] - x0[k]))
    line+=" ${pair[k]}: $((p1[k] - p0[k])) + X $((x1[k] - x0[k])) ticks "
  done
  for k in 0 1; do stop_program "${pids[k]}"; stop_pid "${xpids[k]}"; rm -rf "${cfgs[k]}"; done
  PAIR_PIDS=()
  if ((sums[0] > 0 && sums[1] > 0)); then
    echo "$line ratio $(ratio "${sums[1]}" "${sums[0]}")"
    ratio "${sums[1]}" "${sums[0]}" >>"$3"
  else
    echo "$line ratio n/a"
  fi
}
for p in "${!PAIRS[@]}"; do
  : >"$TMP/pair-$p"
  for ((rep = 1; rep <= PAIR_REPS; rep++)); do run_pair "${PAIRS[p]}" "$rep" "$TMP/pair-$p"; done
done
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"

# ---------------------------------------------------------------------------------------------
# Medians and the table.

HEADER=("Size" "Program" "CPU %" "X CPU %" "Sum %" "Ctx sw/s" "RSS MiB" "PSS MiB" "libs"
  "1st frame ms" "1st frame ÷ noseguy" "whole 1st frame ms")
for p in "${PEERS[@]}"; do HEADER+=("÷ $p"); done
ROWS=()
for size in "${SIZES[@]}"; do
  declare -A peer_cpu=()
  for p in "${PEERS[@]}"; do peer_cpu[$p]=$(field_median "$size" "$p" 3); done
  noseguy_first=$(field_median "$size" noseguy 6)
  for c in "${SELECTED[@]}"; do
    name=${c%%|*}
    prog=$(field_median "$size" "$name" 3)
    xcpu=$(field_median "$size" "$name" 4)
    sum=$(awk -v a="$prog" -v b="$xcpu" \
      'BEGIN { if (a == "n/a" || b == "n/a") print "n/a"; else printf "%.1f\n", a + b }')
    first=$(field_median "$size" "$name" 6)
    row="$size|$name|$prog|$xcpu|$sum|$(field_median "$size" "$name" 5)"
    row+="|$(field_median "$size" "$name" 8)|$(field_median "$size" "$name" 9)|$(field_median "$size" "$name" 10)"
    row+="|$first|$(ratio "$first" "$noseguy_first")|$(field_median "$size" "$name" 7)"
    for p in "${PEERS[@]}"; do
      if [[ " ${PEERS[*]} $FLOOR " == *" $name "* ]]; then row+="|-"; else row+="|$(ratio "$prog" "${peer_cpu[$p]}")"; fi
    done
    ROWS+=("$row")
  done
  unset peer_cpu
done

echo
echo "Medians of $REPS runs (the first frame: of $((FIRST_REPS > REPS ? FIRST_REPS : REPS))), $BUS_NOTE;" \
  "CPU in % of one core; memory ${MEMORY_AT} s after the launch; libs = shared libraries mapped;" \
  "÷ peer = our program's CPU over the peer's."
{
  (IFS='|'; echo "${HEADER[*]}")
  printf '%s\n' "${ROWS[@]}"
} | column -t -s '|'

PAIR_LINES=()
for p in "${!PAIRS[@]}"; do
  [[ -s $TMP/pair-$p ]] || continue
  IFS=',' read -r -a names <<<"${PAIRS[p]}"
  line="Side by side at $PAIR_SIZE for $PAIR_WINDOW s, ${names[1]} over ${names[0]}"
  line+=" (program plus X server): median $(median <"$TMP/pair-$p") of"
  line+=" $(wc -l <"$TMP/pair-$p") rounds ($(sort -g "$TMP/pair-$p" | paste -sd' ' -))."
  PAIR_LINES+=("$line")
done
if [[ ${#PAIR_LINES[@]} -gt 0 ]]; then
  echo
  printf '%s\n' "${PAIR_LINES[@]}"
fi

if [[ -n $OUT ]]; then
  {
    printf '|'; for h in "${HEADER[@]}"; do printf ' %s |' "$h"; done; echo
    printf '|'; for _ in "${HEADER[@]}"; do printf -- ' --- |'; done; echo
    for r in "${ROWS[@]}"; do echo "| ${r//|/ | } |"; done
    [[ ${#PAIR_LINES[@]} -eq 0 ]] || { echo; printf '%s\n\n' "${PAIR_LINES[@]}"; }
  } >"$OUT"
  echo "Markdown table written to $OUT"
fi

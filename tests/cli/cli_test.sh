#!/usr/bin/env bash
# The command line's manners where no window is wanted or none can be shown:
# --help and --version, mistakes in the options, and every error report
# with no usable display. "dead" cases show that an answer needs no display. Each case must end on its own (no hang), with the
# exit code and the text on the stream the table gives.
#
#   cli_test.sh SAVER
set -u
saver="$1"
name="$(basename "$saver")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# A display number that no server answers.
for n in $(seq 990 999); do [ -e "/tmp/.X11-unix/X$n" ] || break; done
dead=":$n"

failures=0
# check ENV EXIT STDOUT-PIECE STDERR-PIECE -- ARGS...
# ENV: "none" (no display at all), "dead" (DISPLAY with no server),
# "offscreen" (Qt's offscreen platform) or "any" (the display does not matter).
# An empty piece means that stream must stay empty.
check() {
  local env="$1" want_rc="$2" want_out="$3" want_err="$4"
  shift 5
  local -a vars=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XSCREENSAVER_WINDOW
                 XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work")
  case "$env" in
    dead) vars+=(DISPLAY="$dead") ;;
    offscreen) vars+=(QT_QPA_PLATFORM=offscreen) ;;
    xcb-none) vars+=(QT_QPA_PLATFORM=xcb) ;;
  esac
  "${vars[@]}" timeout 20 "$saver" "$@" >"$work/out" 2>"$work/err" </dev/null
  local rc=$?
  local shown="[$env] $name $*"
  local bad=""
  [ "$rc" -eq 124 ] && bad="did not end within 20 s"
  [ -z "$bad" ] && [ "$rc" -ne "$want_rc" ] && bad="exit code $rc, expected $want_rc"
  if [ -z "$bad" ]; then
    if [ -z "$want_out" ]; then [ -s "$work/out" ] && bad="unexpected standard output"
    else grep -qF -- "$want_out" "$work/out" || bad="standard output lacks '$want_out'"; fi
  fi
  if [ -z "$bad" ]; then
    # Qt's own start-up notes may appear on standard error; only the absence
    # of our reports is checked where none is expected.
    if [ -z "$want_err" ]; then grep -q "$name" "$work/err" && bad="unexpected report on standard error"
    else grep -qF -- "$want_err" "$work/err" || bad="standard error lacks '$want_err'"; fi
  fi
  if [ -n "$bad" ]; then
    echo "FAIL: $shown: $bad"
    sed 's/^/  out: /' "$work/out"; sed 's/^/  err: /' "$work/err"
    failures=$((failures + 1))
  else
    echo "ok: $shown"
  fi
}

#     env        rc  stdout                          stderr
check none       0   "Usage: $name [/s | /c"         ""                                  -- --help
check dead       0   "--window-id ID"                ""                                  -- --root --help
check none       0   "$name "                        ""                                  -- --version
check none       2   ""                              "unknown option '--bogus'"          -- --root --bogus
check dead       0   "Usage: $name [/s | /c"         ""                                  -- -h
check dead       0   "Usage: $name [/s | /c"         ""                                  -- -help
check dead       2   ""                              "unknown option '--bogus'"          -- --bogus
check dead       2   ""                              "unknown option '-geometry'"        -- -geometry 640x480
check dead       2   ""                              "--delay takes a whole number from" -- --delay many
check dead       2   ""                              "--delay takes a whole number from" -- --root --delay 0
check dead       2   ""                              "--scale takes a whole number from 1 to 8, not '9'" -- --scale 9
check none       1   ""                              "cannot open the display '$dead'"   -- -display "$dead" --root
check none       2   ""                              "--window-id needs a value"         -- --window-id
check none       1   ""                              "DISPLAY is not set"                -- /s
check none       1   ""                              "DISPLAY is not set"                --
check xcb-none   1   ""                              "DISPLAY is not set"                -- /c
check none       1   ""                              "DISPLAY is not set"                -- --root
check dead       1   ""                              "cannot open the display '$dead'"   -- /s
check dead       1   ""                              "cannot open the display '$dead'"   -- /p 1234
check offscreen  1   ""                              "'zz' is not a valid integer value" -- /p zz
check offscreen  1   ""                              "'' is not a valid integer value"   -- /p:1234
check offscreen  1   ""                              "only be drawn into on X11"         -- --root
check offscreen  1   ""                              "only be drawn into on X11"         -- --window-id 0x400007
check offscreen  0   ""                              ""                                  -- /p 1234
check offscreen  0   ""                              ""                                  -- /a 1234

# Each program takes only its own settings, and only the values its dialog offers.
if [ "$name" = slideshow ]; then
  check dead     2   ""                              "unknown option '--member'"         -- --root --member 5
else
  check dead     2   ""                              "--member takes a whole number from 1 to 20, not '99'" -- --member 99
  check dead     2   ""                              "--speed takes a whole number from 0 to 4, not '9'" -- --speed 9
fi

[ "$failures" -eq 0 ] || { echo "$failures case(s) failed"; exit 1; }
echo "PASS"

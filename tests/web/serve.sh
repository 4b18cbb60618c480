# shellcheck shell=bash disable=SC2034  # SERVE_PORT and SERVE_PID are for the caller
# Serves a built site on 127.0.0.1 for the browser checks and benchmarks;
# sourced:
#
#   . tests/web/serve.sh
#   serve_site SITE_DIR LOG_FILE SECONDS 8790 8791 8792 || exit 1
#   ... http://127.0.0.1:$SERVE_PORT/ ... ; kill "$SERVE_PID"
#
# python3's http.server on the first of the ports it can bind, for at most
# SECONDS; it says "Serving HTTP" once bound, or exits. Sets SERVE_PORT and
# SERVE_PID; returns 1 (both empty) when no port could be bound.
serve_site() {
  local site=$1 log=$2 limit=$3 p
  shift 3
  SERVE_PORT=""
  SERVE_PID=""
  for p in "$@"; do
    timeout "$limit" python3 -u -m http.server -d "$site" "$p" --bind 127.0.0.1 >"$log" 2>&1 &
    SERVE_PID=$!
    for _ in $(seq 100); do
      if grep -qs "Serving HTTP" "$log"; then
        SERVE_PORT=$p
        return 0
      fi
      kill -0 "$SERVE_PID" 2>/dev/null || break
      sleep 0.05
    done
    kill "$SERVE_PID" 2>/dev/null || true
    wait "$SERVE_PID" 2>/dev/null || true
    SERVE_PID=""
  done
  return 1
}

# shellcheck shell=bash
# Processor time, context switches and memory of running processes, read from /proc;
# sourced by the benchmark scripts:
#
#   . "$(dirname "${BASH_SOURCE[0]}")/proc-cpu.sh"
#   t0=$(tree_ticks "$pid"); sleep 30; t1=$(tree_ticks "$pid")   # clock ticks (getconf CLK_TCK)

descendants() {  # pid: the pids of all live descendants
  ps -e -o pid=,ppid= | awk -v root="$1" '
    { parent[$1] = $2 }
    END {
      for (p in parent) {
        q = p
        while (q in parent && q != root && q > 1) q = parent[q]
        if (q == root && p != root) print p
      }
    }'
}

proc_ticks() {  # pid: utime+stime+cutime+cstime (0 when gone)
  local s
  s=$(cat "/proc/$1/stat" 2>/dev/null) || { echo 0; return; }
  s=${s##*) }
  # shellcheck disable=SC2086
  set -- $s
  echo $((${12} + ${13} + ${14} + ${15}))
}

tree_ticks() {  # pid: CPU ticks of the process and its live descendants
  local total p
  total=$(proc_ticks "$1")
  for p in $(descendants "$1"); do total=$((total + $(proc_ticks "$p"))); done
  echo "$total"
}

ctx_switches() {  # pid: voluntary + involuntary context switches summed over its threads
  cat /proc/"$1"/task/*/status 2>/dev/null |
    awk '/^(voluntary|nonvoluntary)_ctxt_switches:/ { n += $2 } END { print n + 0 }'
}

tree_memory() {  # pid: "RSS PSS LIBS" of the process and its live descendants: VmRSS
                 # (/proc/PID/status) and Pss (/proc/PID/smaps_rollup) summed, in kB, and the
                 # number of distinct shared-library files (*.so, *.so.N...) they map
  local p
  for p in "$1" $(descendants "$1"); do
    awk '/^VmRSS:/ { print "rss", $2 }' "/proc/$p/status" 2>/dev/null
    awk '/^Pss:/ { print "pss", $2 }' "/proc/$p/smaps_rollup" 2>/dev/null
    awk '$6 ~ /\.so(\.[0-9]+)*$/ { print "lib", $6 }' "/proc/$p/maps" 2>/dev/null
  done | awk '$1 == "rss" { r += $2 } $1 == "pss" { s += $2 } $1 == "lib" { l[$2] = 1 }
    END { n = 0; for (k in l) n++; printf "%d %d %d\n", r, s, n }'
}

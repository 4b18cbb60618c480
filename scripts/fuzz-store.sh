#!/usr/bin/env bash
# Fuzzes the settings store's parser (backends/regfile/fuzz) with libFuzzer
# for a bounded time:
#
#   scripts/fuzz-store.sh [SECONDS]      (60 when not given)
#
# Builds the target with clang++ and AddressSanitizer + UndefinedBehavior-
# Sanitizer into build-fuzz/ (or $SAVER_FUZZ_DIR), starts from the seed files
# in backends/regfile/fuzz/corpus/ with the pieces in store.dict, and keeps
# the inputs it finds in build-fuzz/corpus/ for the next run. Its output goes
# to build-fuzz/fuzz.log; a summary is printed. A crash or a broken rule
# fails the script, prints the end of the log and leaves the input as
# build-fuzz/crash-* (or leak-*, timeout-*, oom-*); replay it with
# build-fuzz/regdocument-fuzz FILE.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-60}"
out="${SAVER_FUZZ_DIR:-$here/build-fuzz}"
cxx="${CLANGXX:-clang++}"

mkdir -p "$out/corpus"
"$cxx" -std=c++20 -g -O2 -Wall -Wextra -Wshadow \
  -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer \
  -I "$here" "$here/backends/regfile/fuzz/RegDocumentFuzz.cpp" "$here/backends/regfile/RegDocument.cpp" \
  -o "$out/regdocument-fuzz"
echo "Fuzzing the settings store's parser for ${seconds} s (log: $out/fuzz.log)"
if ! "$out/regdocument-fuzz" -max_total_time="$seconds" -max_len=1024 -timeout=10 -rss_limit_mb=2048 \
  -dict="$here/backends/regfile/fuzz/store.dict" -print_final_stats=1 -artifact_prefix="$out/" \
  "$out/corpus" "$here/backends/regfile/fuzz/corpus" >"$out/fuzz.log" 2>&1; then
  tail -n 40 "$out/fuzz.log"
  echo "Fuzzing the settings store's parser FAILED: the input is in $out/" >&2
  exit 1
fi
grep -E '^(Done|stat::number_of_executed_units|stat::new_units_added)' "$out/fuzz.log"

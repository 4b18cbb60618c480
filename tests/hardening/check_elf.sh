#!/usr/bin/env bash
# Checks the Linux programs' protections with Debian's hardening-check: it
# fails on any "no", and each of PIE, stack protector, fortified functions,
# read-only relocations and immediate binding must be a plain "yes" (an
# "unknown" would mean the check saw nothing to judge).
#
# Two of its checks cannot be taken as they are:
#   - stack clash protection: hardening-check sees it only in the probes of a
#     frame larger than a page, and the programs have none; it says "unknown".
#   - control flow protection: the linker marks a program IBT/SHSTK only when
#     every object in it is marked, and the C start files of some systems
#     (Debian 12's Scrt1.o, crti.o, crtn.o) are not, so no program there is.
#     Where they are not, the check is left out (--nocfprotection) and the
#     program's main must begin with the end-branch mark (endbr64/endbr32)
#     that -fcf-protection puts on every function that may be called
#     indirectly.
#
#   check_elf.sh PROGRAM...
set -u
command -v hardening-check >/dev/null || { echo "SKIP: hardening-check (devscripts) is not installed"; exit 77; }
[ $# -gt 0 ] || { echo "FAIL: no programs given"; exit 1; }

options=() want_endbr=0
case "$(uname -m)" in
  x86_64 | i?86)
    start="$(${CXX:-c++} -print-file-name=Scrt1.o)"
    if ! readelf -n "$start" 2>/dev/null | grep -q 'x86 feature: IBT, SHSTK'; then
      options+=(--nocfprotection) want_endbr=1
    fi
    ;;
  *) options+=(--nocfprotection) ;;  # x86 only
esac

failed=0
for program in "$@"; do
  bad=0
  report="$(hardening-check "${options[@]}" "$program")" || bad=1
  for check in "Position Independent Executable" "Stack protected" "Fortify Source functions" \
               "Read-only relocations" "Immediate binding"; do
    grep -q "^ $check: yes" <<<"$report" || bad=1
  done
  # main's: the compiler's own start files have a few marks of their own.
  if [ "$want_endbr" -eq 1 ] &&
     ! objdump -d --no-show-raw-insn --disassemble=main "$program" | grep -q 'endbr'; then
    report+=$'\n'" main has no end-branch mark: built without -fcf-protection"
    bad=1
  fi
  if [ "$bad" -ne 0 ]; then
    echo "FAIL: $report"
    failed=1
  else
    echo "ok: $(basename "$program")"
  fi
done
[ "$failed" -eq 0 ] && echo "PASS: $# programs${options:+ (${options[*]}: the C start files are not marked)}"
exit "$failed"

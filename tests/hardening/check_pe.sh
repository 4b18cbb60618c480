#!/usr/bin/env bash
# Checks the Windows programs' protections from their PE headers and code,
# with mingw-w64's objdump (no Wine needed):
#   - ASLR (DYNAMIC_BASE), and HIGH_ENTROPY_VA on x86_64, and DEP (NX_COMPAT);
#   - the stack protector: the code calls __stack_chk_fail (a program built
#     without it has the symbol at most, from libssp, but no call to it);
#   - only system DLLs imported (libssp linked in statically, not libssp-0.dll).
#
#   check_pe.sh PROGRAM.scr...
set -u
system_dlls="ADVAPI32 COMCTL32 COMDLG32 GDI32 IMM32 KERNEL32 MSVCRT SHELL32 USER32"
failed=0 bad=0
fail() { echo "FAIL: $1: $2"; bad=1; }
[ $# -gt 0 ] || { echo "FAIL: no programs given"; exit 1; }

for exe in "$@"; do
  bad=0 calls=0
  headers="$(x86_64-w64-mingw32-objdump -p "$exe")" || { fail "$exe" "objdump cannot read it"; continue; }
  flags=(DYNAMIC_BASE NX_COMPAT)
  case "$headers" in
    *"file format pei-x86-64"*) flags+=(HIGH_ENTROPY_VA) ;;
    *"file format pei-i386"*) ;;
    *) fail "$exe" "neither a 64-bit nor a 32-bit x86 PE program"; continue ;;
  esac
  characteristics="$(sed -n '/^DllCharacteristics/,/^[^[:space:]]/p' <<<"$headers")"
  for flag in "${flags[@]}"; do
    grep -qw "$flag" <<<"$characteristics" || fail "$exe" "no $flag in DllCharacteristics"
  done

  # The calls are found by name: a stripped program cannot be judged. The
  # i686 symbols carry a leading underscore.
  if ! x86_64-w64-mingw32-objdump -t "$exe" | grep -q '^\[ *[0-9]'; then
    fail "$exe" "no symbol table: cannot tell whether it has the stack protector"
  else
    calls="$(x86_64-w64-mingw32-objdump -d --no-show-raw-insn "$exe" |
             grep -cE 'call[l]? +[0-9a-f]+ <_?__stack_chk_fail>')"
    [ "$calls" -gt 0 ] || fail "$exe" "built without the stack protector (no call to __stack_chk_fail)"
  fi

  while read -r dll; do
    dll="${dll%.[dD][lL][lL]}"
    grep -qw "${dll^^}" <<<"$system_dlls" || fail "$exe" "imports $dll.dll, not a system DLL"
  done < <(sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$headers")
  [ "$bad" -ne 0 ] && failed=1 || echo "ok: $(basename "$exe") (${flags[*]}, $calls stack-protector calls)"
done
[ "$failed" -eq 0 ] && echo "PASS: $# programs"
exit "$failed"

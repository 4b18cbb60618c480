#!/bin/sh
# Signs the file given as the one argument, in place, with the command in
# SAVER_SIGN_COMMAND (run by the shell with the file's path appended), e.g.
#
#   SAVER_SIGN_COMMAND='osslsigncode-sign.sh --pkcs12 /secure/cert.p12'
#
# scripts/windows-release.sh runs it on every .scr before packing and hands
# it to makensis for the uninstaller and the setup program (setup.nsi,
# SAVER_SIGN). No certificate belongs in the repository.
set -e
if [ -z "${SAVER_SIGN_COMMAND:-}" ]; then
  echo "sign.sh: SAVER_SIGN_COMMAND is not set" >&2
  exit 1
fi
exec sh -c "$SAVER_SIGN_COMMAND \"\$1\"" sign "$1"

#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what lands where:
# every saver's program, host settings page, desktop entries, icons and
# manual page, and nothing else; then, when the Debian tools are there,
# builds the package and has lintian check it.
#
#   install_test.sh listing|package BUILD_DIR SAVER...
set -u
what="$1"; build="$2"; shift 2
savers=("$@")
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

case "$what" in
  listing)
    prefix="$work/prefix"
    cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
      { cat "$work/install.log"; fail "cmake --install failed"; }
    (cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | sort) >"$work/got"
    {
      for s in "${savers[@]}"; do
        echo "libexec/xscreensaver/$s"
        echo "share/xscreensaver/config/$s.xml"
        echo "share/applications/screensavers/$s.desktop"
        echo "share/applications/$s-settings.desktop"
        for size in 48 64 128; do echo "share/icons/hicolor/${size}x${size}/apps/$s.png"; done
        echo "share/man/man6/$s.6x.gz"
      done
      echo "lib/quillmere-screensavers/toolkit/quillmere-toolkit.so"
      echo "share/doc/quillmere-screensavers/copyright"
      echo "share/doc/quillmere-screensavers/changelog.gz"
    } | sort >"$work/want"
    diff -u "$work/want" "$work/got" || fail "the installed files differ from the expected list"
    for s in "${savers[@]}"; do
      hack="$prefix/libexec/xscreensaver/$s"
      [ -x "$hack" ] || fail "$hack is not executable"
      grep -qx "Exec=$hack --root" "$prefix/share/applications/screensavers/$s.desktop" ||
        fail "$s.desktop does not start the installed program with --root"
      grep -qx "Categories=Screensaver;" "$prefix/share/applications/screensavers/$s.desktop" ||
        fail "$s.desktop is not in the Screensaver category"
      # mate-screensaver drops hidden entries from its list; the Screensaver
      # category alone keeps them out of the application menus.
      grep -q "^NoDisplay=true" "$prefix/share/applications/screensavers/$s.desktop" &&
        fail "$s.desktop is hidden from the screen-saver hosts"
      grep -qx "Exec=$hack /c" "$prefix/share/applications/$s-settings.desktop" ||
        fail "$s-settings.desktop does not open the settings dialog"
      grep -q "<command arg=\"--root\"/>" "$prefix/share/xscreensaver/config/$s.xml" ||
        fail "$s.xml has no --root"
      grep -q "<screensaver name=\"$s\"" "$prefix/share/xscreensaver/config/$s.xml" ||
        fail "$s.xml names another program"
      if command -v xmllint >/dev/null; then
        xmllint --noout "$prefix/share/xscreensaver/config/$s.xml" || fail "$s.xml is not well-formed"
      fi
      if command -v desktop-file-validate >/dev/null; then
        desktop-file-validate "$prefix/share/applications/$s-settings.desktop" \
          "$prefix/share/applications/screensavers/$s.desktop" || fail "$s's desktop entries do not validate"
      fi
      if command -v man >/dev/null; then
        warnings="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l \
                    "$prefix/share/man/man6/$s.6x.gz" 2>&1 >/dev/null)"
        [ -z "$warnings" ] || fail "manual page of $s: $warnings"
      fi
      # The installed program answers on its own.
      "$hack" --version | grep -q "^$s " || fail "$s --version"
    done
    # The installed program finds the installed toolkit module for its
    # dialog: one whose settings cannot be opened closes before it shows and
    # says why (with no screen, on standard error, with exit code 1).
    blocked="$work/blocked" && mkdir -p "$blocked" && echo x >"$blocked/varnholt"
    env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$blocked" \
      "$prefix/libexec/xscreensaver/${savers[0]}" /c >"$work/dialog.log" 2>&1
    rc=$?
    grep -q "toolkit" "$work/dialog.log" && { cat "$work/dialog.log"; fail "no toolkit module"; }
    [ "$rc" -eq 1 ] && grep -q "キーが開けません" "$work/dialog.log" ||
      { cat "$work/dialog.log"; fail "the installed ${savers[0]} /c did not say why it closed"; }
    echo "PASS: $(wc -l <"$work/got") files installed"
    ;;
  package)
    for p in cpack dpkg-deb dpkg-shlibdeps lintian; do
      command -v "$p" >/dev/null || { echo "SKIP: $p is not installed"; exit 77; }
    done
    cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" 2>&1 ||
      { cat "$work/cpack.log"; fail "cpack failed"; }
    deb="$(ls "$work"/*.deb)"
    dpkg-deb -f "$deb" Depends | tee "$work/depends"
    for dep in libqt6widgets6 fonts-ipafont-gothic; do
      grep -q "$dep" "$work/depends" || fail "the package does not depend on $dep"
    done
    dpkg-deb -c "$deb" | grep -q "./usr/libexec/xscreensaver/${savers[0]}$" ||
      fail "the package does not put ${savers[0]} into /usr/libexec/xscreensaver"
    # With -I: the hardening tags are informational ones, as is an unneeded
    # section left in a program; the package must have none of them.
    lintian -I --fail-on error "$deb" 2>&1 | grep -v 'running with root privileges' | tee "$work/lintian"
    [ "${PIPESTATUS[0]}" -eq 0 ] || fail "lintian reports errors"
    grep -q '^E:' "$work/lintian" && fail "lintian reports errors"
    grep -qE '^[EWI]: [^ ]+: (hardening-[a-z-]+|binary-has-unneeded-section) ' "$work/lintian" &&
      fail "lintian finds a program without its hardening or with unneeded sections"
    echo "PASS: $(basename "$deb")"
    ;;
  *) fail "unknown check $what" ;;
esac

#!/usr/bin/env bash
# Installs the Debian packages the build, the savers and the tests need, or
# the packages named on its command line instead (scripts/test-windows.sh).
# Does nothing when they are all there already; uses sudo when not root.
set -euo pipefail

packages=("$@")
[ $# -gt 0 ] || packages=(
  build-essential cmake pkg-config
  libgtest-dev libbenchmark-dev
  qt6-base-dev libxcb1-dev libxcb-shm0-dev libxcb-randr0-dev libx11-dev
  qt6-translations-l10n         # Qt's own texts (the colour dialog) in Japanese
  libstb-dev libpng-dev zlib1g-dev
  libcairo2-dev libimagequant-dev
  fonts-ipafont-gothic
  xvfb xdotool x11-utils
  openbox  # a real window manager for the dialogs' frame test and the screen-saver hosts' test
  x11-xserver-utils  # tests/x11: xrandr splits the virtual screen into two monitors
  procps xscreensaver xsecurelock  # tests/hosts: the savers inside real screen-saver hosts
  mate-screensaver dbus-daemon libglib2.0-bin dconf-gsettings-backend  # tests/hosts: in its own session
  lintian desktop-file-utils libxml2-utils  # tests/install: the package and its files
  devscripts  # tests/hardening: hardening-check
  libwayland-dev wayland-protocols  # backends/wayland: libwayland-client, wayland-scanner, xdg-shell
  weston  # tests/hosts: a Wayland session without the layer shell
  sway grim wtype swayidle foot  # tests/wayland: a headless sway, its screenshots, keys, idle tool, a window
  clang libclang-rt-14-dev  # scripts/fuzz-store.sh: clang++ with libFuzzer
  emscripten nodejs chromium  # scripts/build-web.sh, and tests/web: the site in headless Chromium
  terser brotli  # scripts/build-web.sh: minified scripts and compressed copies
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"

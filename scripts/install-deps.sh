#!/usr/bin/env bash
# Installs the Debian 12 packages the build needs (skips what is there).
set -euo pipefail
pkgs=(build-essential cmake ninja-build python3 libgtest-dev libgmock-dev libbenchmark-dev
  # The calculator's window (Qt 6 Widgets and Qt Test) with a font, and its
  # screenshot: a virtual X server and the tools that save its screen.
  qt6-base-dev libgl-dev fonts-dejavu-core xvfb xauth x11-apps netpbm xdotool)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo_cmd apt-get update
  $sudo_cmd apt-get install -y --no-install-recommends "${missing[@]}"
fi

#!/usr/bin/env bash
# Starts the calculator on a virtual X display, types the enthalpy of steam
# at 10 bar(a) and 200 °C into it as a user would (function KX_WS_IF97_HPT),
# and saves the window as build/calculator.png. Builds the program first
# when it is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${KX_CALCULATOR:-build/bin/KX_Calculator}
if [ ! -x "$bin" ]; then
  bash scripts/install-deps.sh
  cmake -S . -B build -G Ninja
  cmake --build build --target KX_Calculator
fi
out=${KX_SCREENSHOT:-build/calculator.png}
# -a: the first free display number.
xvfb-run -a -s "-screen 0 ${KX_SCREEN_SIZE:-1600x900}x24" bash -c '
  set -euo pipefail
  "$1" & pid=$!
  trap "kill $pid 2>/dev/null || true" EXIT
  wid=""
  for _ in $(seq 100); do
    wid=$(xdotool search --onlyvisible --name "^Korvex Calculator$" 2>/dev/null | head -n1 || true)
    [ -n "$wid" ] && break
    sleep 0.1
  done
  [ -n "$wid" ] || { echo "The calculator window did not appear." >&2; exit 1; }
  xdotool windowfocus --sync "$wid"
  sleep 0.5
  # Focus starts in the display: three tabs reach the function list, where
  # typing picks the function by its name; then the two argument fields.
  xdotool key --delay 60 Tab Tab Tab
  xdotool type --delay 40 "KX_WS_IF97_HPT"
  xdotool key --delay 60 Tab Tab
  xdotool type --delay 40 "10"
  xdotool key --delay 60 Tab Tab
  xdotool type --delay 40 "200"
  sleep 0.5
  xwd -id "$wid" -silent | xwdtopnm 2>/dev/null | pnmtopng > "$2"
' _ "$bin" "$out"
echo "Saved $out"

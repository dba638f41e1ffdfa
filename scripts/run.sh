#!/usr/bin/env bash
# Installs what is missing, builds everything and opens the calculator.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja
cmake --build build
echo "Built: $(ls build/lib | tr '\n' ' ')"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display to open the calculator on; scripts/calculator-screenshot.sh shows it on a virtual one." >&2
  exit 1
fi
exec build/bin/KX_Calculator

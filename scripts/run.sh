#!/usr/bin/env bash
# Installs what is missing and builds the libraries; the main job.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja
cmake --build build
echo "Built: $(ls build/lib | tr '\n' ' ')"

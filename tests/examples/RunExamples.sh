#!/usr/bin/env bash
# Runs the README's examples as a user would, from a scratch folder outside
# the repository, and compares what they print with the expected lines (the
# message's degree sign as UTF-8, not the raw Windows-1252 byte).
#   RunExamples.sh REPOSITORY LIBRARY_FOLDER C_COMPILER
set -euo pipefail
root=$1 lib=$2 cc=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

expected='h = 2828.2675 kJ/kg
code 3: KX_WS_IF97_HPT; Temperature higher than maximum value of 2000.000 °C.'
status=0
check() {
  if [ "$2" != "$expected" ]; then
    printf '%s example printed:\n%s\nexpected:\n%s\n' "$1" "$2" "$expected"
    status=1
  fi
}

"$cc" "$root/examples/steam.c" -I"$root" -L"$lib" -lKX_WS_IF97_400 -Wl,-rpath,"$lib" -o steam
check C "$(./steam)"
# The Python example finds the library beside itself; another build folder
# is named by KX_LIB_DIR.
if [ "$lib" -ef "$root/build/lib" ]; then
  check Python "$(python3 "$root/examples/steam.py")"
else
  check Python "$(KX_LIB_DIR="$lib" python3 "$root/examples/steam.py")"
fi
exit $status

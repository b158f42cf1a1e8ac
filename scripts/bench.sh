#!/usr/bin/env bash
# Times every program's first screen beside the ncurses floor program, in an
# 80 x 25 pseudo-terminal: scripts/bench.sh [RUNS [DIR]]
# RUNS defaults to 15, DIR (a configured build) to build/. Brings the programs in
# DIR up to date, builds the floor program into DIR/bench/ and prints, for every
# program, the median time to its first screen, the bytes of that screen, its
# peak memory and both against the floor's, measured in the same run.
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-15}
dir=${2:-build}
[[ $dir = /* ]] || dir=$repo/$dir
programs=(KAPI_1 KAPI_2 KAPI_3 KAPI_4 KAPI_44 KAPI_5 KAPI_6 KAPI_7 KAPI_8 KAPI_11 FOLVAR VIVUD)

if [[ ! -f $dir/CMakeCache.txt ]]; then
  echo "No build in $dir: run bash scripts/start.sh or bash scripts/build.sh first." >&2
  exit 1
fi
cmake --build "$dir" -j"$(nproc)" --target "${programs[@]}" >/dev/null
mkdir -p "$dir/bench"
"${CC:-cc}" -O2 -o "$dir/bench/floor" "$repo/scripts/bench/floor.c" -lncursesw

paths=()
for p in "${programs[@]}"; do paths+=("$dir/bin/$p"); done
python3 "$repo/scripts/bench/first_screen.py" "$runs" "$dir/bench/floor" "${paths[@]}"

#!/usr/bin/env bash
# Builds the suite: scripts/build.sh [DIR [CMAKE_OPTION...]]
# DIR defaults to build/ in the repository, the build type to Release; the
# programs land in DIR/bin/.
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-build}
shift || true
[[ $dir = /* ]] || dir=$repo/$dir

cmake -S "$repo" -B "$dir" -DCMAKE_BUILD_TYPE=Release "$@"
cmake --build "$dir" -j"$(nproc)"

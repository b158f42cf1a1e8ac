#!/usr/bin/env bash
# Builds the libFuzzer targets (every fuzz/fuzz_*.cpp) with clang and runs each
# for SECONDS; exits non-zero when the build fails or any target finds a failure.
#   fuzz/run.sh SECONDS [CMAKE_OPTION...]
# Build directory: build-fuzz in the repository (FUZZ_BUILD_DIR overrides it).
# Findings land in <build>/fuzz-work/<target>/artifacts/, with the log beside.
set -euo pipefail

seconds=${1:?usage: fuzz/run.sh SECONDS [CMAKE_OPTION...]}
shift
here=$(cd "$(dirname "$0")" && pwd)
repo=$(dirname "$here")
build=${FUZZ_BUILD_DIR:-$repo/build-fuzz}

CC=clang CXX=clang++ cmake -S "$repo" -B "$build" -DKAPI_FUZZ=ON -DKAPI_TESTS=OFF \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null

targets=()
for source in "$here"/fuzz_*.cpp; do
  targets+=("$(basename "$source" .cpp)")
done
cmake --build "$build" -j"$(nproc)" --target "${targets[@]}"

status=0
for target in "${targets[@]}"; do
  work=$build/fuzz-work/$target
  mkdir -p "$work/corpus" "$work/artifacts"
  # New inputs go to the working corpus; the seeds in the tree stay as they are.
  corpora=("$work/corpus")
  if [ -d "$here/corpus/$target" ]; then corpora+=("$here/corpus/$target"); fi
  echo "== $target: ${seconds} s"
  if "$build/fuzz/$target" -max_total_time="$seconds" -timeout=30 -print_final_stats=1 \
      -artifact_prefix="$work/artifacts/" "${corpora[@]}" >"$work/log" 2>&1; then
    grep -E "^stat::number_of_executed_units|^Done" "$work/log" || true
  else
    echo "!! $target failed; log: $work/log"
    tail -n 40 "$work/log"
    status=1
  fi
done
exit $status

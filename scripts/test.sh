#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the Release build in
# build/, then again with AddressSanitizer and UndefinedBehaviorSanitizer in
# build-asan/, then each fuzz target for 30 seconds. Every build treats compiler
# warnings as errors. A failing stage, its build as well as its tests, does not
# stop the later ones; each stage's outcome is reported at the end, and the exit
# status is non-zero when any failed.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
repo=$(dirname "$here")
jobs=$(nproc)

bash "$here/install-deps.sh"

release() {
  bash "$here/build.sh" build -DKAPI_WERROR=ON &&
    ctest --test-dir "$repo/build" --output-on-failure --timeout 120 -j"$jobs"
}

sanitizer() {
  bash "$here/build.sh" build-asan -DKAPI_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKAPI_WERROR=ON &&
    UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1} \
      ctest --test-dir "$repo/build-asan" --output-on-failure --timeout 300 -j"$jobs"
}

fuzz() {
  bash "$repo/fuzz/run.sh" 30 -DKAPI_WERROR=ON
}

outcomes=()
status=0
# A stage runs as the condition of an if, where a failing command does not end the
# script; its steps are joined with && so that a failed build skips its tests.
stage() {
  local name=$1
  shift
  echo "== $name"
  if "$@"; then
    outcomes+=("passed  $name")
  else
    outcomes+=("FAILED  $name")
    status=1
  fi
}

stage "Release build and tests" release
stage "Sanitizer build and tests" sanitizer
stage "Fuzz targets, 30 s each" fuzz

echo "== Summary"
printf '   %s\n' "${outcomes[@]}"
if ((status != 0)); then
  echo "== Some stages failed (see above)." >&2
fi
exit "$status"

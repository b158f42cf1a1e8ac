#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the Release build in
# build/, then again with AddressSanitizer and UndefinedBehaviorSanitizer in
# build-asan/, then each fuzz target for 30 seconds. A failing stage does not
# stop the later ones; the exit status is non-zero when any failed.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
repo=$(dirname "$here")
jobs=$(nproc)
status=0

bash "$here/install-deps.sh"

echo "== Release build and tests"
bash "$here/build.sh" build
ctest --test-dir "$repo/build" --output-on-failure --timeout 120 -j"$jobs" || status=1

echo "== Sanitizer build and tests"
bash "$here/build.sh" build-asan -DKAPI_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1} \
  ctest --test-dir "$repo/build-asan" --output-on-failure --timeout 300 -j"$jobs" || status=1

if [[ -f "$repo/fuzz/run.sh" ]]; then
  echo "== Fuzz targets, 30 s each"
  bash "$repo/fuzz/run.sh" 30 || status=1
fi

if ((status != 0)); then
  echo "== Some tests failed (see above)." >&2
fi
exit "$status"

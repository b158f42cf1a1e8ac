#!/usr/bin/env bash
# Installs what is missing, builds the suite and starts it at its main menu
# program FOLVAR.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
repo=$(dirname "$here")

bash "$here/install-deps.sh"
mkdir -p "$repo/build"
log=$repo/build/start.log
echo "Building (log: build/start.log) ..."
bash "$here/build.sh" build >"$log" 2>&1 || {
  tail -n 40 "$log" >&2
  echo "The build failed; the whole log is in build/start.log." >&2
  exit 1
}

exec "$repo/build/bin/FOLVAR"

#!/usr/bin/env bash
# Every part program with a title shows exactly the same title screen in a real
# terminal, with its own part number.
# Usage: title_screens.sh BIN_DIR
set -euo pipefail

if ! command -v tmux >/dev/null; then
  echo "tmux is missing" >&2
  exit 77
fi
bin=$1
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tmux_lib.sh
source "$here/tmux_lib.sh"
trap 'tmux_stop' EXIT

for part in 1 2 3 4 5 6 7 8; do
  TMUX_LIB_SESSION="title$part"
  tmux_start env TERM=screen LANG=C.UTF-8 "$bin/KAPI_$part"
  tmux_wait_for "$part.Teil"
  expected=$(sed "s/N\.Teil/$part.Teil/" "$here/title_screen.golden")
  actual=$(tmux_screen)
  if [[ "$actual" != "$expected" ]]; then
    diff <(echo "$expected") <(echo "$actual") >&2 || true
    fail "KAPI_$part: the title screen differs"
  fi
  # Each program keeps its session until the server ends: killing the last one
  # makes the server exit while the next session may already be connecting.
done
echo "title screens passed"

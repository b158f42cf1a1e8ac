#!/usr/bin/env bash
# FOLVAR starts every part program, and Esc in each part program's menu comes
# back to FOLVAR.
# Usage: chain_folvar.sh BUILD/bin
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=chain_common.sh
source "$here/chain_common.sh" "$1"

folder_with suite FOLVAR KAPI_1 KAPI_2 KAPI_3 KAPI_4 KAPI_5 KAPI_6 KAPI_7 KAPI_8

run_in suite FOLVAR
tmux_wait_for "$FOLVAR_MENU"
for part in 1 2 3 4 5 6 7 8; do
  tmux_text "$part"
  tmux_wait_gone "$FOLVAR_MENU"
  menu_after_title "$part"
  tmux_keys Escape
  tmux_wait_for "$FOLVAR_MENU"
  echo "KAPI_$part: ok"
done
tmux_keys C-j
expect_ended "FOLVAR"

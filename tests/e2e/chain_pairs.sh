#!/usr/bin/env bash
# The programs that start each other: KAPI_1 and KAPI_11, KAPI_4 and KAPI_44,
# KAPI_2 and VIVUD, each way round in the built programs.
# Usage: chain_pairs.sh BUILD/bin
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=chain_common.sh
source "$here/chain_common.sh" "$1"

folder_with pairs KAPI_1 KAPI_11 KAPI_4 KAPI_44 KAPI_2 VIVUD

# KAPI_1 key 5 opens KAPI_11's menu; its Esc shows KAPI_1's title again.
run_in pairs KAPI_1
menu_after_title 1
tmux_wait_for "ELEKTROTECHNISCHE  GRUNDRECHNUNGEN"
tmux_text "5"
tmux_wait_for "R E I H E N S C H A L T U N G"
tmux_wait_gone "GRUNDRECHNUNGEN"
expect_at 23 1 "  Auswahl:              Ctrl + ◄─┘ = Programm beenden           Esc = zum Menü"
tmux_keys Escape
menu_after_title 1
tmux_wait_for "ELEKTROTECHNISCHE  GRUNDRECHNUNGEN"
tmux_keys C-j
expect_ended "KAPI_1 after KAPI_11"

# KAPI_4 key 2 opens KAPI_44's menu; its Esc shows KAPI_4's title again.
run_in pairs KAPI_4
menu_after_title 4
tmux_wait_for "W I R K W I D E R S T A N D"
tmux_text "2"
tmux_wait_for "A U S W A H L"
tmux_wait_for "RESONANZWIDERSTAND"
tmux_wait_gone "W I R K W I D E R S T A N D"
tmux_keys Escape
menu_after_title 4
tmux_wait_for "W I R K W I D E R S T A N D"
tmux_keys C-j
expect_ended "KAPI_4 after KAPI_44"

# KAPI_44 started on its own goes back to KAPI_4 all the same.
run_in pairs KAPI_44
tmux_wait_for "RESONANZFREQUENZ"
tmux_keys Escape
menu_after_title 4
tmux_keys C-j
expect_ended "KAPI_4 after a KAPI_44 of its own"

# KAPI_2 key 2 draws the sine curve in VIVUD; any key there starts KAPI_2 again.
run_in pairs KAPI_2
menu_after_title 2
tmux_wait_for "SINUSKURVE GRAFISCH DARGESTELLT"
tmux_text "2"
tmux_wait_for "S I N U S K U R V E"
tmux_wait_for "▀"
tmux_text "x"
menu_after_title 2
tmux_wait_for "SINUSKURVE GRAFISCH DARGESTELLT"
tmux_keys C-j
expect_ended "KAPI_2 after VIVUD"
echo "chain pairs: ok"

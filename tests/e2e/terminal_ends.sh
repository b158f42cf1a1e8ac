#!/usr/bin/env bash
# Every way a program of the suite ends leaves the terminal as stty -a showed it
# before the first start, on the normal screen with the cursor shown: Ctrl+Enter,
# Ctrl+C's *Break* in a field, a chain and its return with keys typed right
# behind the chaining key, and the signals that end a program. On the way, keys
# typed fast behind Esc are keys of their own.
# Usage: terminal_ends.sh BUILD/bin
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=chain_common.sh
source "$here/chain_common.sh" "$1"

folder_with ends FOLVAR KAPI_5 KAPI_7

# --- Ctrl+Enter ---------------------------------------------------------------
run_in ends FOLVAR
tmux_wait_for "$FOLVAR_MENU"
tmux_keys C-j
expect_ended "Ctrl+Enter"

# --- A chain and its return, keys typed ahead across both starts ---------------
# Esc leaves KAPI_7 for FOLVAR; the Ctrl keys behind it are keys there (FOLVAR's
# menu ignores them), and the 7 behind them starts KAPI_7 again.
run_in ends FOLVAR
tmux_wait_for "$FOLVAR_MENU"
tmux_text 7
menu_after_title 7
tmux_keys Escape C-c C-z 'C-\' 7
menu_after_title 7
tmux_keys Escape
tmux_wait_for "$FOLVAR_MENU"
tmux_keys C-j
expect_ended "a chain and its return"

# --- Ctrl+C in a field: *Break*, then any key ends ----------------------------
run_in ends KAPI_5
menu_after_title 5
tmux_text 1
tmux_wait_for "BELIEBIGE TASTE DRÜCKEN"
tmux_text ' '
tmux_wait_for "BERECHNUNG (J/N)"
tmux_text j
tmux_wait_for "Berechnung mit..."
tmux_text 1
tmux_wait_for "Wirkwiderstand    Ω :"
# Esc typed with digits right behind it empties the field, then the digits count.
tmux_text 123
tmux_wait_for "Wirkwiderstand    Ω : 123"
tmux_keys Escape 4 5
tmux_wait_for "Wirkwiderstand    Ω : 45"
tmux_keys C-c
tmux_wait_for "*Break*"
tmux_wait_for "Beliebige Taste zum Fortsetzen drücken"
# Keys within the first half second are dropped: a space again and again until
# one ends the program.
pid=$(program_pid KAPI_5)
space_unless_gone() { kill -0 "$pid" 2>/dev/null || return 0; tmux_text ' '; return 1; }
wait_until "a key ends KAPI_5 after *Break*" space_unless_gone
expect_ended "*Break*"

# --- Signals from outside --------------------------------------------------------
for sig in TERM HUP INT QUIT USR1 USR2 ALRM PIPE; do
  # Alone on its line: after a SIGINT bash drops the rest of a command list.
  tmux_keys C-l
  tmux_text "cd $work/ends && ./FOLVAR"
  tmux_keys Enter
  tmux_wait_for "$FOLVAR_MENU"
  pid=$(program_pid FOLVAR)
  kill -"$sig" "$pid"
  tmux_wait_gone "$FOLVAR_MENU"
  tmux_text "echo \"rc=\$?\"; cd $work"
  tmux_keys Enter
  expect_ended "SIG$sig" $((128 + $(kill -l "$sig")))
done
echo "terminal ends: ok"

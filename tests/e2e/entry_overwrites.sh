#!/usr/bin/env bash
# What stands where a number was typed, on the real binaries: a result written over a
# longer entry (KAPI_3's coil quality) and a field read again after a refused longer
# entry (KAPI_6's one-primary mains) each leave only the new text in the row.
# Usage: entry_overwrites.sh BINDIR
set -euo pipefail

bin=$1
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tmux_lib.sh
source "$here/tmux_lib.sh"
walk_start "$bin/KAPI_3" KAPI_3 "$bin/KAPI_6" KAPI_6

# A whole row, as it stands on the pane (trailing blanks aside).
expect_row() {
  local row=$1 text=$2 shown
  shown=$(tmux_screen | sed -n "${row}p" | sed 's/ *$//')
  [[ "$shown" == "$text" ]] || fail "row $row is '$shown', not '$text'"
}

tmux_keys C-l
tmux_text "cd $work && ./KAPI_3; ./KAPI_6"
tmux_keys Enter
tmux_wait_for "3.Teil"
tmux_text ' '
tmux_wait_for "ESC = Hauptmenü"
tmux_text 1
tmux_wait_for "irgendeine Taste drücken"
tmux_text x
tmux_wait_for "BERECHNUNG (J/N)"
tmux_text j
tmux_wait_for "A U S W A H L ?"
tmux_text 1
tmux_wait_for "Gütefaktor             :"
fields 455 100 '' 57.148
tmux_wait_for "WEITER (J/N)"
expect_row 16 "                      Gütefaktor             :  57.15"
expect_row 14 "                      Verlustwiderstand     Ω:   5.00 Ω"
tmux_text j
tmux_wait_for "Gütefaktor             :"
fields 455 10000000 10 ''
tmux_wait_for "WEITER (J/N)"
expect_row 12 "                      Induktivität         µH:  10.00 H"
tmux_text n
tmux_wait_for "ESC = Hauptmenü"
tmux_keys C-j

tmux_wait_for "6.Teil"
tmux_text ' '
tmux_wait_for "Esc = Hauptmenü"
tmux_text 1
tmux_wait_for "irgendeine Taste drücken"
tmux_text x
tmux_wait_for "BERECHNUNG (J/N)"
tmux_text j
tmux_wait_for "BERECHNEN MIT..."
tmux_text 1
tmux_wait_for "Eisenquerschnitt   cm²:"
fields 10001
# Asked again in place: the refused entry is gone before anything is typed.
tmux_wait_for_line "                        Spannung primär   Up V:"
fields 230
tmux_wait_for_line "                        Spannung primär   Up V:  230"
fields 12 1 ''
tmux_wait_for "WEITER J/N)"
tmux_text n
tmux_wait_for "Esc = Hauptmenü"
tmux_keys C-j
tmux_wait_for '$'

#!/usr/bin/env bash
# KAPI_4 as a user walks it in a real terminal: the title, one series and one
# parallel R-L case with their results, and Ctrl+Enter ending the program with a
# usable terminal.
# Usage: kapi4_walk.sh PATH/TO/KAPI_4
set -euo pipefail

program=$1
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tmux_lib.sh
source "$here/tmux_lib.sh"
walk_start "$program" KAPI_4

tmux_keys C-l
tmux_text "cd $work && stty -g > before.txt && ./KAPI_4; echo rc=\$?"
tmux_keys Enter
tmux_wait_for "4.Teil"
expect_on_screen "Version  1.5"
tmux_text ' '
tmux_wait_for "Auswahl:                Ctrl + ◄─┘ = Programm beenden        ESC = Hauptmenü"

# 1, 1: the series circuit, case 2
tmux_text 1
tmux_wait_for "A U S W A H L"
expect_on_screen "< 1 >  REIHENSCHALTUNG" "< 2 >  PARALLELSCHALTUNG"
tmux_keys Escape
tmux_text 1
tmux_wait_for "irgendeine Taste drücken"
expect_on_screen "L = Induktivität H" "───────R───────→"
tmux_text x
tmux_wait_for "BERECHNUNG (J/N)"
expect_on_screen "Z = √R² + XL² = √R² + (wL)²"
tmux_text j
tmux_wait_for "Berechnen mit..."
tmux_text 2
tmux_wait_for "Wechselstrom   mA :"
fields 3 1 0.5 1000
tmux_wait_for "WEITER (J/N)"
expect_on_screen "Wirkwiderstand   :   3.000 Ω          Leistungsfaktor  :   0.691" \
  "Ind. Widerstand  :   3.140 Ω          Spannung am R    :   3.000 V" \
  "Scheinwiderstand :   4.343 Ω          Spannung an L    :   3.140 V"
tmux_text n
tmux_wait_for "R E S .  W I D E R S T A N D"

# 1, 2: the parallel circuit, case 1
tmux_text 1
tmux_wait_for "A U S W A H L"
tmux_text 2
tmux_wait_for "irgendeine Taste drücken"
expect_on_screen "G  = Wirkleitwert in Siemens" "PARALLELSCHALTUNG"
tmux_text x
tmux_wait_for "BERECHNUNG (J/N)"
tmux_text j
tmux_wait_for "Berechnen mit ..."
tmux_text 1
tmux_wait_for "ang. Wechselsp.  V :"
fields 1000 1 50 10
tmux_wait_for "WEITER (J/N)"
expect_on_screen "Wirkwiderstand   :1000.000 Ω         Scheinwiderstand :  299.578 Ω" \
  "Ind. Leitwert    :   3.185 mS        Strom durch L     :  31.847 mA" \
  "Scheinleitwert   :   3.338 mS"
tmux_text j
tmux_wait_for "Berechnen mit ..."
tmux_text 1
tmux_wait_for "ang. Wechselsp.  V :"
fields 1000 1 50 10
tmux_wait_for "WEITER (J/N)"
tmux_text N
tmux_wait_for "R E S .  W I D E R S T A N D"

# Ctrl+Enter ends the program with a cleared screen and exit code 0.
tmux_keys C-j
tmux_wait_for "rc=0"
tmux_text "stty -g > after.txt; cmp -s before.txt after.txt && echo tty-\"\"same"
tmux_keys Enter
tmux_wait_for "tty-same"
echo "kapi4 walk passed"

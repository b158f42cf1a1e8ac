#!/usr/bin/env bash
# KAPI_5 as a user walks it in a real terminal: the title, one series and one
# parallel case with their results, the missing main-menu program and its start
# once it is there, and Ctrl+Enter ending the program.
# Usage: kapi5_walk.sh PATH/TO/KAPI_5
set -euo pipefail

program=$1
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tmux_lib.sh
source "$here/tmux_lib.sh"
walk_start "$program" KAPI_5



start_kapi5() {
  tmux_keys C-l
  tmux_text "cd $work && ./KAPI_5"
  tmux_keys Enter
  tmux_wait_for "5.Teil"
  expect_on_screen "Version  1.5" "irgendeine Taste drücken ..."
  tmux_text ' '
  tmux_wait_for "KAPAZITÄT UND WIRKWIDERSTAND"
  expect_on_screen "< 1 >   REIHENSCHALTUNG" "< 2 >   PARALLELSCHALTUNG" \
    "Auswahl:              Ctrl + ◄─┘ = Programm beenden          ESC = Hauptmenü"
}

# --- Series case 1 --------------------------------------------------------------
start_kapi5
tmux_text 1
tmux_wait_for "BELIEBIGE TASTE DRÜCKEN"
expect_on_screen "C = Kapazität F" "══╧══" "REIHENSCHALTUNG" "───────R────────→" "\\ ↓"
tmux_keys Right
tmux_wait_for "BERECHNUNG (J/N)"
expect_on_screen "cosΦ = ─"
tmux_text x
tmux_text j
tmux_wait_for "Berechnung mit..."
tmux_text 1
tmux_wait_for "Wirkwiderstand    Ω :"
fields 1000 100 1 10
tmux_wait_for "WEITER (J/N)"
expect_on_screen "Wirkwiderstand   :1000.000 Ω" "Wechselstrom     :    5.324 mA" \
  "Kap. Widerstand  :   1.590 kΩ" "Scheinwiderstand :    1.878 kΩ" "Leistungsfaktor  :    0.532"
tmux_text n
tmux_wait_for "< 2 >   PARALLELSCHALTUNG"

# --- Parallel case 5 with a relation check, then the values that work ---------
tmux_text 2
tmux_wait_for "BELIEBIGE TASTE DRÜCKEN"
expect_on_screen "G  = Wirkleitwert S" "PARALLELSCHALTUNG" "───────G────────→" "/ ↑"
tmux_text ' '
tmux_wait_for "BERECHNUNG (J/N)"
tmux_text J
tmux_wait_for "Berechnen mit..."
tmux_text 5
tmux_wait_for "Strom durch C     mA :"
fields 1 1000 62.8 62.8
tmux_wait_for "falsche Eingabe (kann nicht berechnet werden)"
expect_on_screen "beliebige Taste drücken..."
tmux_text ' '
tmux_wait_gone "falsche Eingabe"
fields 1 1000 74.457 62.8
tmux_wait_for "WEITER (J/N)"
expect_on_screen "Wirkwiderstand  :  250.000 Ω" "Scheinwiderstand  : 134.306 Ω" \
  "Wechselspannung   :  10.000 V" "Scheinleitwert  :    7.446 mS" "Strom durch R     :  40.000 mA"
tmux_text j
tmux_wait_for "Berechnen mit..."
tmux_text 1
tmux_wait_for "Wirkwiderstand   Ω :"
fields 1000 1 1000 10
tmux_wait_for "WEITER (J/N)"
expect_on_screen "Wirkwiderstand  :    1.000 kΩ" "Scheinwiderstand  : 157.254 Ω" "Wechselstrom      :  63.591 mA"
tmux_text N
tmux_wait_for "< 1 >   REIHENSCHALTUNG"

# --- Esc: the main-menu program is missing, then there --------------------------
tmux_keys Escape
tmux_wait_for "Hauptmenü nicht gefunden / Diskette wechseln ◄─┘"
printf '#!/bin/sh\necho "FOLVAR GESTARTET"\n' >"$work/FOLVAR.EXE"
chmod +x "$work/FOLVAR.EXE"
tmux_text ' '
tmux_wait_for "FOLVAR GESTARTET"

# --- Ctrl+Enter ends the program -------------------------------------------------
start_kapi5
tmux_keys C-j
tmux_wait_gone "KAPAZITÄT UND WIRKWIDERSTAND"
tmux_text 'echo "rc=$?"'
tmux_keys Enter
tmux_wait_for "rc=0"

echo "kapi5 walk: all checks passed"

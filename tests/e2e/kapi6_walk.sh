#!/usr/bin/env bash
# KAPI_6 as a user walks it in a real terminal: the title, then one calculation of
# each topic (the mains transformer, the ideal transformer, the transformer with
# losses) with its results, and Ctrl+Enter ending the program with a usable terminal.
# Usage: kapi6_walk.sh PATH/TO/KAPI_6
set -euo pipefail

program=$1
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tmux_lib.sh
source "$here/tmux_lib.sh"
walk_start "$program" KAPI_6

back_to_menu() {  # the no answer of a result prompt
  tmux_text n
  tmux_wait_for "Esc = Hauptmenü"
  expect_on_screen "< 2 >   T R A N S F O R M A T O R"
}

tmux_keys C-l
tmux_text "cd $work && stty -g > before.txt && ./KAPI_6; echo rc=\$?"
tmux_keys Enter
tmux_wait_for "6.Teil"
expect_on_screen "Version  1.5"
tmux_text ' '
tmux_wait_for "Auswahl:              Ctrl + ◄─┘ = Programm beenden          Esc = Hauptmenü"
expect_on_screen "< 1 >   N E T Z - T R A N S F O R M A T O R"

# 1: mains transformer, one primary, the iron cross-section computed
tmux_text 1
tmux_wait_for "irgendeine Taste drücken"
expect_on_screen "N E T Z - T R A N S F O R M A T O R" "B  = magn. Flussdichte in" "Us4"
tmux_text x
tmux_wait_for "BERECHNUNG (J/N)"
expect_on_screen "Np = 37.5 * ──   V, cm²"
tmux_text j
tmux_wait_for "BERECHNEN MIT..."
tmux_text 1
tmux_wait_for "Eisenquerschnitt   cm²:"
fields 230 12 1 ''
tmux_wait_for "WEITER J/N)"
expect_on_screen "Spannung     prim. :  230.00 V" "Strom        prim. :   52.17 mA" \
  "Windungen    prim. : 2075.0  Wdg" "Windungszahl sek. :  115.0  Wdg" "Eisenquerschnitt  :    4.2  cm²"
back_to_menu

# 2 1: ideal transformer, case 1
tmux_text 2
tmux_wait_for "A U S W A H L"
tmux_text 1
tmux_wait_for "irgendeine Taste drücken"
expect_on_screen "TRANSFORMATOR OHNE VERLUSTE" "Ü = Übersetzungsverhältnis"
tmux_text x
tmux_wait_for "BERECHNUNG (J/N)"
tmux_text j
tmux_wait_for "Berechnen mit..."
tmux_text 1
tmux_wait_for "Strom        sek.  I2 mA:"
fields 230 23 1000 500
tmux_wait_for "WEITER (J/N)"
expect_on_screen "Windungszahl     sekundär  :   100.000 Windg." "Strom            primär    :    50.000 mA" \
  "Leistung                   :    11.500 W" "Übersetzungsverhältnis     :    10.000"
back_to_menu

# 2 2: transformer with losses, case 1
tmux_text 2
tmux_wait_for "A U S W A H L"
tmux_text 2
tmux_wait_for "Berechnung (J/N)"
expect_on_screen "TRANSFORMATOR MIT VERLUSTE" "P2 = P1 * ⁿ"
tmux_text j
tmux_wait_for "Berechnen mit..."
tmux_text 1
tmux_wait_for "Wirkungsgrad %      :"
fields 230 23 2 80
tmux_wait_for "WEITER (J/N)"
expect_on_screen "Strom        primär   :   250.00 mA" "Leistung     primär   :    57.50 W" \
  "Wirkungsgrad          :    80.00 %"
back_to_menu

# Ctrl+Enter ends the program with a cleared screen and exit code 0.
tmux_keys C-j
tmux_wait_for "rc=0"
tmux_text "stty -g > after.txt; cmp -s before.txt after.txt && echo tty-\"\"same"
tmux_keys Enter
tmux_wait_for "tty-same"
echo "kapi6 walk passed"

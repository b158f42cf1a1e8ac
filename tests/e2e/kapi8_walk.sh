#!/usr/bin/env bash
# KAPI_8 as a user walks it in a real terminal: the title, then one calculation
# of each of the five topics with its results, a division by zero that ends on the
# EMF results, and Ctrl+Enter ending the program with a usable terminal.
# Usage: kapi8_walk.sh PATH/TO/KAPI_8
set -euo pipefail

program=$1
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tmux_lib.sh
source "$here/tmux_lib.sh"
walk_start "$program" KAPI_8

back_to_menu() {  # the no answer of a result prompt
  tmux_text n
  tmux_wait_for "Esc = Hauptmenü"
  expect_on_screen "< 5 >   Antennenverteiler"
}

tmux_keys C-l
tmux_text "cd $work && stty -g > before.txt && ./KAPI_8; echo rc=\$?"
tmux_keys Enter
tmux_wait_for "8.Teil"
expect_on_screen "Version  1.5" "irgendeine Taste drücken ..."
tmux_text ' '
tmux_wait_for "Auswahl:              Ctrl + ◄─┘ = Programm beenden          Esc = Hauptmenü"

# 1: EMF, terminal voltage and short-circuit current from E, Ri and Ra
tmux_text 1
tmux_wait_for "beliebige Taste drücken"
expect_on_screen "Bei Leerlauf:" "u  = E = Ik * Ri"
tmux_text x
tmux_wait_for "Berechnung (j/n)"
tmux_text j
tmux_wait_for "wählen Sie aus ..."
tmux_text 1
tmux_wait_for "Außenwiderstand    Ra  Ω:"
fields 12 0.5 5.5
tmux_wait_for "wiederholen (j/n)"
expect_on_screen "Klemmenspannung     EMK E :   12.000 V" "Spannungsverlust am Ri  U :    1.000 V" \
  "Klemmensp. bei Belast.  u :   11.000 V" "Strom                   I :    2.000 A" \
  "Kurzschlußstrom        Ik :   24.000 A"
back_to_menu

# 2: voltage drop of a supply line
tmux_text 2
tmux_wait_for "irgendeine Taste drücken ..."
tmux_text x
tmux_wait_for "berechnen (j/n)"
tmux_text j
tmux_wait_for "Gammawerte"
fields 100 10 1.5 56 230
tmux_wait_for "wiederholen  (j/n)"
expect_on_screen "Spannungsabfall              :        23.810 V" "Spannungsabfall in %         :        10.352 %"
back_to_menu

# 3: cells in series
tmux_text 3
tmux_wait_for "wählen Sie aus ..."
tmux_text 1
tmux_wait_for "berechnen (j/n)"
tmux_text j
tmux_wait_for "Außenwiderstand               Ω :"
fields 4 1.5 0.5 10
tmux_wait_for "wiederholen (j/n)"
expect_on_screen "Stromstärke                     :      0.50000 A" "     4 Stk."
back_to_menu

# 4: heating time of water
tmux_text 4
tmux_wait_for "weiter mit irgendeiner Taste ..."
tmux_text x
tmux_wait_for "berechnen (j/n)"
tmux_text j
tmux_wait_for "Ihre Wahl ..."
tmux_text 2
tmux_wait_for "Wirkungsgrad           % :"
fields 2000 10 15 85 90
tmux_wait_for "wiederholen (j/n)"
expect_on_screen "Erzeugte Wärmemenge      :      700.00 kcal" "Elektrische Arbeit       :      902.22 Wh" \
  "0.45 h   =   27.07 min" "2.00 kW"
back_to_menu

# 5: symmetric antenna distribution section
tmux_text 5
tmux_wait_for "irgendeine Taste drücken ..."
tmux_text x
tmux_wait_for "berechnen (j/n)"
tmux_text j
tmux_wait_for "Ihre Wahl ..."
tmux_text 1
tmux_wait_for "Eingangsspannung     mV :"
fields 75 4 1000
tmux_wait_for "wiederholen (j/n)"
expect_on_screen "Dämpfung                :       7.0" "Ausgangsspannung        :     142.86 mV" \
  "Widerstand R1           :     128.6  Ω" "Widerstand R2           :     100.0  Ω"

# One consumer divides by zero: the handler's message, then the EMF results as the
# topics left them (E, Ri, Ra and I of the cells, U as the line's voltage drop).
tmux_text j
tmux_wait_for "Eingangsspannung     mV :"
fields 75 1 1000
tmux_wait_for "Eingaben nicht zulässig  < nicht logisch >   ◄─┘"
tmux_text x
tmux_wait_for "wiederholen (j/n)"
expect_on_screen "Klemmenspannung     EMK E :    1.500 V" "Außenwiderstand        Ra :   10.000 Ω" \
  "Klemmensp. bei Belast.  u :   23.810 V" "Strom                   I :  500.000 mA"
back_to_menu

# Ctrl+Enter ends the program with a cleared screen and exit code 0.
tmux_keys C-j
tmux_wait_for "rc=0"
tmux_text "stty -g > after.txt; cmp -s before.txt after.txt && echo tty-\"\"same"
tmux_keys Enter
tmux_wait_for "tty-same"
echo "kapi8 walk passed"

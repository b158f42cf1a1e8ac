#!/usr/bin/env bash
# KAPI_7 as a user walks it in a real terminal: the title, then one calculation
# of each of the six topics with its results, and Ctrl+Enter ending the program
# with a usable terminal.
# Usage: kapi7_walk.sh PATH/TO/KAPI_7
set -euo pipefail

program=$1
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tmux_lib.sh
source "$here/tmux_lib.sh"
walk_start "$program" KAPI_7



back_to_menu() {  # the no answer of a result prompt
  tmux_text n
  tmux_wait_for "Esc = Hauptmenü"
  expect_on_screen "< 6 >   D Ä M P F U N G S G L I E D E R"
}

tmux_keys C-l
tmux_text "cd $work && stty -g > before.txt && ./KAPI_7; echo rc=\$?"
tmux_keys Enter
tmux_wait_for "7.Teil"
expect_on_screen "Version  1.5" "irgendeine Taste drücken ..." "╔═══" "═══╝"
tmux_text ' '
tmux_wait_for "Auswahl:            Ctrl + ◄─┘ = Programm beenden            Esc = Hauptmenü"

# 1: time constant of a filter section
tmux_text 1
tmux_wait_for "R - C  UND  C - R  SIEBGLIEDER"
tmux_text 1
tmux_wait_for "Berechnung (j/n)"
expect_on_screen "Zeitkonstante von Siebgliedern" "τ = R * C (s, MΩ, µF;"
tmux_text j
tmux_wait_for "Widerstand      kΩ:"
fields 10 100 ''
tmux_wait_for "weiter (j/n)"
expect_on_screen "Widerstand        :   10.00 kΩ" "Kondensator       :  100.00 nF" \
  "τ (tau)           :    1.00 ms"
back_to_menu

# 2: inductance and capacitance of a twin line
tmux_text 2
tmux_wait_for "irgendeine Taste drücken"
tmux_text x
tmux_wait_for "Berechnung (j/n)"
tmux_text j
tmux_wait_for "Koaxialleitung"
tmux_text 1
tmux_wait_for "Dielektrizitätskonstante ε:"
fields 1 10 1 1 1
tmux_wait_for "weiter (j/n)"
expect_on_screen "Induktivität            µH:         1.20 µH" "Kapazität               pF:         9.21 pF"
back_to_menu

# 3: wave impedance of a line
tmux_text 3
tmux_wait_for "Wellenwiderstand von Flachkabeln"
tmux_text 1
tmux_wait_for "Berechnung (j/n)"
tmux_text j
tmux_wait_for "Wellenwiderstand    Ω:"
fields 0.25 100 ''
tmux_wait_for "weiter (j/n)"
expect_on_screen "Wellenwiderstand    Ω:        50.00 Ω"
back_to_menu

# 4: voltage attenuation in decibel and neper
tmux_text 4
tmux_wait_for "irgendeine Taste drücken"
tmux_text x
tmux_wait_for "Berechnung (j/n)"
tmux_text j
tmux_wait_for "Leistungsverstärkung"
tmux_text 1
tmux_wait_for "Ausgangsspannung  U2 V:"
fields 10 1
tmux_wait_for "weiter (j/n)"
expect_on_screen "Spannungsverhältnis   :   10.00" "Spannungsdämpfung   dB:   20.00 dB    2.30 Np"
back_to_menu

# 5: attenuation of a line
tmux_text 5
tmux_wait_for "Berechnung (j/n)"
tmux_text j
tmux_wait_for "Leitungsdämpfung in Neper"
tmux_text 1
tmux_wait_for "Leitungslänge         l m:"
fields 1 1000
tmux_wait_for "weiter (j/n)"
expect_on_screen "Dämpfung der Leitung     :    1.0 Np =       8.7 dB"
back_to_menu

# 6: T attenuator pad
tmux_text 6
tmux_wait_for "A U S W A H L"
tmux_text 1
tmux_wait_for "irgendeine Taste drücken"
tmux_text x
tmux_wait_for "Berechnung (j/n)"
tmux_text j
tmux_wait_for "Anpassungswiderstand    Ω:"
fields 1000 100 600
tmux_wait_for "weiter (j/n)"
expect_on_screen "Ausgangsspannung      Ua :   100.00 mV" "Widerstand            R1 :   490.91 Ω" \
  "Widerstand            R2 :   121.21 Ω"
back_to_menu

# Ctrl+Enter ends the program with a cleared screen and exit code 0.
tmux_keys C-j
tmux_wait_for "rc=0"
tmux_text "stty -g > after.txt; cmp -s before.txt after.txt && echo tty-\"\"same"
tmux_keys Enter
tmux_wait_for "tty-same"
echo "kapi7 walk passed"

#!/usr/bin/env bash
# KAPI_3 as a user walks it in a real terminal: the title, then one calculation
# of each topic (quality factor, tuning, trimming capacitors, oscillator range,
# image frequency, reception points) with its results, and Ctrl+Enter ending the
# program with a usable terminal.
# Usage: kapi3_walk.sh PATH/TO/KAPI_3
set -euo pipefail

program=$1
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tmux_lib.sh
source "$here/tmux_lib.sh"
walk_start "$program" KAPI_3

menu_line="Auswahl:              Ctrl + ◄─┘ = Programm beenden          ESC = Hauptmenü"

back_to_menu() {  # the no answer of a result prompt
  tmux_text n
  tmux_wait_for "$menu_line"
  expect_on_screen "< 3 >  O S Z I L L A T O R - S P I E G E L F R E Q U E N Z"
}

tmux_keys C-l
tmux_text "cd $work && stty -g > before.txt && ./KAPI_3; echo rc=\$?"
tmux_keys Enter
tmux_wait_for "3.Teil"
expect_on_screen "Version  1.5" "irgendeine Taste drücken ..."
tmux_text ' '
tmux_wait_for "$menu_line"

# 1: quality factor of a coil
tmux_text 1
tmux_wait_for "irgendeine Taste drücken"
expect_on_screen "fres = Resonanzfrequenz"
tmux_text x
tmux_wait_for "BERECHNUNG (J/N)"
tmux_text j
tmux_wait_for "A U S W A H L ?"
tmux_text 1
tmux_wait_for "Gütefaktor             :"
fields 1000 100 10 ''
tmux_wait_for "WEITER (J/N)"
expect_on_screen "Resonanzfrequenz    kHz:1000.00 kHz" "Induktivität         µH: 100.00 µH" \
  "Gütefaktor             :  62.80"
back_to_menu

# 2: tuning with a variable capacitor, option 1
tmux_text 2
tmux_wait_for "SCHWINGKREIS MIT SERIENKONDENSATOR"
tmux_text 1
tmux_wait_for "Berechnung (j/n)"
tmux_text j
tmux_wait_for "berechnen mit..."
tmux_text 1
tmux_wait_for "obere Frequenz   fo kHz:"
fields 10 400 1600
tmux_wait_for "WEITER (J/N)"
expect_on_screen "Kapazitätsverhältnis  :     40.00" "untere Frequenz       :    252.98 kHz" \
  "Induktivität (Spule)  :    989.45 µH"
back_to_menu

# 2: the parallel trimming capacitor
tmux_text 2
tmux_wait_for "SCHWINGKREIS MIT SERIENKONDENSATOR"
tmux_text 2
tmux_wait_for "Berechnung (j/n)"
tmux_text j
tmux_wait_for "Drehko-Endkapazität      Ce  pF:"
fields 520 1600 10 500
tmux_wait_for "WEITER J/N)"
expect_on_screen "Parallelkapazität      :       47.87 pF" "Kapazitätsänderung     :      490.00 pF"
back_to_menu

# 2: the series trimming capacitor
tmux_text 2
tmux_wait_for "SCHWINGKREIS MIT SERIENKONDENSATOR"
tmux_text 3
tmux_wait_for "Berechnung (j/n)"
tmux_text j
tmux_wait_for "Drehko-Endkapazität     Ce  pF:"
fields 520 1600 10 500
tmux_wait_for "WEITER (J/N)"
expect_on_screen "Serienkapazität     :         104.45 pF"
back_to_menu

oscillator_menu() {
  tmux_text 3
  tmux_wait_for "beliebige Taste drücken"
  tmux_text x
  tmux_wait_for "DIE ZWEI EMPFANGSPUNKTE EINES SENDERS"
}

# 3: tuning and oscillator range, option 1
oscillator_menu
tmux_text 1
tmux_wait_for "berechnen mit..."
tmux_text 1
tmux_wait_for "Zwischenfrequenz fz kHz  :"
fields 187 571 460
tmux_wait_for "WEITER (J/N)"
expect_on_screen "Frequenzbereich    fe1:         1.604 MHz" "Frequenzbereich    fe2:       525.394 kHz" \
  "Oszillatorfrequenz fo1:         2.064 MHz"
back_to_menu

# 3: image frequency, option 1
oscillator_menu
tmux_text 2
tmux_wait_for "berechnen mit.."
tmux_text 1
tmux_wait_for "Zwischenfrequenz      fz kHz:"
fields 1000 460
tmux_wait_for "WEITER (J/N)"
expect_on_screen "Oszillatorfrequenz   :          1.460 MHz" "möglicher Störsender :          1.920 MHz"
back_to_menu

# 3: the two reception points, option 1
oscillator_menu
tmux_text 3
tmux_wait_for "berechnen mit..."
tmux_text 1
tmux_wait_for "Zwischenfrequenz     fz kHz:"
fields 1500 460
tmux_wait_for "WEITER (J/N)"
expect_on_screen "zweiter Empfangspunkt fe2:    580.000 kHz" "Wellenlänge              :    517.241 m"
back_to_menu

# Ctrl+Enter ends the program with a cleared screen and exit code 0.
tmux_keys C-j
tmux_wait_for "rc=0"
tmux_text "stty -g > after.txt; cmp -s before.txt after.txt && echo tty-\"\"same"
tmux_keys Enter
tmux_wait_for "tty-same"
echo "kapi3 walk passed"

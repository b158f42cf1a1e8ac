#!/usr/bin/env bash
# KAPI_2 as a user walks it in a real terminal: the title, one calculation of each
# topic with its results, the start of VIVUD from the main menu and its way back,
# and Ctrl+Enter ending the program with a usable terminal.
# Usage: kapi2_walk.sh PATH/TO/KAPI_2 (VIVUD is built beside it)
set -euo pipefail

program=$1
vivud=$(dirname "$program")/VIVUD
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tmux_lib.sh
source "$here/tmux_lib.sh"
[[ -x "$vivud" ]] || { echo "VIVUD is not built beside $program" >&2; exit 1; }
walk_start "$program" KAPI_2 "$vivud" VIVUD

menu() {  # the main menu, drawn anew
  tmux_wait_for "ESC = Hauptmenü"
  expect_on_screen "< 3 >       INDUKTIVITÄT  -  KAPAZITÄT"
}

back_to_menu() {  # the no answer of a result prompt
  tmux_text n
  menu
}

tmux_keys C-l
tmux_text "cd $work && stty -g > before.txt && ./KAPI_2; echo rc=\$?"
tmux_keys Enter
tmux_wait_for "2.Teil"
expect_on_screen "Version  1.5"
tmux_text ' '
menu

# 1: alternating voltage, frequency and wavelength: the wave from its period
tmux_text 1
tmux_wait_for "GRUNDFORMELN"
tmux_text x
tmux_wait_for "Berechnung (J/N)"
expect_on_screen "║ 1000 m ║  300 kHz ║"
tmux_text j
tmux_wait_for "A U S W A H L"
tmux_text 3
tmux_wait_for "Schwingungsdauer t µs:"
fields '' '' 20
tmux_wait_for "WEITER (J/N)"
expect_on_screen "Wellenlänge     :           6,000.000 m" "Frequenz        :              50.000 kHz" \
  "Schwingungsdauer:              20.000 µs"
back_to_menu

# 3, 1: inductance, the inductive reactance at mains frequency
tmux_text 3
tmux_wait_for "I N D U K T I V I T Ä T"
tmux_text 1
tmux_wait_for "Parallelschaltung von Spulen"
tmux_text x
tmux_wait_for "L = Induktivität in Henry"
tmux_text x
tmux_wait_for "BERECHNUNG (J/N)"
tmux_text j
tmux_wait_for "I N U K T I V I T Ä T"
tmux_text 2
tmux_wait_for "ind.Widerstand (Ω):"
fields 1 50 ''
tmux_wait_for "WEITER (J/N)"
expect_on_screen "Induktivität  :                    1.0 H" "ind.Widerstand:                  314.0 Ω"
back_to_menu

# 3, 2: capacitance, two capacitors in series
tmux_text 3
tmux_wait_for "K A P A Z I T Ä T"
tmux_text 2
tmux_wait_for "Plattenkondensator:"
tmux_text x
tmux_wait_for "Kapazitäten in Reihenschaltung"
tmux_text x
tmux_wait_for "TEILE DER EINHEIT FARAD"
tmux_text j
tmux_wait_for "Kapazitiver Widerstand"
tmux_text 2
tmux_wait_for "ges.Kapazität Cg (nF):"
fields 100 100 ''
tmux_wait_for "WEITER (J/N)"
expect_on_screen "GESAMTKAPAZITÄT:             50.000 nF"
back_to_menu

# 3, 2, 4: capacitive reactance, written in place
tmux_text 3
tmux_wait_for "K A P A Z I T Ä T"
tmux_text 2
tmux_wait_for "Plattenkondensator:"
tmux_text x
tmux_wait_for "Kapazitäten in Reihenschaltung"
tmux_text x
tmux_wait_for "TEILE DER EINHEIT FARAD"
tmux_text j
tmux_wait_for "Kapazitiver Widerstand"
tmux_text 4
tmux_wait_for "Beliebige Taste drücken"
tmux_text x
tmux_wait_for "KAPAZITIVER WIDERSTAND  (C,f,Xc)"
tmux_text 1
tmux_wait_for "Kap.Widerstand Xc (Ω) :"
fields 100 50 ''
tmux_wait_for "WEITER (J/N)"
expect_on_screen "Kapazität       C (nF):   100.00 nF" "Frequenz        f (Hz):    50.00 Hz" \
  "Kap.Widerstand Xc (Ω) :    31.85 kΩ"
back_to_menu

# 2: VIVUD starts in place of KAPI_2; a key there brings KAPI_2 back.
tmux_text 2
tmux_wait_for "S I N U S K U R V E"
tmux_wait_gone "INDUKTIVITÄT  -  KAPAZITÄT"
tmux_text x
tmux_wait_for "2.Teil"
tmux_text ' '
menu

# Ctrl+Enter ends the program with a cleared screen and exit code 0.
tmux_keys C-j
tmux_wait_for "rc=0"
tmux_text "stty -g > after.txt; cmp -s before.txt after.txt && echo tty-\"\"same"
tmux_keys Enter
tmux_wait_for "tty-same"
echo "kapi2 walk passed"

#!/usr/bin/env bash
# KAPI_1 as a user walks it in a real terminal: the title, the colour code of one
# resistor, one Ohm's-law calculation, and Ctrl+Enter ending the program with a
# usable terminal.
# Usage: kapi1_walk.sh PATH/TO/KAPI_1
set -euo pipefail

program=$1
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tmux_lib.sh
source "$here/tmux_lib.sh"
walk_start "$program" KAPI_1

back_to_menu() {  # the no answer of a result prompt
  tmux_text n
  tmux_wait_for "ESC = Hauptmenü"
  expect_on_screen "< 5 >  Reihenschaltung"
}

tmux_keys C-l
tmux_text "cd $work && stty -g > before.txt && ./KAPI_1; echo rc=\$?"
tmux_keys Enter
tmux_wait_for "1.Teil"
expect_on_screen "Version  1.5"
tmux_text ' '
tmux_wait_for "AUSWAHL:              Ctrl + ◄─┘ = Programm beenden          ESC = Hauptmenü"
expect_on_screen "ELEKTROTECHNISCHE  GRUNDRECHNUNGEN" "< 1 >  Farbcode von Widerständen"

# 1: yellow, violet, red and an unknown fourth ring
tmux_text 1
tmux_wait_for "1 . Farbring:"
expect_on_screen "UMRECHNUNG DER FARBZEICHNUNG VON WIDERSTÄNDEN" \
  "schwarz,braun,rot,orange,gelb,grün,blau,violett,grau,weiss,silber,gold"
fields g v r ''
tmux_wait_for "weiter (j/n)"
expect_on_screen "2 . Farbring: v" "Widerstandswert =   4.7 kΩ" "Toleranz        =  20.0 %"
# An upper-case key is no colour: the message, then the screen anew.
tmux_text j
tmux_wait_for "1 . Farbring:"
fields B s r d
tmux_wait_for "weiter mit irgendeiner Taste"
expect_on_screen "****  fehlerhafte Eingabe  ****" "falsche Farbkombination - verschrieben ???"
tmux_text x
tmux_wait_gone "fehlerhafte Eingabe"
fields b s r d
tmux_wait_for "weiter (j/n)"
expect_on_screen "Widerstandswert = %1000.00 Ω" "Toleranz        =   5.0 %"
back_to_menu

# 2: the voltage of 2 A through 501 Ω
tmux_text 2
tmux_wait_for "BERECHNUNG (J/N)"
expect_on_screen "OHMSCHES GESETZ" "GRUNDFORMEL:  U = I * R"
tmux_text j
tmux_wait_for "< 4 >  LEITWERT"
tmux_text 1
tmux_wait_for "LEITWERT   (G) S:"
expect_on_screen "S P A N N U N G" "nur zwei Eingaben"
fields 2 501 ''
tmux_wait_for "WEITER (J/N)"
expect_on_screen "STROM      (I) A: 2" "WIDERSTAND (R) Ω: 501" "Die Spannung (U) beträgt:    1.002 kV"
back_to_menu

# Ctrl+Enter ends the program with a cleared screen and exit code 0.
tmux_keys C-j
tmux_wait_for "rc=0"
tmux_text "stty -g > after.txt; cmp -s before.txt after.txt && echo tty-\"\"same"
tmux_keys Enter
tmux_wait_for "tty-same"
echo "kapi1 walk passed"

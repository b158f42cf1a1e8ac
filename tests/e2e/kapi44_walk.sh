#!/usr/bin/env bash
# KAPI_44 as a user walks it in a real terminal, started on its own: one
# calculation of the resonance frequency (opened with the space bar), one series
# and one parallel resonance resistance, both bandwidth screens, and Ctrl+Enter
# ending the program with a usable terminal.
# Usage: kapi44_walk.sh PATH/TO/KAPI_44
set -euo pipefail

program=$1
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tmux_lib.sh
source "$here/tmux_lib.sh"
walk_start "$program" KAPI_44

main_menu() {
  tmux_wait_for "ESC = zum Menü"
  expect_on_screen "< 1 >    RESONANZFREQUENZ" "< 2 >    RESONANZWIDERSTAND" "A U S W A H L"
}

to_resistance_menu() {
  tmux_text 2
  tmux_wait_for "beliebige Taste drücken"
  expect_on_screen "Rres = Resonanzwiderstand"
  tmux_text x
  tmux_wait_for "= 2π * L * b"
  tmux_text x
  tmux_wait_for "vernachlässigt werden."
  tmux_text x
  tmux_wait_for "Berechnung (J/N)"
  tmux_text j
  tmux_wait_for "RESONANZ VON SERIEN-SCHWINGKREISEN"
}

tmux_keys C-l
tmux_text "cd $work && stty -g > before.txt && ./KAPI_44; echo rc=\$?"
tmux_keys Enter
main_menu

# 1: resonance frequency from C and L, opened with the space bar
tmux_text 1
tmux_wait_for "Resonanzbedingung: XL = XC"
tmux_text x
tmux_wait_for "mit kHz,mH,pF"
tmux_text j
tmux_wait_for "INDUKTIVITÄT  SPULE"
tmux_text ' '
tmux_wait_for "Kapazität     pF:"
fields 100 1
tmux_wait_for "WEITER (J/N)"
expect_on_screen "Resonanzfrequenz:    503.300 kHz" "Kapazität       :    100.000 pF"
tmux_text x
main_menu

# 2, 1, 1: series resonance resistance from C, L and Q
to_resistance_menu
tmux_text 1
tmux_wait_for "Berechnen mit ???"
tmux_text 1
tmux_wait_for "Gütefaktor     :"
fields 100 100 100
tmux_wait_for "WEITER (J/N)"
expect_on_screen "Resonanzfrequenz    :     1.59 MHz" "Resonanzwiderstand  :    10.00 Ω"
tmux_text n
main_menu

# 2, 3, 1: parallel resonance resistance from C, L and Q
to_resistance_menu
tmux_text 3
tmux_wait_for "Berechnen mit ???"
tmux_text 1
tmux_wait_for "Gütefaktor       :"
fields 100 1 100
tmux_wait_for "WEITER (J/N)"
expect_on_screen "Resonanzfrequenz     : 503.300 kHz" "Resonanzwiderstand   : 316.072 kΩ"
tmux_text n
main_menu

# 2, 2: series bandwidth, one value missing first
to_resistance_menu
tmux_text 2
tmux_wait_for "nur zwei Eingaben"
fields 1 '' ''
tmux_wait_for "eine Eingabe fehlt"
tmux_text x
tmux_wait_for "Resonanzwiderstand  Ω :"
fields 1 10 ''
tmux_wait_for "WEITER (J/N)"
expect_on_screen "Resonanzwiderstand:      62.80 Ω"
tmux_text q
main_menu

# 2, 4: parallel bandwidth
to_resistance_menu
tmux_text 4
tmux_wait_for "Res.Widerstand     kΩ:"
fields 100 10 ''
tmux_wait_for "WEITER (J/N)"
expect_on_screen "Resonanzwiderstand  :  159.00 kΩ"
tmux_text n
main_menu

# Ctrl+Enter ends the program with a cleared screen and exit code 0.
tmux_keys C-j
tmux_wait_for "rc=0"
tmux_text "stty -g > after.txt; cmp -s before.txt after.txt && echo tty-\"\"same"
tmux_keys Enter
tmux_wait_for "tty-same"
echo "kapi44 walk passed"

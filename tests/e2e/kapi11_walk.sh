#!/usr/bin/env bash
# KAPI_11 as a user walks it in a real terminal: its menu, one calculation of each
# of the four topics with its results, a divider input the handler answers, and
# Ctrl+Enter ending the program with a usable terminal.
# Usage: kapi11_walk.sh PATH/TO/KAPI_11
set -euo pipefail

program=$1
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tmux_lib.sh
source "$here/tmux_lib.sh"
walk_start "$program" KAPI_11

back_to_menu() {  # the no answer of a result prompt
  tmux_text n
  tmux_wait_for "Esc = zum Menü"
  expect_on_screen "< 4 >  L E I T U N G S W I D E R S T A N D"
}

tmux_keys C-l
tmux_text "cd $work && stty -g > before.txt && ./KAPI_11; echo rc=\$?"
tmux_keys Enter
# No title: the menu at once.
tmux_wait_for "Auswahl:              Ctrl + ◄─┘ = Programm beenden           Esc = zum Menü"
expect_on_screen "< 1 >  R E I H E N S C H A L T U N G" "< 3 >  T E I L S P A N N U N G"

# 1: series resistors
tmux_text 1
tmux_wait_for "BERECHNUNG (J/N)"
expect_on_screen "GRUNDFORMEL: Rg = R1 + R2 + R3 +... ΣR"
tmux_text j
tmux_wait_for "Widerstand R5:"
fields 100 220 330 470 1000
tmux_wait_for "WEITER J/N)"
expect_on_screen "Der Gesamtwiderstand beträgt:   2.120 kΩ"
back_to_menu

# 2: two parallel resistors, the second one computed from the total
tmux_text 2
tmux_wait_for "BERECHNUNG (J/N)"
tmux_text j
tmux_wait_for "AUSWAHL:"
tmux_text 1
tmux_wait_for "Ges.Widerstand Rg Ω:"
fields 300 '' 200
tmux_wait_for "WEITER (J/N)"
expect_on_screen "Widerstand     R1 Ω:   300.00 Ω" "Widerstand     R2 Ω:   600.00 Ω" \
  "Ges.Widerstand Rg Ω:   200.00 Ω"
back_to_menu

# 3: voltage divider with two resistors, and a total below the other voltage
tmux_text 3
tmux_wait_for "beliebige Taste drücken"
tmux_text x
tmux_wait_for "BERECHNUNG (J/N)"
tmux_text j
tmux_wait_for "A U S W A H L:"
tmux_text 1
tmux_wait_for "Strom        I  A:"
fields 1000 3000 '' '' 12 ''
tmux_wait_for "WEITER (J/N)"
expect_on_screen "Widerstand   R1 Ω: 1000.00 Ω" "Widerstand   R2 Ω:    3.00 kΩ" "Spannung     U1 V:    3.00 V" \
  "Spannung     U2 V:    9.00 V" "Strom        I  A:    3.00 mA"
tmux_text j
tmux_wait_gone "WEITER (J/N)"
fields 1000 '' '' 9 5 ''
tmux_wait_for "Eingabefehler (kann nicht berechnet werden)"
expect_on_screen "irgendeine Taste drücken"
tmux_text x
tmux_wait_gone "Eingabefehler"
tmux_wait_for "Strom        I  A:"
fields '' '' '' '' '' ''
tmux_wait_for "Eingaben fehlen"
tmux_text x
tmux_wait_gone "Eingaben fehlen"
fields 1000 3000 3 '' '' ''
tmux_wait_for "WEITER (J/N)"
back_to_menu

# 4: line resistance, named from its specific resistance
tmux_text 4
tmux_wait_for "BERECHNUNG J/N"
tmux_text j
tmux_wait_for "StCrAl -WM140 1.4"
expect_on_screen "Materialwerte" "nur drei Eingaben"
fields '' 100 1.5 0.01786 '' ''
tmux_wait_for "WEITER (J/N)"
expect_on_screen "Widerstand der Leitung  :          1.19     Ω" \
  "Spezifischer Widerstand :         0.01786  Rho =   Kupfer" "Leitfähigkeit           :         55.9910   Kappa"
back_to_menu

# Ctrl+Enter ends the program with a cleared screen and exit code 0.
tmux_keys C-j
tmux_wait_for "rc=0"
tmux_text "stty -g > after.txt; cmp -s before.txt after.txt && echo tty-\"\"same"
tmux_keys Enter
tmux_wait_for "tty-same"
echo "kapi11 walk passed"

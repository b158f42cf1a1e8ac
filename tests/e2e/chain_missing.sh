#!/usr/bin/env bash
# Esc in each part program whose target is not beside it: the program's own
# message, a key tries again (in vain, then with the target put in place), and
# Ctrl+Enter ends with exit code 0 and the terminal as it was.
# Usage: chain_missing.sh BUILD/bin
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=chain_common.sh
source "$here/chain_common.sh" "$1"

# program, part number (none: no title), target, message row, column and text,
# a text the started target shows
cases=(
  "KAPI_1|1|FOLVAR|23|16|Diskette wechseln / Teil nicht gefunden   ◄─┘|$FOLVAR_MENU"
  "KAPI_11||KAPI_1|23|16|Diskette wechseln / Teil nicht gefunden   ◄─┘|1.Teil"
  "KAPI_2|2|FOLVAR|21|20|Diskette wechseln / Teil nicht gefunden   ◄─┘|$FOLVAR_MENU"
  "KAPI_3|3|FOLVAR|22|20|Diskette wechseln / Teil nicht vorhanden  ◄─┘|$FOLVAR_MENU"
  "KAPI_4|4|FOLVAR|22|15| Teil nicht gefunden / Diskette wechseln  ◄─┘|$FOLVAR_MENU"
  "KAPI_44||KAPI_4|22|15|Menü nicht gefunden / Diskette wechseln  ◄─┘|4.Teil"
  "KAPI_5|5|FOLVAR|20|18|Hauptmenü nicht gefunden / Diskette wechseln ◄─┘|$FOLVAR_MENU"
  "KAPI_6|6|FOLVAR|20|16|Hauptmenü nicht gefunden / Diskette wechseln  ◄─┘|$FOLVAR_MENU"
  "KAPI_7|7|FOLVAR|22|16|Diskette wechseln / Teil nicht gefunden   ◄─┘|$FOLVAR_MENU"
  "KAPI_8|8|FOLVAR|20|16|Hauptmenü nicht gefunden / Diskette wechseln  ◄─┘|$FOLVAR_MENU"
)

to_menu() {  # PART: past the title, if the program has one
  if [[ -n "$1" ]]; then
    menu_after_title "$1"
  else
    tmux_wait_for "Programm beenden"
  fi
}

for c in "${cases[@]}"; do
  IFS='|' read -r program part target row col message started <<<"$c"

  # The message, a retry that fails again, then Ctrl+Enter.
  folder_with "$program" "$program"
  run_in "$program" "$program"
  to_menu "$part"
  tmux_keys Escape
  tmux_wait_for "$message"
  expect_at "$row" "$col" "$message"
  pid=$(program_pid "$program")
  taken=$(bytes_read "$pid")
  tmux_text "x"
  wait_until "$program takes the key" read_past "$pid" "$taken"
  expect_at "$row" "$col" "$message"
  tmux_keys C-j
  expect_ended "$program, Ctrl+Enter at its message"

  # A retry finds the target once it is there.
  run_in "$program" "$program"
  to_menu "$part"
  tmux_keys Escape
  tmux_wait_for "$message"
  cp "$bin/$target" "$work/$program/"
  tmux_text "x"
  tmux_wait_for "$started"
  tmux_wait_gone "$message"
  [[ "$started" == "$FOLVAR_MENU" ]] || tmux_keys Space
  tmux_wait_for "Programm beenden"
  tmux_keys C-j
  expect_ended "$target started by $program's retry"
  echo "$program: ok"
done

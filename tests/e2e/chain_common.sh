# The part programs in a real terminal, started from a shell in tmux, each run in
# a folder that holds only the programs the test gives it. Source it from bash
# with the build's bin/ folder as $1.
set -euo pipefail

if ! command -v tmux >/dev/null; then
  echo "tmux is missing" >&2
  exit 77
fi
bin=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=tmux_lib.sh
source "$here/tmux_lib.sh"

work=$(mktemp -d)
trap 'tmux_stop; sleep 0.1; rm -rf "$work"' EXIT

tmux_start_shell "$work"
tmux_wait_for '$'
tmux_text "cd $work && ulimit -c 0 && stty -g > before.txt && stty -a > before-a.txt"
tmux_keys Enter

folder_with() {  # NAME PROGRAM...: a fresh folder $work/NAME holding copies of the programs
  local dir=$work/$1
  shift
  rm -rf "$dir"
  mkdir -p "$dir"
  local p
  for p in "$@"; do
    [[ -x "$bin/$p" ]] || fail "$bin/$p is not built"
    cp "$bin/$p" "$dir/"
  done
}

run_in() {  # NAME PROGRAM: starts ./PROGRAM in $work/NAME on a cleared shell screen
  tmux_keys C-l
  tmux_text "cd $work/$1 && ./$2; echo \"rc=\$?\"; cd $work"
  tmux_keys Enter
}

expect_at() {  # ROW COL TEXT: the pane shows TEXT from that row and column
  local row=$1 col=$2 text=$3 line
  line=$(tmux_screen | sed -n "${row}p")
  [[ "${line:$((col - 1)):${#text}}" == "$text" ]] || fail "not at $row,$col: $text"
}

expect_ended() {  # WHAT [CODE]: the program has ended with exit code CODE (0), the terminal as before
  tmux_wait_for "rc=${2:-0}"
  rm -f "$work/after.txt" "$work/after-a.txt"
  tmux_text "stty -g > after.txt; stty -a > after-a.txt"
  tmux_keys Enter
  wait_until "stty -a is written" test -s "$work/after-a.txt"
  cmp -s "$work/before.txt" "$work/after.txt" || fail "$1: the tty modes differ from the start"
  cmp -s "$work/before-a.txt" "$work/after-a.txt" ||
    fail "$1: stty -a differs: $(diff "$work/before-a.txt" "$work/after-a.txt")"
  expect_screen_modes_back "$1"
  tmux_keys C-l
  tmux_text "echo usable"
  tmux_keys Enter
  tmux_wait_for "usable"
}

program_pid() {  # NAME: the process id of the program NAME that the shell runs
  local shell_pid
  shell_pid=$(tmux_cmd display-message -p -t "$TMUX_LIB_SESSION" '#{pane_pid}')
  pgrep -P "$shell_pid" -x "$1" || fail "$1 is not running"
}

menu_after_title() {  # PART: the title with its part number, a key, the menu
  tmux_wait_for "Version  1.5"
  tmux_wait_for "$1.Teil"
  tmux_keys Space
  tmux_wait_gone "Version  1.5"
  tmux_wait_for "Programm beenden"
}

readonly FOLVAR_MENU="Grundrechnungen der Elektrotechnik"

# Drives a terminal program inside a private tmux server: start it in an
# 80 x 25 pane, type keys, wait for texts, read the screen. Source it from bash.
#
#   tmux_start CMD...          start CMD in a new detached 80 x 25 session
#   tmux_keys KEY...           send-keys with tmux key names (Up, F1, C-c, Escape)
#   tmux_text TEXT             type TEXT literally
#   tmux_screen [-e]           the pane's text (-e: with colour sequences)
#   tmux_wait_for TEXT [SECS]  wait until the pane shows TEXT (default 10 s)
#   tmux_wait_for_line TEXT [SECS]  wait until a whole row is TEXT (trailing blanks aside)
#   tmux_wait_gone TEXT [SECS] wait until it no longer does
#   tmux_stop                  end the server
#   tmux_start_shell DIR       start a clean bash with DIR as its home
#   walk_start PATH NAME...    a walk's start: skip (77) without tmux, copy each program
#                              PATH as NAME into a fresh work dir ($work, removed at the
#                              end) and start a clean bash there
#   wait_until WHAT CMD...     run CMD until it succeeds (10 s at most), else fail with WHAT
#   bytes_read PID             how many bytes the process has read so far
#   blocked PID                whether the process sleeps in a call that waits
#   read_past PID BYTES        whether it has read more than BYTES and is blocked again
#   expect_on_screen TEXT...   each text stands on the pane as it is now
#   expect_screen_modes_back WHAT  the normal screen, the cursor shown, no key modes left on
#   fields VALUE...            type each value and Enter, one field after the other
#   fail MESSAGE               print the message and the pane, end the test

TMUX_LIB_SOCKET="kapi-e2e-$$-$RANDOM"
TMUX_LIB_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# Programs built with the sanitizers see through the leaks of the curses library.
export LSAN_OPTIONS="suppressions=$TMUX_LIB_DIR/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
TMUX_LIB_SESSION=probe
export LC_ALL=C.UTF-8
unset TMUX

tmux_cmd() { tmux -L "$TMUX_LIB_SOCKET" -f /dev/null "$@"; }

tmux_start() {
  tmux_cmd new-session -d -x 80 -y 25 -s "$TMUX_LIB_SESSION" "$@"
  tmux_cmd set-option -g remain-on-exit on >/dev/null
}

tmux_keys() { tmux_cmd send-keys -t "$TMUX_LIB_SESSION" "$@"; }
tmux_text() { tmux_cmd send-keys -t "$TMUX_LIB_SESSION" -l "$1"; }

tmux_screen() { tmux_cmd capture-pane -p "$@" -t "$TMUX_LIB_SESSION"; }

tmux_wait_for() {
  local text=$1 secs=${2:-10}
  local deadline=$((SECONDS + secs))
  while ((SECONDS <= deadline)); do
    if tmux_screen | grep -qF -- "$text"; then return 0; fi
    sleep 0.02
  done
  fail "timed out waiting for: $text"
}

tmux_wait_for_line() {
  local text=$1 secs=${2:-10}
  local deadline=$((SECONDS + secs))
  while ((SECONDS <= deadline)); do
    if tmux_screen | sed 's/ *$//' | grep -qxF -- "$text"; then return 0; fi
    sleep 0.02
  done
  fail "timed out waiting for the row: $text"
}

tmux_wait_gone() {
  local text=$1 secs=${2:-10}
  local deadline=$((SECONDS + secs))
  while ((SECONDS <= deadline)); do
    if ! tmux_screen | grep -qF -- "$text"; then return 0; fi
    sleep 0.02
  done
  fail "timed out waiting for this to go: $text"
}

wait_until() {
  local what=$1 deadline=$((SECONDS + 10))
  shift
  until "$@"; do
    ((SECONDS <= deadline)) || fail "timed out waiting until $what"
    sleep 0.02
  done
}

bytes_read() { awk '/^rchar/ {print $2}' "/proc/$1/io"; }

blocked() { [[ $(awk '{print $3}' "/proc/$1/stat") == S ]]; }

# A program that has taken a key and done what it does with it waits for the next.
read_past() { (($(bytes_read "$1") > $2)) && blocked "$1"; }

# A shell with nothing of the caller's environment but what the programs need.
tmux_start_shell() {
  tmux_start env -i PATH="$PATH" HOME="$1" HISTFILE=/dev/null TERM=screen LANG=C.UTF-8 PS1='$ ' \
    LSAN_OPTIONS="$LSAN_OPTIONS" ASAN_OPTIONS="${ASAN_OPTIONS:-}" UBSAN_OPTIONS="${UBSAN_OPTIONS:-}" \
    bash --norc --noprofile
}

expect_on_screen() {
  local screen text
  screen=$(tmux_screen)
  for text in "$@"; do
    grep -qF -- "$text" <<<"$screen" || fail "not on the screen: $text"
  done
}

expect_screen_modes_back() {
  local modes
  modes=$(tmux_cmd display-message -p -t "$TMUX_LIB_SESSION" \
    'alt=#{alternate_on} cursor=#{cursor_flag} keypad=#{keypad_flag} cursorkeys=#{keypad_cursor_flag}')
  [[ "$modes" == "alt=0 cursor=1 keypad=0 cursorkeys=0" ]] || fail "$1: screen modes left: $modes"
}

fields() {
  local v
  for v in "$@"; do
    tmux_text "$v"
    tmux_keys Enter
  done
}

tmux_stop() { tmux_cmd kill-server 2>/dev/null || true; }

fail() {
  echo "FAIL: $*" >&2
  echo "---- pane ----" >&2
  tmux_screen >&2 2>/dev/null || true
  echo "--------------" >&2
  exit 1
}

walk_start() {
  if ! command -v tmux >/dev/null; then
    echo "tmux is missing" >&2
    exit 77
  fi
  work=$(mktemp -d)
  trap 'tmux_stop; sleep 0.1; rm -rf "$work"' EXIT
  while (($# >= 2)); do
    cp "$1" "$work/$2"
    shift 2
  done
  tmux_start_shell "$work"
  tmux_wait_for '$'
}

#!/usr/bin/env bash
# The terminal layer as a user meets it, through console_probe in tmux: glyphs
# and colours, key values, Esc at once, no CPU while waiting, chaining, a too
# small window, and the tty left as found however the program ends.
# Usage: terminal_e2e.sh PATH/TO/console_probe
set -euo pipefail

if ! command -v tmux >/dev/null; then
  echo "tmux is missing" >&2
  exit 77
fi
probe_bin=$1
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tmux_lib.sh
source "$here/tmux_lib.sh"

work=$(mktemp -d)
trap 'tmux_stop; sleep 0.1; rm -rf "$work"' EXIT
cp "$probe_bin" "$work/probe"

tmux_start_shell "$work"
# tmux reports Ctrl+Enter apart from Enter to a program that asks for it.
tmux_cmd set-option -s extended-keys on
tmux_wait_for '$'
tmux_text "cd $work && stty -g > before.txt"
tmux_keys Enter

start_probe() {  # NAME [ENV...]: runs ./NAME on a cleared shell screen
  local name=$1
  shift
  rm -f "$work/$name.pid"
  tmux_keys C-l
  tmux_text "$* ./$name"
  tmux_keys Enter
  tmux_wait_for "PROBE $name"
  wait_until "$name writes its pid file" test -s "$work/$name.pid"
}

expect_shell_as_before() {  # WHAT: the shell's tty modes are the ones from the start
  rm -f "$work/after.txt"
  tmux_text "stty -g > after.txt; stty -a > after-a.txt"
  tmux_keys Enter
  wait_until "stty -a is written" test -s "$work/after-a.txt"
  cmp -s "$work/before.txt" "$work/after.txt" ||
    fail "$1: tty modes differ: $(cat "$work/before.txt") / $(cat "$work/after.txt" 2>/dev/null)"
  grep -qw -- '-icanon' "$work/after-a.txt" && fail "$1: icanon is off"
  grep -qw -- '-echo' "$work/after-a.txt" && fail "$1: echo is off"
  grep -qw -- 'icanon' "$work/after-a.txt" || fail "$1: no icanon"
  rm -f "$work/after-a.txt"
  expect_screen_modes_back "$1"
}

expect_exit_code() {  # CODE: the program has ended with this exit status
  tmux_wait_gone "PROBE "
  tmux_text 'echo "rc=$?"'
  tmux_keys Enter
  tmux_wait_for "rc=$1"
}

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
wakeups() { awk '/^voluntary_ctxt_switches/ {print $2}' "/proc/$1/status"; }

has_sgr() {  # LINE CODE: some colour sequence of the line sets CODE
  grep -oE $'\e\\[[0-9;]*m' <<<"$1" | tr -d $'\e[m' | tr ';' '\n' | grep -qx -- "$2"
}

count=0
expect_key() {  # VALUE KEY...: sending the keys shows that key value
  local value=$1
  shift
  count=$((count + 1))
  "$@"
  tmux_wait_for_line "#$count: $value" 5
}

# --- Glyphs and colours -----------------------------------------------------
start_probe probe
screen=$(tmux_screen)
grep -qF '╔══╗ äöüß µΩ √² ◄─┘' <<<"$screen" || fail "code page 437 glyphs missing"
# Yellow (bright brown) on blue: with eight colours the bright half is bold.
colour_line=$(tmux_screen -e | sed -n 2p)
has_sgr "$colour_line" 1 || fail "bright colour not bold: $colour_line"
has_sgr "$colour_line" 33 || fail "no yellow foreground: $colour_line"
has_sgr "$colour_line" 44 || fail "no blue background: $colour_line"
reverse_line=$(tmux_screen -e | sed -n 3p)
has_sgr "$reverse_line" 30 || fail "no black foreground on the reverse bar: $reverse_line"
has_sgr "$reverse_line" 47 || fail "no grey background on the reverse bar: $reverse_line"
has_sgr "$reverse_line" 5 || fail "no blink: $reverse_line"

# --- A waiting program uses no CPU ------------------------------------------
pid=$(cat "$work/probe.pid")
wait_until "the probe waits for a key" blocked "$pid"
before=$(cpu_ticks "$pid")
woke=$(wakeups "$pid")
sleep 2
after=$(cpu_ticks "$pid")
((after - before <= 2)) || fail "waiting used $((after - before)) ticks of CPU in 2 s"
# Blocked in the kernel, not waking on a timer now and then to look.
(($(wakeups "$pid") - woke <= 2)) || fail "the waiting program woke $(($(wakeups "$pid") - woke)) times"

# --- Key values --------------------------------------------------------------
count=0
t0=$(date +%s%N)
expect_key 27 tmux_keys Escape
elapsed_ms=$((($(date +%s%N) - t0) / 1000000))
((elapsed_ms < 800)) || fail "Esc took $elapsed_ms ms to arrive"
expect_key 27 tmux_keys Escape
expect_key "0,72" tmux_keys Up
expect_key "0,80" tmux_keys Down
expect_key "0,75" tmux_keys Left
expect_key "0,77" tmux_keys Right
expect_key "0,71" tmux_keys Home
expect_key "0,79" tmux_keys End
expect_key "0,73" tmux_keys PPage
expect_key "0,81" tmux_keys NPage
expect_key "0,82" tmux_keys IC
expect_key "0,83" tmux_keys DC
expect_key "0,115" tmux_keys C-Left
expect_key "0,116" tmux_keys C-Right
expect_key "0,117" tmux_keys C-End
expect_key "0,119" tmux_keys C-Home
for f in 1 2 3 4 5 6 7 8 9 10; do
  expect_key "0,$((58 + f))" tmux_keys "F$f"
done
expect_key 13 tmux_keys Enter
expect_key 10 tmux_keys C-j
expect_key 10 tmux_keys C-Enter
expect_key 8 tmux_keys BSpace
expect_key 9 tmux_keys Tab
expect_key 3 tmux_keys C-c
expect_key 26 tmux_keys C-z
expect_key 19 tmux_keys C-s
expect_key 132 tmux_text 'ä'
expect_key 148 tmux_text 'ö'
expect_key 129 tmux_text 'ü'
expect_key 225 tmux_text 'ß'
expect_key 230 tmux_text 'µ'
expect_key 65 tmux_text 'A'
# Esc and a key right behind it in one burst are still two keys.
count=$((count + 1))
expect_key "0,72" tmux_keys Escape Up

# --- Chaining -----------------------------------------------------------------
expect_key "109 FEHLER 53" tmux_text m
grep -qF "PROBE probe" <<<"$(tmux_screen)" || fail "the failed chain changed the screen"
# A file that is there but no program: the exec fails, the screen comes back whole.
screen_before=$(tmux_screen | sed 6d)
printf '\x01\x02not a program\n' >"$work/Next.exe"
chmod +x "$work/Next.exe"
expect_key "110 FEHLER 75" tmux_text n
[[ "$(tmux_screen | sed 6d)" == "$screen_before" ]] || fail "the screen differs after a failed exec"
rm "$work/Next.exe"
cp "$work/probe" "$work/next"
tmux_text n
tmux_wait_for "PROBE next"
wait_until "next writes its pid file" test -s "$work/next.pid"
[[ "$(cat "$work/next.pid")" == "$pid" ]] || fail "the chain started a new process instead of replacing it"
tmux_wait_gone "#$count:"

# --- Too small a window, and back ---------------------------------------------
tmux_cmd resize-window -t "$TMUX_LIB_SESSION" -x 60 -y 20
tmux_wait_for "Fenster zu klein: mindestens 80 × 25 Zeichen nötig"
taken=$(bytes_read "$pid")
tmux_text 'A'  # dropped while the screen cannot be shown
wait_until "the probe takes the key" read_past "$pid" "$taken"
tmux_cmd resize-window -t "$TMUX_LIB_SESSION" -x 80 -y 25
tmux_wait_for "PROBE next"
tmux_wait_for '╔══╗ äöüß µΩ √² ◄─┘'
tmux_wait_gone "Fenster zu klein"
count=0
expect_key 66 tmux_text 'B'

# A burst of resizes, too small and big enough in turn, ending at 80 x 25: the
# whole screen comes back as it was, without the notice.
screen_before=$(tmux_screen)
for i in $(seq 25); do
  for size in "60 20" "80 25" "79 25" "80 24" "100 30"; do
    read -r x y <<<"$size"
    tmux_cmd resize-window -t "$TMUX_LIB_SESSION" -x "$x" -y "$y"
  done
done
tmux_cmd resize-window -t "$TMUX_LIB_SESSION" -x 80 -y 25
screen_as_before() { [[ "$(tmux_screen)" == "$screen_before" ]]; }
wait_until "the screen after a burst of resizes is the one before" screen_as_before
expect_key 67 tmux_text 'C'

# --- Ends: by a key, by signals from outside, by an unexpected error ----------
tmux_text q
expect_exit_code 0
expect_shell_as_before "ending by a key"

for sig in TERM INT HUP QUIT USR1 ALRM PIPE; do
  start_probe probe
  kill -"$sig" "$(cat "$work/probe.pid")"
  expect_exit_code $((128 + $(kill -l "$sig")))
  expect_shell_as_before "SIG$sig"
done

start_probe probe
tmux_text x
expect_exit_code 1
grep -qF "Unerwarteter Fehler: Sonde" <<<"$(tmux_screen)" || fail "no error message after restoring"
expect_shell_as_before "an unexpected error"

# --- Stopped from outside and continued --------------------------------------
start_probe probe
kill -TSTP "$(cat "$work/probe.pid")"
tmux_wait_for "Stopped"
expect_shell_as_before "stopped"
tmux_keys C-l
tmux_text "fg"
tmux_keys Enter
tmux_wait_for "PROBE probe"
count=0
expect_key 67 tmux_text 'C'
tmux_text q
expect_exit_code 0
expect_shell_as_before "ending after a stop"

# --- Sixteen colours where the terminal has them ------------------------------
start_probe probe TERM=tmux-256color
colour_line=$(tmux_screen -e | sed -n 2p)
has_sgr "$colour_line" 93 || fail "no bright yellow with sixteen colours: $colour_line"
has_sgr "$colour_line" 1 && fail "bold where a bright colour was at hand: $colour_line"
tmux_text q
expect_exit_code 0
expect_shell_as_before "sixteen colours"

echo "terminal e2e: all checks passed"

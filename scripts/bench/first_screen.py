#!/usr/bin/env python3
"""Time to the first screen, its bytes and the peak memory of programs started
in an 80 x 25 pseudo-terminal, beside a floor program measured in the same run.

first_screen.py RUNS FLOOR PROGRAM...

A program's first screen is everything it writes from its start until it first
blocks waiting for a key: in a read of its terminal or in a poll without a time
limit. The time runs from just before the program is spawned until it is seen
blocked there and all it wrote has been read from the pty. Its peak memory is
VmHWM (peak resident set) at that moment. Each round starts every program once,
in turn, so a busy moment of the machine falls on all of them alike.
"""

import fcntl
import os
import select
import signal
import statistics
import struct
import sys
import termios
import time

ROWS, COLS = 25, 80
# Checking whether the program is blocked yet, between reads of its output.
POLL_SECONDS = 0.0001
GIVE_UP_SECONDS = 10.0

SYS_READ, SYS_POLL, SYS_PPOLL = 0, 7, 271  # x86-64
ENV = {"TERM": "xterm-256color", "LANG": "C.UTF-8", "PATH": "/usr/bin:/bin"}


def blocked_on_key(pid):
    """Whether the process sleeps in a read of fd 0 or in a poll with no time limit."""
    try:
        with open(f"/proc/{pid}/syscall") as f:
            fields = f.read().split()
    except OSError:
        return False
    if not fields or fields[0] == "running" or fields[0].startswith("-"):
        return False
    nr = int(fields[0])
    args = [int(a, 16) for a in fields[1:7]]
    if nr == SYS_READ:
        return args[0] == 0
    if nr == SYS_POLL:
        return args[2] == 0xFFFFFFFF or args[2] == 0xFFFFFFFFFFFFFFFF  # timeout -1
    if nr == SYS_PPOLL:
        return args[2] == 0  # no timespec: no time limit
    return False


def vm_hwm_kib(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    raise RuntimeError("no VmHWM")


def drain(fd, out):
    while select.select([fd], [], [], 0)[0]:
        try:
            data = os.read(fd, 65536)
        except OSError:
            return
        if not data:
            return
        out += data


def measure(path):
    """One start of the program: (seconds, bytes, VmHWM KiB)."""
    master, slave = os.openpty()
    fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", ROWS, COLS, 0, 0))
    slave_name = os.ttyname(slave)
    actions = [
        # A session of its own, the pty opened anew as its controlling terminal.
        (os.POSIX_SPAWN_OPEN, 0, slave_name, os.O_RDWR, 0),
        (os.POSIX_SPAWN_DUP2, 0, 1),
        (os.POSIX_SPAWN_DUP2, 0, 2),
    ]
    out = bytearray()
    start = time.perf_counter()
    pid = os.posix_spawn(path, [os.path.basename(path)], ENV, file_actions=actions, setsid=True)
    os.close(slave)
    try:
        while True:
            if select.select([master], [], [], POLL_SECONDS)[0]:
                try:
                    data = os.read(master, 65536)
                except OSError:
                    data = b""
                if not data:
                    raise RuntimeError(f"{path} ended before its first key wait")
                out += data
                continue
            if blocked_on_key(pid):
                # Blocked, it writes no more: what it wrote is all in the pty.
                drain(master, out)
                elapsed = time.perf_counter() - start
                return elapsed, len(out), vm_hwm_kib(pid)
            if time.perf_counter() - start > GIVE_UP_SECONDS:
                raise RuntimeError(f"{path} did not wait for a key within {GIVE_UP_SECONDS} s")
    finally:
        os.kill(pid, signal.SIGKILL)
        os.waitpid(pid, 0)
        os.close(master)


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    runs = int(sys.argv[1])
    paths = sys.argv[2:]
    for p in paths:
        measure(p)  # once unmeasured, so that every program starts from a warm page cache
    times = {p: [] for p in paths}
    sizes = {p: set() for p in paths}
    peaks = {p: [] for p in paths}
    for _ in range(runs):
        for p in paths:
            t, n, kib = measure(p)
            times[p].append(t)
            sizes[p].add(n)
            peaks[p].append(kib)

    floor = paths[0]
    floor_ms = statistics.median(times[floor]) * 1000
    floor_kib = statistics.median(peaks[floor])
    print(f"{runs} runs each in an {COLS}x{ROWS} pty, TERM={ENV['TERM']}, load average {os.getloadavg()[0]:.1f}")
    print(f"{'program':9} {'screen ms':>9} {'x floor':>7} {'bytes':>6} {'peak KiB':>8} {'over floor':>10}")
    for p in paths:
        ms = statistics.median(times[p]) * 1000
        kib = statistics.median(peaks[p])
        n = "/".join(str(s) for s in sorted(sizes[p]))
        name = "floor" if p == floor else os.path.basename(p)
        print(f"{name:9} {ms:9.2f} {ms / floor_ms:7.2f} {n:>6} {kib:8.0f} {kib - floor_kib:+10.0f}")

if __name__ == "__main__":
    main()

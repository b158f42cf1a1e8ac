#!/usr/bin/env bash
# Installs what building and testing the suite needs on Debian, and only what is
# missing: compilers, CMake, ncursesw, GoogleTest, tmux for the terminal tests,
# clang with its runtime for the fuzz targets, python3 for the start-up benchmark.
# Uses sudo when not run as root.
set -euo pipefail

packages=(g++ cmake make libncurses-dev libgtest-dev tmux clang libclang-rt-dev python3)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if ((${#missing[@]} == 0)); then
  exit 0
fi

as_root=()
if [[ $(id -u) -ne 0 ]]; then
  if ! command -v sudo >/dev/null; then
    echo "Missing packages: ${missing[*]}; install them as root (sudo is not there)." >&2
    exit 1
  fi
  as_root=(sudo)
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update
"${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"

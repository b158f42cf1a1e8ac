#!/usr/bin/env bash
# program_libraries.sh PROGRAM...: every program loads at its start only the shared
# libraries it uses. The C++ runtime and libgcc are linked in, the form library
# is not named, ncursesw is the system's, and ldd finds no direct dependency that
# the program could do without.
set -u
command -v ldd >/dev/null || { echo "no ldd"; exit 77; }
status=0
for program in "$@"; do
  name=${program##*/}
  if ! libs=$(ldd "$program" 2>&1); then
    echo "$name: ldd failed: $libs"
    status=1
    continue
  fi
  for lib in libstdc++ libgcc_s libform; do
    if grep -q "$lib" <<<"$libs"; then
      echo "$name loads $lib"
      status=1
    fi
  done
  grep -q 'libncursesw\.so' <<<"$libs" || { echo "$name does not load the shared ncursesw"; status=1; }
  if ! unused=$(ldd -u -r "$program" 2>&1); then
    echo "$name names libraries it does not use: $unused"
    status=1
  fi
done
exit "$status"

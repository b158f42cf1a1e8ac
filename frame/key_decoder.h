#pragma once
// Turns the bytes a terminal sends into key values: UTF-8 characters into their
// code page 437 codes, and the escape sequences of xterm, rxvt, tmux and the
// Linux console into ExtendedKeys with the scan codes of the PC keyboard.
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "frame/keys.h"

namespace frame {

struct KeyDecodeStep {
  // Bytes taken from the front; 0 when they only begin a longer sequence and
  // the decoder needs more before it can tell.
  std::size_t consumed = 0;
  // The key those bytes make; empty when they mean nothing here (a character
  // the code page lacks, a focus report, an unknown sequence).
  std::optional<Key> key;
};

// Decodes the first key of bytes. With final set no more bytes are on their
// way, so an unfinished sequence counts as what it is so far: a lone ESC is Esc.
// ESC begins a key of its own only as ESC [ or ESC O; before anything else it is
// the Esc key, and what follows is the next key.
KeyDecodeStep decodeKey(std::string_view bytes, bool final);

// Every key of bytes, taken as final at the end.
std::vector<Key> decodeKeys(std::string_view bytes);

}  // namespace frame

// The bytes a terminal sends, whatever they are, always decode into keys: every
// step takes bytes from the front and stays inside them, an unfinished sequence
// only waits while more may come, and every key is a one-character key or an
// ExtendedKey of two. And Esc before anything but the start of a sequence is
// the Esc key followed by the keys of what comes after, as typed.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "frame/key_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  for (bool final : {false, true}) {
    std::string_view rest = bytes;
    while (!rest.empty()) {
      frame::KeyDecodeStep step = frame::decodeKey(rest, final);
      if (step.consumed > rest.size()) std::abort();
      if (step.consumed == 0) {
        if (final) std::abort();  // with nothing more to come, every byte must be taken
        break;
      }
      if (step.key) {
        const frame::Key& k = *step.key;
        if (!(k.size() == 1 || (k.size() == 2 && k[0] == '\0'))) std::abort();
      }
      rest.remove_prefix(step.consumed);
    }
  }
  std::vector<frame::Key> keys = frame::decodeKeys(bytes);
  if (keys.size() > size) std::abort();

  if (bytes.empty() || (bytes[0] != '[' && bytes[0] != 'O')) {
    std::vector<frame::Key> withEsc = frame::decodeKeys(std::string("\x1b").append(bytes));
    keys.insert(keys.begin(), frame::Key(1, frame::EscChar));
    if (withEsc != keys) std::abort();
  }
  return 0;
}

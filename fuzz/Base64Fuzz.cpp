// Base64: what Decode accepts is canonical (it encodes back to the same
// text), the lenient read agrees with it where both accept, and every byte
// string round-trips.
#include <string_view>
#include <vector>

#include "FuzzTarget.h"
#include "core/Base64.h"

QH_FUZZ_TARGET(base64) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto strict = Base64::Decode(text);
  bool canonical = false;
  const auto lenient = Base64::DecodeLenient(text, &canonical);
  QH_FUZZ_CHECK(strict.has_value() == (lenient.has_value() && canonical));
  if (strict) {
    QH_FUZZ_CHECK(Base64::Encode(*strict) == text);
    QH_FUZZ_CHECK(*lenient == *strict);
  }
  if (lenient) QH_FUZZ_CHECK(Base64::Decode(Base64::Encode(*lenient)) == lenient);
  const std::vector<uint8_t> bytes(data, data + size);
  QH_FUZZ_CHECK(Base64::Decode(Base64::Encode(bytes)) == bytes);
  return 0;
}

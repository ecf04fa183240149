/*
 * Converts bytes to Base64 text and back, three bytes to four characters. Both decoders share one
 * loop: Decode runs DecodeLenient and then rejects whatever was not flagged canonical.
 */
#include "core/Base64.h"

namespace {
const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int Index(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  // Also the result for '=', so padding in a wrong place is refused as a bad character.
  return -1;
}
}  // namespace

std::string Base64::Encode(const std::vector<uint8_t>& b) {
  std::string out;
  out.reserve((b.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 2 < b.size(); i += 3) {
    const uint32_t v = (b[i] << 16) | (b[i + 1] << 8) | b[i + 2];
    out += kAlphabet[v >> 18];
    out += kAlphabet[(v >> 12) & 63];
    out += kAlphabet[(v >> 6) & 63];
    out += kAlphabet[v & 63];
  }
  // One byte left gives two characters and "==": byte 77 splits into 19 and 16, giving "TQ==".
  if (i + 1 == b.size()) {
    const uint32_t v = b[i] << 16;
    out += kAlphabet[v >> 18];
    out += kAlphabet[(v >> 12) & 63];
    out += "==";
  } else if (i + 2 == b.size()) {
    const uint32_t v = (b[i] << 16) | (b[i + 1] << 8);
    out += kAlphabet[v >> 18];
    out += kAlphabet[(v >> 12) & 63];
    out += kAlphabet[(v >> 6) & 63];
    out += '=';
  }
  return out;
}

std::optional<std::vector<uint8_t>> Base64::Decode(std::string_view t) {
  bool canonical = false;
  auto out = DecodeLenient(t, &canonical);
  // The flag also stays false when decoding fails, so this one test covers both cases.
  if (!canonical) return std::nullopt;
  return out;
}

std::optional<std::vector<uint8_t>> Base64::DecodeLenient(std::string_view t, bool* wasCanonical) {
  if (wasCanonical) *wasCanonical = false;
  if (t.size() % 4 != 0) return std::nullopt;
  bool canonical = true;
  std::vector<uint8_t> out;
  out.reserve(t.size() / 4 * 3);
  for (size_t i = 0; i < t.size(); i += 4) {
    const bool last = i + 4 == t.size();
    int v[4];
    int pad = 0;
    for (int k = 0; k < 4; ++k) {
      const char c = t[i + k];
      // Padding is accepted only in the last two places of the final group.
      if (c == '=' && last && k >= 2) {
        v[k] = 0;
        ++pad;
        continue;
      }
      if (pad) return std::nullopt;  // data after padding
      v[k] = Index(c);
      if (v[k] < 0) return std::nullopt;
    }
    // The bits below the last whole byte must be zero, or two texts would decode alike.
    if ((pad == 1 && (v[2] & 3)) || (pad == 2 && (v[1] & 15))) canonical = false;
    // Four 6-bit values make 24 bits, and each '=' drops one byte from the end. "TQ==" gives 19,
    // 16, 0, 0, and the top byte is 77 again.
    const uint32_t n = (v[0] << 18) | (v[1] << 12) | (v[2] << 6) | v[3];
    out.push_back(static_cast<uint8_t>(n >> 16));
    if (pad < 2) out.push_back(static_cast<uint8_t>(n >> 8));
    if (pad < 1) out.push_back(static_cast<uint8_t>(n));
  }
  if (wasCanonical) *wasCanonical = canonical;
  return out;
}

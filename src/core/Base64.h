// Standard Base64 ('+', '/', '=' padding, no line breaks).
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Base64 {
std::string Encode(const std::vector<uint8_t>& bytes);
// nullopt for text that is not canonical padded Base64 (wrong length, a
// character outside the alphabet, data after '=', or non-zero padding bits as
// in "AAJ=" or "AB==").
std::optional<std::vector<uint8_t>> Decode(std::string_view text);
// Like Decode, but ignores non-zero padding bits (older encoders wrote them);
// sets *wasCanonical to whether the text passes Decode.
std::optional<std::vector<uint8_t>> DecodeLenient(std::string_view text, bool* wasCanonical = nullptr);
}  // namespace Base64

// Standard Base64 ('+', '/', '=' padding, no line breaks).
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Base64 {
std::string Encode(const std::vector<uint8_t>& bytes);
// nullopt for text that is not canonical padded Base64.
std::optional<std::vector<uint8_t>> Decode(std::string_view text);
}  // namespace Base64

/*
 * Maps locale codes to the three supported languages, and picks one from the environment by taking
 * the first variable that is set and not empty.
 */
#include "platform/Locale.h"

#include <cctype>
#include <cstdlib>
#include <string>

std::optional<Language> Locale::FromCode(std::string_view code) {
  if (code.empty()) return std::nullopt;
  auto starts = [&](std::string_view p) {
    if (code.size() < p.size()) return false;
    for (size_t i = 0; i < p.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(code[i])) != p[i]) return false;
    // The prefix must end the code or be followed by a non-letter: "ko_KR" is Korean, "kok" is
    // not.
    return code.size() == p.size() || !std::isalpha(static_cast<unsigned char>(code[p.size()]));
  };
  if (starts("ko")) return Language::Korean;
  if (starts("ja")) return Language::Japanese;
  return Language::English;
}

Language Locale::FromEnvironment() {
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(var);
    if (!v || !*v) continue;
    std::string_view s(v);
    if (s == "C" || s == "POSIX" || s.starts_with("C.")) return Language::English;
    // Unsupported codes give English too, so LC_ALL=fr_FR wins over LANG=ko_KR.
    if (auto l = FromCode(s)) return *l;
  }
  return Language::English;
}

const char* Locale::Code(Language l) {
  switch (l) {
    case Language::Korean:
      return "ko";
    case Language::Japanese:
      return "ja";
    default:
      return "en";
  }
}

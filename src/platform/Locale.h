// Device language, chosen once at start: --lang, else LC_ALL / LC_MESSAGES / LANG.
// Anything that is neither Korean nor Japanese reads the English texts.
#pragma once
#include <optional>
#include <string_view>

enum class Language { Korean, Japanese, English };

class Locale {
 public:
  static Language language() { return language_; }
  static void Set(Language l) { language_ = l; }
  // "ko", "ja_JP.UTF-8", "en", "fr_FR" ...; nullopt for an empty text.
  static std::optional<Language> FromCode(std::string_view code);
  // Reads the environment; used when no --lang was given.
  static Language FromEnvironment();
  static const char* Code(Language l);

 private:
  static inline Language language_ = Language::English;
};

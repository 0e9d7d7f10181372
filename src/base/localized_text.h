#pragma once

#include <fmt/core.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace dicehaven {

enum class GameLanguage { Farsi, English, Arabic, Spanish, Turkish, Russian };

inline constexpr std::array kGameLanguages{GameLanguage::Farsi,   GameLanguage::English, GameLanguage::Arabic,
                                           GameLanguage::Spanish, GameLanguage::Turkish, GameLanguage::Russian};

// The name under which a language is stored, such as "Farsi".
std::string_view NameOf(GameLanguage language);
std::optional<GameLanguage> ParseGameLanguage(std::string_view name);

constexpr bool IsRightToLeft(GameLanguage language) {
  return language == GameLanguage::Farsi || language == GameLanguage::Arabic;
}

// One text in all six languages, as it is typed: shaping happens when it is shown. A feature names its texts in its
// texts file,
//
//   inline const LocalizedText kCoinsWon{.fa = "…", .en = "You won {} coins", .es = "…", …};
//
// and fills in the blanks where it uses them: `kCoinsWon.With(prize)`.
struct LocalizedText {
  std::string fa;
  std::string en;
  std::string es;
  std::string ru;
  std::string tr;
  std::string ar;

  // The same words in every language.
  static LocalizedText All(const std::string& text) { return {text, text, text, text, text, text}; }

  const std::string& In(GameLanguage language) const;
  std::string& In(GameLanguage language);

  // Fills "{}" or "{0}", "{1}"… An argument that is itself a LocalizedText gives each language its own words.
  template <class... Args>
  LocalizedText With(const Args&... arguments) const {
    LocalizedText filled;
    for (const GameLanguage language : kGameLanguages) {
      filled.In(language) = fmt::format(fmt::runtime(In(language)), Pick(arguments, language)...);
    }
    return filled;
  }

  friend bool operator==(const LocalizedText&, const LocalizedText&) = default;

 private:
  static const std::string& Pick(const LocalizedText& text, GameLanguage language) { return text.In(language); }
  static const auto& Pick(const auto& value, GameLanguage) { return value; }
};

}  // namespace dicehaven

#pragma once

#include <fmt/core.h>

#include <array>
#include <cstdint>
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

// The form that a noun takes after a number, by the categories in which languages sort counts. English and Spanish
// tell one from other; Russian one (1, 21, 101…), few (2–4, 22–24…) and many (0, 5–20, 25–30…); Arabic one, two,
// few (3–10, 103–110…), many (11–99, 111–199…) and other (0, 100–102…). Persian and Turkish keep the noun singular
// after any number, so every count is other to them. A number with a fraction is other in every language.
enum class Plural { One, Two, Few, Many, Other };
Plural PluralOf(GameLanguage language, double count);

// Words about a count, in each form its language takes, "{}" standing for the number:
//
//   inline const CountedText kDays{.fa = "{} روز", .en = {"{} day", "{} days"}, .es = {"{} día", "{} días"},
//                                  .ru = {"{} день", "{} дня", "{} дней"}, .tr = "{} gün",
//                                  .ar = {"يوم واحد", "يومان", "{} أيام", "{} يومًا", "{} يوم"}};
//
// `kDays.For(3)` gives each language its own form. A form may leave the number out, as Arabic says "two days" in one
// word.
struct CountedText {
  std::string fa;
  std::array<std::string, 2> en;  // one, other
  std::array<std::string, 2> es;  // one, other
  std::array<std::string, 3> ru;  // one, few (which a fraction takes too), many
  std::string tr;
  std::array<std::string, 5> ar;  // one, two, few, many, other

  // The form for `count` in its language, its blank still open.
  const std::string& FormFor(GameLanguage language, double count) const;
  // The count written the way each language writes it (`NumbersIn`): "12,450 coins", "12.450 monedas".
  LocalizedText For(int64_t count) const;
};

}  // namespace dicehaven

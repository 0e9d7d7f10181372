/*
 * Chooses words by language and by count. One table ties each language to its stored name and to
 * its member of LocalizedText, and naming, parsing and In all look it up through EntryOf. For
 * counts, PluralOf sorts the number into a category, FormFor turns that into one of the language's
 * forms, and For fills the form with the grouped number.
 */
#include "base/localized_text.h"

#include <cmath>

#include "base/number_text.h"

namespace dicehaven {
namespace {

struct LanguageEntry {
  std::string_view name;
  std::string LocalizedText::*words;
};

// In the order of GameLanguage.
constexpr std::array<LanguageEntry, kGameLanguages.size()> kEntries{{
    {"Farsi", &LocalizedText::fa},
    {"English", &LocalizedText::en},
    {"Arabic", &LocalizedText::ar},
    {"Spanish", &LocalizedText::es},
    {"Turkish", &LocalizedText::tr},
    {"Russian", &LocalizedText::ru},
}};

// The enum's value is the index, so both must keep one order; at() throws on a value outside the
// table.
const LanguageEntry& EntryOf(GameLanguage language) { return kEntries.at(static_cast<size_t>(language)); }

}  // namespace

std::string_view NameOf(GameLanguage language) { return EntryOf(language).name; }

std::optional<GameLanguage> ParseGameLanguage(std::string_view name) {
  for (const GameLanguage language : kGameLanguages) {
    if (NameOf(language) == name) return language;
  }
  return std::nullopt;
}

const std::string& LocalizedText::In(GameLanguage language) const { return this->*EntryOf(language).words; }
std::string& LocalizedText::In(GameLanguage language) { return this->*EntryOf(language).words; }

Plural PluralOf(GameLanguage language, double count) {
  const double whole = std::abs(count);
  // Infinity and NaN end here too, which keeps the cast below within int64_t.
  if (std::trunc(whole) != whole || whole >= 1e15) return Plural::Other;
  const auto n = static_cast<int64_t>(whole);
  const int64_t tens = n % 100;
  switch (language) {
    case GameLanguage::English:
    case GameLanguage::Spanish: return n == 1 ? Plural::One : Plural::Other;
    case GameLanguage::Russian:
      // 21 is One, but 11 goes on to Many; 22 is Few, while 12 to 14 are Many.
      if (n % 10 == 1 && tens != 11) return Plural::One;
      if (n % 10 >= 2 && n % 10 <= 4 && (tens < 12 || tens > 14)) return Plural::Few;
      return Plural::Many;
    case GameLanguage::Arabic:
      if (n == 1) return Plural::One;
      if (n == 2) return Plural::Two;
      // 103 leaves 3 and is Few, 111 leaves 11 and is Many, 100 leaves 0 and is Other.
      if (tens >= 3 && tens <= 10) return Plural::Few;
      if (tens >= 11) return Plural::Many;
      return Plural::Other;
    case GameLanguage::Farsi:
    case GameLanguage::Turkish: return Plural::Other;
  }
  return Plural::Other;
}

const std::string& CountedText::FormFor(GameLanguage language, double count) const {
  const Plural plural = PluralOf(language, count);
  switch (language) {
    case GameLanguage::Farsi: return fa;
    case GameLanguage::Turkish: return tr;
    case GameLanguage::English: return en[plural == Plural::One ? 0 : 1];
    case GameLanguage::Spanish: return es[plural == Plural::One ? 0 : 1];
    case GameLanguage::Russian: return ru[plural == Plural::One ? 0 : plural == Plural::Many ? 2 : 1];
    // The forms stand in the order of Plural, so reordering the enum would pick the wrong words.
    case GameLanguage::Arabic: return ar[static_cast<size_t>(plural)];
  }
  return en[1];
}

LocalizedText CountedText::For(int64_t count) const {
  LocalizedText filled;
  for (const GameLanguage language : kGameLanguages) {
    // The number goes in as finished text, so a blank must accept a string.
    filled.In(language) =
        fmt::format(fmt::runtime(FormFor(language, static_cast<double>(count))), NumbersIn(Grouped(count), language));
  }
  return filled;
}

}  // namespace dicehaven

#include "base/localized_text.h"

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

}  // namespace dicehaven

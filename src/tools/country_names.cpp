// country-names COUNTRY_LIST LOCALE_FOLDER OUTPUT: writes each country's name in the game's languages, by its
// two-letter code, from the lists of countries and their translations that the system keeps.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>

#include "base/files.h"

namespace dicehaven {
namespace {

using Translations = std::map<std::string, std::string, std::less<>>;

constexpr uint32_t kMessageMagic = 0x950412de;
constexpr const char* kLanguages[] = {"fa", "ar", "es", "tr", "ru"};

// A compiled message catalogue: a count, then two tables of (length, offset), the originals and their translations.
Translations ReadMessages(const std::string& path) {
  const auto bytes = ReadFile(path);
  if (!bytes) throw std::runtime_error("there is no " + path);
  const auto word = [&](size_t at) {
    if (at + 4 > bytes->size()) throw std::runtime_error(path + " ends early");
    uint32_t value;
    std::memcpy(&value, bytes->data() + at, 4);
    return value;
  };
  if (word(0) != kMessageMagic) throw std::runtime_error(path + " is not a catalogue in this machine's byte order");
  const auto text = [&](size_t table, uint32_t index) {
    const uint32_t length = word(table + 8 * index), offset = word(table + 8 * index + 4);
    if (size_t{offset} + length > bytes->size()) throw std::runtime_error(path + " points beyond its end");
    return bytes->substr(offset, length);
  };
  Translations messages;
  for (uint32_t i = 0, count = word(8); i < count; ++i) messages[text(word(12), i)] = text(word(16), i);
  return messages;
}

// Where the system's lists give a language the formal name, its inverted form or a wrong one, the name a player of
// that language would write.
struct EverydayName {
  const char* code;
  const char* language;
  const char* name;
};
constexpr EverydayName kEverydayNames[] = {
    {"US", "ru", "США"},
    {"RU", "ru", "Россия"},
    {"RU", "es", "Rusia"},
    {"RU", "tr", "Rusya"},
    {"RU", "ar", "روسيا"},
    {"TR", "fa", "ترکیه"},
    {"TR", "ru", "Турция"},
    {"TR", "es", "Turquía"},
    {"TR", "ar", "تركيا"},
    {"IR", "fa", "ایران"},
    {"IR", "es", "Irán"},
    {"IR", "ar", "إيران"},
    {"SY", "ru", "Сирия"},
    {"SY", "es", "Siria"},
    {"SY", "ar", "سوريا"},
    {"KR", "es", "Corea del Sur"},
    {"KR", "ar", "كوريا الجنوبية"},
    {"KP", "es", "Corea del Norte"},
    {"KP", "ar", "كوريا الشمالية"},
    {"LA", "ru", "Лаос"},
    {"LA", "es", "Laos"},
    {"LA", "ar", "لاوس"},
    {"MD", "ar", "مولدوفا"},
    {"PS", "es", "Palestina"},
    {"PS", "tr", "Filistin"},
    {"PS", "ar", "فلسطين"},
    {"CD", "es", "República Democrática del Congo"},
    {"CD", "ar", "جمهورية الكونغو الديمقراطية"},
    {"FM", "es", "Micronesia"},
    {"FM", "ar", "ميكرونيزيا"},
    {"KM", "es", "Comoras"},
    {"VA", "ru", "Ватикан"},
    {"VA", "es", "Ciudad del Vaticano"},
    {"VA", "tr", "Vatikan"},
    {"VA", "ar", "الفاتيكان"},
    {"VG", "es", "Islas Vírgenes Británicas"},
    {"VG", "ar", "جزر العذراء البريطانية"},
    {"VI", "es", "Islas Vírgenes de los Estados Unidos"},
    {"VI", "tr", "ABD Virjin Adaları"},
    {"VI", "ar", "جزر العذراء الأمريكية"},
};

// The everyday name where there is one, as the backend names the country in English.
std::string EnglishName(const nlohmann::json& country) {
  return country.value("common_name", country.at("name").get<std::string>());
}

int Run(const std::string& country_list, const std::string& locales, const std::string& output) {
  const auto list = ReadFile(country_list);
  if (!list) throw std::runtime_error("there is no " + country_list);
  std::map<std::string, Translations> translations;
  for (const char* language : kLanguages) {
    translations[language] = ReadMessages(locales + "/" + language + "/LC_MESSAGES/iso_3166-1.mo");
  }
  const nlohmann::json countries = nlohmann::json::parse(*list);
  nlohmann::json names = nlohmann::json::object();
  for (const nlohmann::json& country : countries.at("3166-1")) {
    const std::string english = EnglishName(country);
    nlohmann::json& name = names[country.at("alpha_2").get<std::string>()];
    name["en"] = english;
    // A language that lacks the everyday name may still have the formal one.
    for (const char* language : kLanguages) {
      const Translations& known = translations[language];
      auto found = known.find(english);
      if (found == known.end()) found = known.find(country.at("name").get<std::string>());
      name[language] = found == known.end() ? english : found->second;
    }
  }
  for (const EverydayName& everyday : kEverydayNames) {
    if (names.contains(everyday.code)) names[everyday.code][everyday.language] = everyday.name;
  }
  std::ofstream(output) << names.dump(1) << '\n';
  return 0;
}

}  // namespace
}  // namespace dicehaven

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: country-names COUNTRY_LIST LOCALE_FOLDER OUTPUT\n";
    return 2;
  }
  try {
    return dicehaven::Run(argv[1], argv[2], argv[3]);
  } catch (const std::exception& error) {
    std::cerr << "country-names: " << error.what() << '\n';
    return 1;
  }
}

#pragma once

#include <string>
#include <vector>

#include "base/arabic_script.h"
#include "base/localized_text.h"

namespace dicehaven {

// The notes on saving and uploading as a language shows them, shaped and in the order they are seen, and the side of
// the screen where its lines begin.
struct SavingNotes {
  GameLanguage language;
  std::string saving;
  std::string uploading;
  bool from_the_right;
};

// English and the two languages that read from the right.
inline const std::vector<SavingNotes>& SavingNotesOfEachWay() {
  static const std::vector<SavingNotes> notes = [] {
    const auto shown = [](const char* text, GameLanguage language) { return ReverseText(Fix(text, language)); };
    return std::vector<SavingNotes>{
        {GameLanguage::English, "Saving", "Uploading", false},
        {GameLanguage::Farsi, shown("در حال ذخیره", GameLanguage::Farsi), shown("در حال ارسال", GameLanguage::Farsi),
         true},
        {GameLanguage::Arabic, shown("جارٍ الحفظ", GameLanguage::Arabic), shown("جارٍ الرفع", GameLanguage::Arabic),
         true},
    };
  }();
  return notes;
}

}  // namespace dicehaven

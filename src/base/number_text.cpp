#include "base/number_text.h"

#include <fmt/core.h>

namespace dicehaven {
namespace {

struct NumberRule {
  std::string_view separator;
  std::string_view decimal_mark;
  // The fewest digits a number has before it is grouped.
  size_t grouped_from;
  std::string_view percent;
  bool percent_first;
  // Whether a point between digits is always a decimal mark, not only in a percent.
  bool every_decimal = false;
};

NumberRule RuleOf(GameLanguage language) {
  switch (language) {
    case GameLanguage::English: return {",", ".", 4, "%", false};
    case GameLanguage::Spanish: return {".", ",", 5, "%", false};
    case GameLanguage::Turkish: return {".", ",", 4, "%", true};
    case GameLanguage::Russian: return {"\u00A0", ",", 5, "\u00A0%", false};
    case GameLanguage::Farsi:
    case GameLanguage::Arabic: return {"\u066C", "\u066B", 5, "\u066A", false, true};
  }
  return {",", ".", 4, "%", false};
}

bool IsLatinDigit(char c) { return c >= '0' && c <= '9'; }

std::string GroupedBy(std::string_view digits, std::string_view separator, size_t grouped_from) {
  if (digits.size() < grouped_from) return std::string(digits);
  std::string grouped;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += separator;
    grouped += digits[i];
  }
  return grouped;
}

// The end of a run of digits that opens `text`, with the commas that group them: 1 to 3 digits, then groups of ','
// and three digits. A comma that does not open a group of three ends the run before it.
size_t NumberRun(std::string_view text) {
  size_t end = 0;
  while (end < text.size() && IsLatinDigit(text[end])) ++end;
  const auto opens_group = [text](size_t at) {
    if (at + 4 > text.size() || text[at] != ',') return false;
    for (size_t digit = at + 1; digit < at + 4; ++digit) {
      if (!IsLatinDigit(text[digit])) return false;
    }
    return at + 4 == text.size() || !IsLatinDigit(text[at + 4]);
  };
  // A grouped number has at most three digits before its first comma.
  if (end > 3) return end;
  while (opens_group(end)) end += 4;
  return end;
}

}  // namespace

std::string Grouped(int64_t value) {
  const uint64_t size = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  const std::string digits = std::to_string(size);
  return (value < 0 ? "-" : "") + GroupedBy(digits, ",", 4);
}

std::string Percent(int64_t value) { return fmt::format("{}%", value); }

std::string Percent(double value, int most_decimals) {
  std::string text = fmt::format("{:.{}f}", value, most_decimals);
  if (text.find('.') != text.npos) {
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
  }
  if (text == "-0") text = "0";
  return text + "%";
}

std::string NumbersIn(std::string_view text, GameLanguage language) {
  const NumberRule rule = RuleOf(language);
  std::string written;
  size_t i = 0;
  while (i < text.size()) {
    if (!IsLatinDigit(text[i])) {
      written += text[i++];
      continue;
    }
    const size_t run_start = i;
    const std::string_view run = text.substr(i, NumberRun(text.substr(i)));
    i += run.size();
    std::string number;
    if (run.find(',') == run.npos) {
      number = run;
    } else {
      std::string digits;
      for (const char c : run) {
        if (c != ',') digits += c;
      }
      number = GroupedBy(digits, rule.separator, rule.grouped_from);
    }
    // A percent may have decimals, which each language marks its own way; Persian and Arabic mark every decimal
    // fraction so. A point of a chain of them, as in "1.4.2", is no decimal.
    size_t fraction_end = i + 1;
    while (fraction_end < text.size() && IsLatinDigit(text[fraction_end])) ++fraction_end;
    const bool fraction = i < text.size() && text[i] == '.' && fraction_end > i + 1;
    const bool of_percent = fraction_end < text.size() && text[fraction_end] == '%';
    const bool chained =
        (run_start > 0 && text[run_start - 1] == '.') || (fraction_end < text.size() && text[fraction_end] == '.');
    if (fraction && (of_percent || (rule.every_decimal && !chained))) {
      number += rule.decimal_mark;
      number += text.substr(i + 1, fraction_end - i - 1);
      i = fraction_end;
    }
    const bool percent = i < text.size() && text[i] == '%';
    if (percent) ++i;
    if (percent && rule.percent_first) written += rule.percent;
    written += number;
    if (percent && !rule.percent_first) written += rule.percent;
  }
  return written;
}

LocalizedText DecimalWords(std::string_view decimal) {
  LocalizedText words;
  for (const GameLanguage language : kGameLanguages) {
    std::string& written = words.In(language);
    for (const char c : decimal) c == '.' ? written += RuleOf(language).decimal_mark : written += c;
  }
  return words;
}

LocalizedText GroupedWords(int64_t value) {
  LocalizedText words;
  for (const GameLanguage language : kGameLanguages) words.In(language) = NumbersIn(Grouped(value), language);
  return words;
}

}  // namespace dicehaven

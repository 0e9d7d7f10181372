/*
 * Remembers on the device the day of each product's last grant and compares it with a given day or
 * the game clock's.
 */
#include "meta/shop/once_a_day.h"

#include <string>

#include "app/game_clock.h"
#include "engine/prefs.h"

namespace dicehaven {
namespace {

std::string DateKey(std::string_view key) { return std::string(key) + "Date"; }
// Keeps the first ten characters, as in 2024-03-07, so the time of day plays no part.
std::string DayStamp(const QnDateTime& day) { return day.ToNewString().substr(0, 10); }

}  // namespace

bool BoughtOn(std::string_view key, const QnDateTime& day) {
  if (const std::string date_key = DateKey(key); Prefs::HasKey(date_key))
    return Prefs::GetString(date_key) == DayStamp(day);
  // The default of -1 matches no day of a month.
  return Prefs::GetInt(key, -1) == day.Day;
}

void MarkBoughtOn(std::string_view key, const QnDateTime& day) {
  Prefs::SetInt(key, day.Day);
  Prefs::SetString(DateKey(key), DayStamp(day));
}

bool BoughtToday(std::string_view key) { return BoughtOn(key, PlayfabTimeService::GetCurrentTime()); }
void MarkBoughtToday(std::string_view key) { MarkBoughtOn(key, PlayfabTimeService::GetCurrentTime()); }

}  // namespace dicehaven

#pragma once

#include <string_view>

#include "base/date_time.h"

// What the shop sells once a day on the game clock. A product's key holds the day of the month of its last grant, as it
// always has, and the key followed by "Date" holds that grant's date beside it: only that date is refused. A key stored
// before the date was kept stands alone and keeps the rule of its time, refused on that day of every month.
namespace dicehaven {

bool BoughtToday(std::string_view key);
// At the grant, never at the tap: a refused or failed purchase leaves the product to be had the same day.
void MarkBoughtToday(std::string_view key);

// The same on a given day, for the rule's own sake.
bool BoughtOn(std::string_view key, const QnDateTime& day);
void MarkBoughtOn(std::string_view key, const QnDateTime& day);

}  // namespace dicehaven

#include "meta/economy/videos/video_offer_days.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

#include "base/numbers.h"

namespace dicehaven {
namespace {

// From the fourth day with offers on, only the first offer of a day stands.
constexpr int kDaysOfEveryOffer = 3;

}  // namespace

std::optional<VideoOfferDays> VideoOfferDays::Parse(std::string_view text) {
  const auto fields = ParseIntPair(text, '-');
  if (!fields) return std::nullopt;
  return VideoOfferDays{fields->first, fields->second};
}

std::string VideoOfferDays::ToText() const { return std::to_string(day) + "-" + std::to_string(days); }

VideoOfferDecision DecideVideoOffer(const std::optional<VideoOfferDays>& record, int today) {
  if (!record) return {VideoOfferDays{today, 1}, false};
  if (record->day != today) {
    // The count stops at the end of an int: by then every day is past the third.
    const int days = record->days < std::numeric_limits<int>::max() ? record->days + 1 : record->days;
    return {VideoOfferDays{today, days}, false};
  }
  return {std::nullopt, record->days > kDaysOfEveryOffer};
}

std::optional<int> TicketsOffered(int tickets) {
  // The most tickets held, and the offer to a player who holds no more.
  constexpr std::array<std::pair<int, int>, 6> kTable = {{{0, 1}, {4, 2}, {29, 3}, {49, 4}, {99, 5}, {499, 7}}};
  const auto row = std::ranges::find_if(kTable, [tickets](const auto& row) { return tickets <= row.first; });
  if (row == kTable.end()) return std::nullopt;
  return row->second;
}

}  // namespace dicehaven

#pragma once

#include <optional>
#include <string>
#include <string_view>

// How many days the video offers have been drawn on, and what that allows today, on plain values.
namespace dicehaven {

// The day of the year on which offers were last drawn, and on how many days they have been: "D-N" in the stored
// setting "VidOffer".
struct VideoOfferDays {
  static constexpr char kKey[] = "VidOffer";

  int day = 0;
  int days = 0;

  // Nothing for a record that is not two numbers joined by '-'.
  static std::optional<VideoOfferDays> Parse(std::string_view text);
  std::string ToText() const;
};

// What an offer drawn today does: the record to store, if it changes, and whether the offer is withdrawn. The first
// offer of a day counts the day and stands; from the fourth day on, every other offer of the day is withdrawn. No
// record counts today as the first day.
struct VideoOfferDecision {
  std::optional<VideoOfferDays> store;
  bool withdrawn = false;
};
VideoOfferDecision DecideVideoOffer(const std::optional<VideoOfferDays>& record, int today);

// How many tickets an offer gives a player who holds `tickets`; nothing when the player has plenty, and is offered a
// box instead.
std::optional<int> TicketsOffered(int tickets);

}  // namespace dicehaven

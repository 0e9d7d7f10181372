// The economy's texts: the title data's gift codes, box chances and ticket prices, and the records of vouchers, of a
// box being opened, of the day's credit videos and of the days of the video offer, from the account or the device. Any
// text is refused or read, what was read writes back the same, and what the game works out from it (a draw, a price, a
// count of tickets or of days) holds.

#include <tuple>

#include "base/text.h"
#include "fuzz/fuzz.h"
#include "meta/economy/daily/daily_rules.h"
#include "meta/economy/lootbox/loot_rules.h"
#include "meta/economy/lootbox/stored_opening.h"
#include "meta/economy/plus/gift_code_list.h"
#include "meta/economy/videos/video_offer_days.h"
#include "meta/economy/vouchers/voucher_record.h"

namespace dicehaven::fuzz {
namespace {

const QnDateTime kNow(2026, 6, 15, 12, 30, 45);

void ReadGiftCodes(std::string_view text) {
  const GiftCodeList list = GiftCodeList::Parse(text);
  for (const std::string& entry : SplitSkippingEmpty(text, "-")) {
    const std::string typed = Split(entry, "_").front();
    if (typed.empty() || Trim(typed) != typed) continue;
    const GiftCode* code = list.Find(typed);
    Require(code != nullptr, "every code of the list can be typed");
    Require(!code->amount || *code->amount >= 0, "no code takes anything away");
    const std::string used = GiftCodeList::Appended(text, *code);
    Require(GiftCodeList::Parse(used).Contains(typed), "a code once used is in the record of used codes");
  }
}

// A box draws its cards from the chances of the title data: every draw number falls in a range, every roll to a
// rarity, and a golden card has its threshold.
void ReadLootChances(std::string_view text) {
  const LootChances defaults{.Ticket = 20, .Sticker = 15, .Title = 10, .CheckerSet = 10, .Golden = 5, .Common = 60};
  const std::optional<LootChances> chances = ParseLootChances(text, defaults);
  if (!chances) return;
  const int first_item = FirstItemNumber(*chances);
  Require(first_item >= 0 && first_item <= kLastDrawNumber, "items are drawn from within the numbers");
  for (const int number : {0, first_item, 500, kLastDrawNumber}) {
    const DrawnRange range = RangeOf(number, *chances);
    const int above = FirstNumberAbove(range, *chances);
    Require(above >= 0 && above <= kLastDrawNumber, "a draw goes on within the numbers");
    std::ignore = KindOf(range);
  }
  for (const int roll : {1, 50, 100}) std::ignore = RarityToKeep(roll, *chances, {true, false, true, true});
  std::ignore = GoldenThreshold(chances->Golden, false);
  std::ignore = GoldenThreshold(chances->Golden, true);
}

void ReadTicketPrices(std::string_view text) {
  const BoxTicketPrices prices = ReadAndWriteBack(text, ParseBoxTicketPrices, WriteBoxTicketPrices, "Ticket prices");
  Require(ParseBoxTicketPrices(WriteBoxTicketPrices(prices)) == prices, "prices read back the same");
}

// A game that ends halfway through a box opens the same box at its next start.
void ReadOpening(std::string_view text) {
  const auto opening = ReadAndWriteBack(
      text, StoredOpening::Read, [](const StoredOpening& o) { return o.Write(); }, "A box being opened");
  if (!opening) return;
  Require(StoredOpening::Read(opening->Write()) == opening, "a box being opened reads back the same");
  for (const StoredOpening::Card& card : opening->cards) {
    Require(opening->CardOf(card.id) == &card, "a card is found by its id");
    std::ignore = GoldenIndex(card.type, card.index, 3);
    std::ignore = IsItemReward(card.type);
  }
}

void ReadVouchers(std::string_view text) {
  const auto vouchers = ReadAndWriteBack(
      text, VoucherCounts::Parse, [](const VoucherCounts& v) { return v.ToString(); }, "Vouchers");
  if (!vouchers) return;
  Require(VoucherCounts::Parse(vouchers->ToString()) == vouchers, "vouchers read back the same");
  for (const ProductQuality quality : kVoucherQualities) std::ignore = vouchers->TicketsFor(quality);
  std::ignore = vouchers->Tickets();
}

// Dates are read as leniently as they always were, so only a day that the calendar has, of a year of four digits, is
// sure to read back.
bool IsOnTheCalendar(const QnDateTime& date) {
  return date.Year >= 1000 && date.Year <= 9999 && QnDateTime::FromUnixSeconds(date.ToUnixSeconds()) == date;
}

void ReadDailyRecords(std::string_view text) {
  const auto videos = daily::CreditVideoRecord::Parse(text, kNow);
  std::ignore = daily::ChancesToday(videos, kNow);
  if (videos) {
    const auto again = daily::CreditVideoRecord::Parse(videos->ToString(), kNow);
    Require(again && again->chances == videos->chances, "the chances read back the same");
    Require(again->written == videos->written || !IsOnTheCalendar(videos->written),
            "a day of the calendar reads back the same");
    std::ignore = daily::CreditVideoValue(100, videos->chances, {100, 200});
  }
  const std::optional<int> wait = daily::SecondsUntilReward(std::string(text), 24, kNow);
  Require(!wait || *wait > 0, "a reward that is not due yet is some time away");
}

void ReadVideoOfferDays(std::string_view text) {
  const auto record = ReadAndWriteBack(
      text, VideoOfferDays::Parse, [](const VideoOfferDays& r) { return r.ToText(); }, "The days of the video offer");
  for (const int today : {1, 365, record ? record->day : 40}) {
    const VideoOfferDecision decision = DecideVideoOffer(record, today);
    if (!record || record->day != today) {
      Require(decision.store && decision.store->day == today && !decision.withdrawn, "a new day's first offer stands");
      Require(decision.store->days >= 1 && (!record || decision.store->days >= record->days),
              "the days of offers only grow");
      continue;
    }
    Require(!decision.store, "a day's later offers leave the record as it is");
  }
}

}  // namespace

std::vector<std::string> Seeds() {
  return {
      "Tea_C_500-Nowruz_T_20-Box_A_7",
      "Ticket-20_Sticker-15_Title-10_CheckerSet-10_Plus-5_Golden-5_Common-60_Rare-25_Epic-10_Default-3",
      "Ticket-2e1_Sticker-1.5e1_Golden-5e-1",
      "70-140",
      "Asked_0_2",
      "Accepted_1_0_0-3-4-0-0-1_1-1-7-1-0-0",
      "3-0-12-1",
      "4_2026-06-15 08:00:00",
      "2_QnDateTime",
      "2026-06-15 08:00:00",
      "166-4",
  };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = AsText(data, size);
  ReadGiftCodes(text);
  ReadLootChances(text);
  ReadTicketPrices(text);
  ReadOpening(text);
  ReadVouchers(text);
  ReadDailyRecords(text);
  ReadVideoOfferDays(text);
  return 0;
}

}  // namespace dicehaven::fuzz

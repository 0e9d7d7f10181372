/*
 * Turns the record's text into four counts and back, and prices them in tickets. Counts and prices
 * are both indexed by the quality's number, so their order must stay the same.
 */
#include "meta/economy/vouchers/voucher_record.h"

#include <fmt/core.h>

#include "base/numbers.h"
#include "base/text.h"

namespace dicehaven {
namespace {

// Tickets for one voucher of each quality, from common to legendary.
constexpr std::array<int, 4> kTicketsPerVoucher = {20, 30, 50, 100};

}  // namespace

std::optional<VoucherCounts> VoucherCounts::Parse(std::string_view text) {
  const std::vector<std::string> fields = Split(text, "-");
  if (fields.size() < 4) return std::nullopt;
  VoucherCounts vouchers;
  for (size_t i = 0; i < vouchers.counts.size(); ++i) {
    const auto count = ParseInt(fields[i]);
    // The bound keeps Tickets() within an int: a million of each quality is worth 200,000,000
    // tickets.
    if (!count || *count > kMostOfAQuality) return std::nullopt;
    vouchers.counts[i] = *count;
  }
  return vouchers;
}

std::string VoucherCounts::ToString() const {
  return fmt::format("{}-{}-{}-{}", counts[0], counts[1], counts[2], counts[3]);
}

// The quality must be one of the four, as it indexes both arrays unchecked.
int VoucherCounts::TicketsFor(ProductQuality quality) const {
  return Of(quality) * kTicketsPerVoucher[static_cast<size_t>(quality)];
}

// For "3-0-12-1" this is 60 + 0 + 600 + 100 = 760.
int VoucherCounts::Tickets() const {
  int tickets = 0;
  for (const ProductQuality quality : kVoucherQualities) tickets += TicketsFor(quality);
  return tickets;
}

}  // namespace dicehaven

// Whatever the ad server answers, as a success or as a refusal, the game reads it into an ad it can show and a value
// it can report, or refuses it with the name of the field at fault; and whatever order of networks the title data
// asks for, every network has one place in it.

#include <algorithm>
#include <stdexcept>
#include <tuple>

#include "ads/wrapper/remote_priority.h"
#include "app/ad_networks/ad_answers.h"
#include "base/bounded_json.h"
#include "fuzz/fuzz.h"

namespace dicehaven::fuzz {
namespace {

void ReadLoad(std::string_view body) {
  const ad_server::Reply reply = ad_server::ReadReply("admob/load", {.status = 200, .body = std::string(body)});
  Require(reply.error || reply.body.is_object(), "an answer that is read is an object");
  Require(reply.error || JsonNestsWithin(body), "an answer nested too deep is refused");
  if (reply.error) return;
  std::string fault;
  const std::optional<ad_server::WireAd> ad = ad_server::ReadAd(reply.body.value("ad", nlohmann::json()), fault);
  Require(ad.has_value() == fault.empty(), "an ad is read, or its fault is named");
  if (ad) {
    Require(!ad->creative.id.empty() && !ad->frames.empty() && ad->creative.seconds >= 0, "an ad can be shown");
    Require(ParseAdKind(WireName(ad->creative.kind)) == ad->creative.kind, "a kind is named as it was read");
  }
  std::ignore = ad_server::ReadValue(reply.body.value("value", nlohmann::json()));
}

void ReadRefusal(std::string_view body) {
  const ad_server::Reply reply = ad_server::ReadReply("admob/load", {.status = 403, .body = std::string(body)});
  Require(reply.error.has_value(), "a refusal is an error");
}

// The game refuses an order with a number too large for a network, as its reader says.
void ReadPriority(std::string_view text) {
  std::vector<AdProviderType> order;
  try {
    order = ParsePriority(text);
  } catch (const std::out_of_range&) {
    return;
  }
  for (const AdProviderType provider : order) {
    Require(std::ranges::count(order, provider) == 1, "a network has one place in the order");
  }
  for (const AdProviderType provider : CompleteOrder({})) {
    Require(std::ranges::count(order, provider) == 1, "every network has a place in the order");
  }
  std::ignore = ProviderNames(order);
}

}  // namespace

std::vector<std::string> Seeds() {
  return {
      R"({"ad":{"id":"house-7","format":"rewarded","seconds":15.5,"frames":["/ads/creatives/tea-1.png",)"
      R"("/ads/creatives/tea-2.png"],"line":{"en":"Tea at night","fa":"چای شب"},)"
      R"("value":{"micros":1200,"currency":"USD","precision":"estimated"}},"response_id":"r1"})",
      R"({"ad":{"id":"b","format":"banner","seconds":0,"frames":["/ads/creatives/b.png"],"line":{"en":"x"},)"
      R"("value":{"micros":0,"currency":"IRR","precision":"unknown"}}})",
      R"({"message":"No ad to show","code":5})",
      "AdmobRewarded,TapsellRewarded;3,AdiveryRewarded",
      // Whole, but nested deeper than the game reads.
      R"({"ad":)" + std::string(kDeepestJson, '[') + std::string(kDeepestJson, ']') + "}",
  };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = AsText(data, size);
  ReadLoad(text);
  ReadRefusal(text);
  ReadPriority(text);
  return 0;
}

}  // namespace dicehaven::fuzz

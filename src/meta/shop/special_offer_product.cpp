/*
 * Turns the catalogue of weekend offers into cards that the shop keeps, and finds those cards by
 * id. `MakeSpecialOfferProducts` reads the file, checks each entry and lists the cards in the
 * catalogue's order. That order matters later, because a search for an unknown id falls back on
 * the first card. The searches see only cards already made, so the making has to come first.
 */
#include "meta/shop/special_offer_product.h"

#include <algorithm>

#include "base/catalogue.h"
#include "meta/shop/markets_service.h"
#include "meta/shop/special_offer_view.h"

namespace dicehaven {
namespace {

constexpr char kOffersCatalogue[] = "special_offers";
// The product ids of special offers.
constexpr int kFirstOfferId = 500;
constexpr int kLastOfferId = 599;

SpecialOfferContents ReadOffer(const nlohmann::json& record) {
  // Each field is required: `at` throws when a key is missing, so the zero defaults of
  // `SpecialOfferContents` never stand in for a forgotten one.
  const SpecialOfferContents offer{.id = record.at("id").get<int>(),
                                   .names = record.at("name").get<LocalizedText>(),
                                   .plus_days = record.at("plusDays").get<int>(),
                                   .coins = record.at("coins").get<int>(),
                                   .tickets = record.at("tickets").get<int>(),
                                   .boxes = record.at("boxes").get<int>(),
                                   .dice_set = record.at("diceSet").get<int>()};
  // Both ends belong to the range: 500 and 599 pass, 499 and 600 throw.
  if (offer.id < kFirstOfferId || offer.id > kLastOfferId) {
    throw BrokenDataFile("a special offer's id lies from 500 to 599");
  }
  return offer;
}

}  // namespace

std::vector<SpecialOfferContents> ReadSpecialOfferCatalogue(std::string_view catalogue) {
  return ReadEntries(kOffersCatalogue, ParseCatalogue(kOffersCatalogue, catalogue), ReadOffer);
}

SpecialOfferProduct::SpecialOfferProduct(const SpecialOfferContents& contents)
    : Id(contents.id),
      Name(contents.names),
      PlusToGiveInDays(contents.plus_days),
      CreditToGive(contents.coins),
      TicketToGive(contents.tickets),
      BoxesToGive(contents.boxes),
      DiceSetId(contents.dice_set) {}

void SpecialOfferProduct::SetMyInfo() {
  // Without a view there is no panel to fill, and the call does nothing.
  if (SpecialOfferView::instance) SpecialOfferView::instance->SetTexts(*this);
}

void MakeSpecialOfferProducts(MarketsService& shop) {
  const auto text = ReadFile(DataPath(CataloguePath(kOffersCatalogue)));
  // A missing file is an error, unlike an empty list of offers, which the searches below can
  // handle.
  if (!text) throw BrokenDataFile("the catalogue " + CataloguePath(kOffersCatalogue) + " is missing");
  for (const SpecialOfferContents& contents : ReadSpecialOfferCatalogue(*text)) {
    // The list holds only the card's address; the card itself is handed to `Keep`.
    shop.SpecialOfferProducts.push_back(&shop.Keep(std::make_unique<SpecialOfferProduct>(contents)));
  }
}

const SpecialOfferProduct* SpecialOfferCardFor(const MarketsService& shop, int id) {
  const auto& cards = shop.SpecialOfferProducts;
  const auto found = std::ranges::find(cards, id, &SpecialOfferProduct::Id);
  // With cards 500 to 504, id 502 finds its own card, while 505 gets card 500.
  if (found != cards.end()) return *found;
  return cards.empty() ? nullptr : cards.front();
}

int LargestSpecialOfferId(const MarketsService& shop) {
  int largest = 0;
  for (const SpecialOfferProduct* card : shop.SpecialOfferProducts) largest = std::max(largest, card->Id);
  return largest;
}

}  // namespace dicehaven

/*
 * Makes the products sold for coins and tickets from the catalogue, and keeps each card's price,
 * texts and taps in step with the backend. Catalogue values come first; lists and price events
 * then overwrite them, and each such change ends in SetInfo, which redraws the card. DataLoaded is
 * the gate: until it is set a card shows no price and a tap does not reach Buy. The coin box
 * stands apart, because its price is worked out from other players' coins and SetInfo alone does
 * not open that gate for it.
 */
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <memory>

#include "app/game_controller.h"
#include "backend/facade/backend_service.h"
#include "backend/facade/logins.h"
#include "base/catalogue.h"
#include "base/log.h"
#include "base/number_text.h"
#include "engine/prefs.h"
#include "kit/language/language_service.h"
#include "kit/windows/global_pop_up.h"
#include "meta/shop/markets_service.h"
#include "meta/shop/once_a_day.h"
#include "meta/shop/product_rules.h"
#include "meta/shop/shop_product_texts.h"
#include "meta/shop/shop_products.h"

namespace dicehaven {
namespace {

constexpr char kCatalogue[] = "shop_products";
// The prices of the boxes reach their cards this long after they are set.
constexpr float kPriceDelay = 1;
// The coin box is priced from the players around this one on the board of coins.
constexpr int kBoardPlaces = 100;

struct DailyProduct {
  int id;
  const char* key;
};

// The boxes that sell once a day, each under its own stored key.
constexpr std::array kDailyBoxes{
    DailyProduct{8, "BoxWithCreditDay"},
    DailyProduct{12, "NormalBoxWithTicketDay"},
    DailyProduct{13, "LegendaryBoxWithTicketDay"},
};
// The key of the tickets, which `MarketsService::PurchaseTicket` sells once a day.
constexpr char kTicketsKey[] = "TicketWithCreditDay";

// ListOf puts every kind but boxes and tickets among the vouchers, so a kind added here needs its
// own case there.
constexpr std::array kKindsSold{MyProductType::LootBox, MyProductType::LegendaryLootBox, MyProductType::Ticket,
                                MyProductType::Vouchers};

std::unique_ptr<ShopProduct> ReadProduct(const nlohmann::json& record) {
  auto product = std::make_unique<ShopProduct>();
  product->Id = record.at("id");
  product->Type = EnumField<MyProductType>(record, "type");
  if (std::ranges::count(kKindsSold, product->Type) == 0)
    throw BrokenDataFile("the shop sells no products of this kind");
  const std::string currency = record.at("for");
  if (currency != "coins" && currency != "tickets") throw BrokenDataFile("a product is sold for coins or for tickets");
  // Exactly one of the two flags is true, since any other word was refused above. Prices and their
  // events are sorted by them.
  product->IsWithCreditInsteadOfRealMoney = currency == "coins";
  product->IsWithTicketInsteadOfRealMoney = currency == "tickets";
  product->PriceTooman = record.value("price", 0);
  product->PriceUSD = static_cast<float>(product->PriceTooman);
  product->NumberOfLootBoxes = record.value("boxes", 0);
  product->NumberOfVouchers = record.value("vouchers", 0);
  product->Tickets = record.value("tickets", 0);
  product->DiscountPercent = record.value("discount", 0);
  product->OfflineProduct = record.value("offline", false);
  return product;
}

std::vector<ShopProduct*>& ListOf(MarketsService& shop, MyProductType type) {
  switch (type) {
    case MyProductType::LootBox:
    case MyProductType::LegendaryLootBox: return shop.LootProducts;
    case MyProductType::Ticket: return shop.TicketProducts;
    default: return shop.VouchersProducts;
  }
}

bool IsIn(const std::vector<ShopProduct*>& cards, const ShopProduct* card) {
  return std::ranges::find(cards, card) != cards.end();
}

// The first box sold for coins, or null without one. Coin price events and the board's answer go
// to this box alone.
ShopProduct* TheCoinBox() {
  const auto& boxes = MarketsService::instance->LootProducts;
  const auto found = std::ranges::find(boxes, true, &ShopProduct::IsWithCreditInsteadOfRealMoney);
  return found == boxes.end() ? nullptr : *found;
}

// The words of a line with a price, the Persian with the whole price and the others with the price as shown.
LocalizedText WithPrice(const CountedText& line, int whole, float shown) {
  LocalizedText filled;
  for (const GameLanguage language : kGameLanguages) {
    const bool persian = language == GameLanguage::Farsi;
    const std::string figure = NumbersIn(persian ? Grouped(whole) : PriceFigure(shown), language);
    // The figure goes in as text, while the form of the line is chosen by the number itself. The
    // line is known only at run time, so fmt cannot check it when compiling, and a malformed
    // placeholder throws here.
    filled.In(language) = fmt::format(fmt::runtime(line.FormFor(language, persian ? whole : shown)), figure);
  }
  return filled;
}

}  // namespace

void MakeShopProducts(MarketsService& shop) {
  for (auto& product : ReadEntries(kCatalogue, ReadCatalogue(kCatalogue), ReadProduct)) {
    ShopProduct& card = shop.Keep(std::move(product));
    ListOf(shop, card.Type).push_back(&card);
    // From here on the card hears the OnAny events below. The cards all hear the same ones, which
    // is why each handler first checks whether the event is this card's business.
    Core().Listen(card);
    // An offline product is complete with the catalogue's values. The others are left until a list
    // or a price event brings theirs.
    if (card.OfflineProduct) card.SetInfo();
  }
}

ShopProduct* FindProduct(const std::vector<ShopProduct*>& cards, int id) {
  const auto found = std::ranges::find(cards, id, &ShopProduct::Id);
  return found == cards.end() ? nullptr : *found;
}

// Empty means that the card shows no daily limit. All ticket cards share one key and so show the
// same daily state. The other products are compared by Id alone, whatever their kind, so no pack
// may reuse 8, 12 or 13.
std::string ShopProduct::DailyKey() const {
  if (Type == MyProductType::Ticket) return kTicketsKey;
  const auto found = std::ranges::find(kDailyBoxes, Id, &DailyProduct::id);
  return found == kDailyBoxes.end() ? "" : found->key;
}

void ShopProduct::SetInfo() {
  // A price of 0 counts as not given and becomes 1, whether it came from the catalogue, a list or
  // a price event.
  if (PriceTooman == 0) SetPrice(1);
  MyName = Title();
  // The coin box counts as priced only once a price was worked out for it.
  if (!IsPricedByTheBoard()) DataLoaded = true;
  Redraw();
}

void ShopProduct::ShowOn(const ShopCardFace& face) {
  face_ = face;
  Redraw();
}

void ShopProduct::OnShown() {
  Redraw();
  // Pricing on sight is quiet: no loading cover and no notice about the internet, both of which a
  // tap brings. If it fails, DataLoaded stays false and the next showing tries again.
  if (IsPricedByTheBoard() && !DataLoaded) PriceFromTheBoard(false);
}

void ShopProduct::Redraw() {
  LanguageService::SetText(face_.CreditText, Title());
  LanguageService::SetText(face_.ValueText, EachUnit());
  LanguageService::SetText(face_.PriceText, PriceLine());
  LanguageService::SetText(face_.StateText, State());
  if (face_.DiscountText) {
    LanguageService::SetAllLanguagesString(face_.DiscountText, Percent(DiscountPercent));
    face_.DiscountText.SetColor(Rgba::White());
  }
  face_.DiscountSign.SetActive(DiscountPercent != 0);
  // The coin box shows the panel only while its request runs, as it otherwise waits for a tap. Any
  // other card shows it until its data comes.
  face_.MyPlayfabLoadingPanel.SetActive(pricing_ || (!DataLoaded && !IsPricedByTheBoard()));
}

void ShopProduct::SetPrice(int price) {
  PriceTooman = price;
  PriceUSD = static_cast<float>(price);
}

LocalizedText ShopProduct::Title() const {
  switch (Type) {
    case MyProductType::LootBox: return shop_product_texts::kBoxes.For(NumberOfLootBoxes);
    case MyProductType::LegendaryLootBox: return shop_product_texts::kLegendaryBoxes.For(NumberOfLootBoxes);
    case MyProductType::Ticket: return shop_product_texts::kTickets.For(Tickets);
    case MyProductType::Vouchers: return shop_product_texts::kCommonVouchers.For(NumberOfVouchers);
    default: return {};
  }
}

// The coin box shows its whole price as the price of each box, as it always has.
LocalizedText ShopProduct::EachUnit() const {
  // Comes before the DataLoaded check because this line holds no price, so a pack can show it at
  // once.
  if (Type == MyProductType::Vouchers) return shop_product_texts::kForCommonItems;
  if (!DataLoaded) return {};
  if (IsPricedByTheBoard()) {
    const CountedText& line = Type == MyProductType::LegendaryLootBox ? shop_product_texts::kEachLegendaryBoxForCoins
                                                                      : shop_product_texts::kEachBoxForCoins;
    return WithPrice(line, PriceTooman, PriceUSD);
  }
  const int units = IsBox() ? NumberOfLootBoxes : Tickets;
  // Guards the division below: a record without an amount leaves 0 here.
  if (units < 1) return {};
  const float each = PriceUSD / static_cast<float>(units);
  if (Type == MyProductType::Ticket) return WithPrice(shop_product_texts::kEachTicket, static_cast<int>(each), each);
  if (!IsBox()) return {};
  // With a price of 5 tickets for 2 boxes, each is 2.5: the Persian line gets 2, cut and not
  // rounded, and the other languages get the figure for 2.5.
  return WithPrice(shop_product_texts::kEachBoxForTickets, static_cast<int>(each), each);
}

LocalizedText ShopProduct::PriceLine() const {
  if (!DataLoaded) return {};
  if (IsWithCreditInsteadOfRealMoney) return WithPrice(shop_product_texts::kPriceInCoins, PriceTooman, PriceUSD);
  if (IsWithTicketInsteadOfRealMoney) return WithPrice(shop_product_texts::kPriceInTickets, PriceTooman, PriceUSD);
  return {};
}

LocalizedText ShopProduct::State() const {
  // The first state that applies wins, so a closed product says it is closed even if it was bought
  // today.
  if (pricing_) return {};
  if (!DataLoaded) return IsPricedByTheBoard() ? shop_product_texts::kTapForPrice : LocalizedText{};
  if (!Buyable) return shop_product_texts::kClosedForNow;
  // The key is not tied to one pack, so a single owed pack changes this line on every voucher
  // card.
  if (Type == MyProductType::Vouchers && Prefs::HasKey(kPurchaseNotConsumedKey))
    return shop_product_texts::kPackOnItsWay;
  const std::string key = DailyKey();
  if (key.empty()) return {};
  return BoughtToday(key) ? shop_product_texts::kBoughtToday : shop_product_texts::kOncePerDay;
}

// The lists

void ShopProduct::OnAnyPlayfabLootBoxShopData(CoreEntity&, const std::string& list) {
  TakeFromList(list, "LootBoxShopProducts", MarketsService::instance->LootProducts);
}

void ShopProduct::OnAnyPlayfabVouchersShopData(CoreEntity&, const std::string& list) {
  TakeFromList(list, "VouchersShopProducts", MarketsService::instance->VouchersProducts);
}

// The first card of a list reads it for all of them, so that each bad record is logged once.
void ShopProduct::TakeFromList(const std::string& list, const char* name, const std::vector<ShopProduct*>& cards) {
  if (cards.empty() || cards.front() != this) return;
  for (const ShopListRecord& record : ReadShopList(list, name)) {
    // A record whose id has no card is passed over, and a card that the list leaves out keeps its
    // old values.
    if (ShopProduct* card = FindProduct(cards, record.id)) card->Take(record);
  }
}

// The badge follows the percent, whatever the record says of it. The coin box's price is the board's.
void ShopProduct::Take(const ShopListRecord& record) {
  if (!IsPricedByTheBoard()) SetPrice(record.price);
  (IsBox() ? NumberOfLootBoxes : NumberOfVouchers) = record.amount;
  DiscountPercent = record.discount_percent;
  Buyable = record.buyable;
  // For any card but the coin box this also sets DataLoaded, so one list record is enough to open
  // it to taps.
  SetInfo();
}

// The prices of the boxes. Neither opens a product that the lists have closed.

void ShopProduct::OnAnyLootboxTicketPrice(CoreEntity&, int normal, int legendary) {
  if (!IsBox() || !IsWithTicketInsteadOfRealMoney || !IsIn(MarketsService::instance->LootProducts, this)) return;
  TakePriceSoon(Type == MyProductType::LegendaryLootBox ? legendary : normal);
}

void ShopProduct::OnAnyLootboxCreditPrice(CoreEntity&, int price) {
  if (TheCoinBox() == this) TakePriceSoon(price);
}

void ShopProduct::TakePriceSoon(int price) {
  // The delayed call holds a bare pointer to the card, so the card must outlive the wait. A later
  // price does not cancel an earlier one still waiting.
  GameController::instance->DoActionWithDelay(kPriceDelay, [this, price] { TakePrice(price); });
}

void ShopProduct::TakePrice(int price) {
  SetPrice(price);
  // Set before SetInfo, which does not set it for the coin box; otherwise the redraw would leave
  // the new price out.
  DataLoaded = true;
  SetInfo();
}

// Asked for only while a backend is logged in, which the facade needs in order to answer at all.
void ShopProduct::PriceFromTheBoard(bool covered) {
  CoreContext& core = Core();
  // One request at a time for each card: a tap while one is running starts nothing new.
  if (pricing_) return;
  if (!core.isInternetAvailable() || !IsBackendLoggedIn(core)) {
    // The same notice stands for a missing login. A quiet request just gives up, leaving the card
    // to ask again when next shown or tapped.
    if (covered) core.isNoInternet(true);
    return;
  }
  pricing_ = true;
  if (covered) core.isGlobalLoading(true);
  Redraw();
  // Both answers run this, so a failure cannot leave the card stuck in pricing. The cover is
  // lowered only by a request that raised it.
  const auto done = [this, covered] {
    pricing_ = false;
    if (covered) Core().isGlobalLoading(false);
    Redraw();
  };
  BackendService::GetLeaderboardAroundPlayer(
      {.StatisticName = "Credit",
       .MaxResultsCount = kBoardPlaces,
       .ProfileConstraints = {.ShowDisplayName = true, .ShowAvatarUrl = true}},
      [done](const GetLeaderboardAroundPlayerResult& result) {
        std::vector<int64_t> coins;
        for (const PlayerLeaderboardEntry& entry : result.Leaderboard) coins.push_back(entry.StatValue);
        // A player with no Credit component yet is priced as one with 0 coins.
        const int own = Core().hasCredit() ? Core().credit().Value : 0;
        // Must come before TakePrice, whose redraw reads pricing_: while that is true the state
        // text is empty and the loading panel shows. The price is then applied at once, without
        // the delay that price events have.
        done();
        if (ShopProduct* box = TheCoinBox()) box->TakePrice(BoxCoinPriceForPlayer(coins, own));
      },
      [done](const PlayFabError& error) {
        // Nothing else changes on failure: a box without a price still offers a tap to get one.
        Log::Warning("The coin box was not priced: {}", error.ErrorMessage);
        done();
      });
}

// The tap

void ShopProduct::OnClicked() {
  CoreContext& core = Core();
  // The checks run from the product's own state to the connection and then the country, and the
  // player is told only of the first that fails.
  if (!DataLoaded) {
    // The tap that asks for the price does not buy: once the price is on the card, buying takes
    // another tap.
    if (IsPricedByTheBoard()) return PriceFromTheBoard(true);
    return ShowPopUp(shop_product_texts::kDataInterrupted, 4, Rgba::White());
  }
  if (!Buyable) return ShowPopUp(shop_product_texts::kClosedFromOurSide, 4, Rgba::Red());
  if (!core.isInternetAvailable()) return core.isNoInternet(true);
  if (!core.hasUserIp()) return ShowPopUp(shop_product_texts::kCountryNotKnown, 5, Rgba::Red());
  Buy();
}

void ShopProduct::Buy() {
  // Tickets are sold by a direct call, with the count and not the Id. Any other product is only
  // named in the component, and PurchaseProductSystem does the buying when it reacts. The
  // once-a-day rule is left to those two.
  if (Type == MyProductType::Ticket) return MarketsService::instance->PurchaseTicket(Tickets);
  Core().ReplaceChosenProductForPurchase(Id);
}

}  // namespace dicehaven

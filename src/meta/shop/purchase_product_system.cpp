/*
 * Sells the daily boxes and the voucher packs, and hands out products granted by the operator.
 * PurchaseProductSystem sends the chosen id down the box or the pack path, and both charge through
 * MarketsService and give the goods in its callback. A pack is also noted as owed, so a grant that
 * breaks off can be asked for again without a second payment. DeliverShopProductSystem charges
 * nothing: it waits for the account's statistics, gives the contents and then settles the grant.
 */
#include "meta/shop/purchase_product_system.h"

#include "app/analytics/analytics_service.h"
#include "backend/facade/account_reads.h"
#include "backend/facade/backend_service.h"
#include "backend/playfab/operator_news.h"
#include "backend/playfab/operator_notices.h"
#include "base/enum_names.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/per_run.h"
#include "engine/prefs.h"
#include "kit/windows/global_pop_up.h"
#include "kit/windows/my_particles.h"
#include "meta/collection/item_kinds.h"
#include "meta/economy/economy_texts.h"
#include "meta/economy/vouchers/owed_pack.h"
#include "meta/shop/markets_service.h"
#include "meta/shop/once_a_day.h"
#include "meta/shop/shop_bundle_product.h"
#include "meta/shop/shop_product_texts.h"
#include "meta/shop/shop_products.h"
#include "meta/shop/special_offer_product.h"
#include "meta/shop/spending_texts.h"

namespace dicehaven {
namespace {

// Whether the vouchers of a pack are on their way to the backend: until it answers, no other pack is sold or granted.
struct PackGrant {
  // Set by GrantPack, cleared by FinishPackGrant and checked by BuyPack.
  bool in_flight = false;
};

// The time is part of the text because the history tells two purchases of one product apart by
// their dates.
void RecordPurchase(int id) { Core().CreateEntity().AddAppendPurchaseHistory(id, QnDateTime::Now().ToNewString()); }

// Boxes

void AddOwnedBoxes(int normal, int legendary) {
  const auto [owned_normal, owned_legendary] = Core().numberOfOwnedLootBoxes();
  // Both counts sit in one component, so the one that does not change has to be written back too.
  Core().ReplaceNumberOfOwnedLootBoxes(owned_normal + normal, owned_legendary + legendary);
}

void AddBoxesOf(const ShopProduct& box) {
  const bool legendary = box.Type == MyProductType::LegendaryLootBox;
  // One of the two counts is always 0: a legendary card of 3 boxes adds 0 and 3.
  AddOwnedBoxes(legendary ? 0 : box.NumberOfLootBoxes, legendary ? box.NumberOfLootBoxes : 0);
}

void GrantBoxes(ShopProduct& box, const std::string& key) {
  Core().CreateEntity().AddPurchaseSuccessful(box.Id);
  AddBoxesOf(box);
  // Marked here, after payment, and before the card is redrawn at the end.
  MarkBoughtToday(key);
  RecordPurchase(box.Id);
  box.Redraw();
}

// A box is charged only the price its card has shown.
void BuyBox(ShopProduct& box) {
  const std::string key = box.DailyKey();
  if (BoughtToday(key)) return ShowPopUp(shop_product_texts::kOnlyOncePerDay, 4, Rgba::White());
  if (!box.DataLoaded) return Log::Warning("The box {} has no price yet, and is not sold", box.Id);
  // The box is held by reference and must outlive the request, while the key is a local and is
  // copied.
  const auto grant = [&box, key] { GrantBoxes(box, key); };
  // The flag picks the currency, so `PriceTooman` is a number of coins on this path and of tickets
  // on the other.
  if (box.IsWithCreditInsteadOfRealMoney) {
    return MarketsService::instance->PurchaseItemFromPlayfabWithCredit(grant, box.PriceTooman, "Box");
  }
  MarketsService::instance->PurchaseItemFromPlayfabWithTicket(
      grant, box.PriceTooman, [] { ShowPopUp(shop_product_texts::kError1023, 4, Rgba::White()); });
}

// Voucher packs

void FinishPackGrant() {
  // Every outcome of a grant has to come through here, or the flag would block all packs for the
  // rest of the run.
  PerRun<PackGrant>().in_flight = false;
  Core().isGlobalLoading(false);
  for (ShopProduct* pack : MarketsService::instance->VouchersProducts) pack->Redraw();
}

// The pack stays owed until the backend holds its vouchers; the next login, or the next tap on a pack, asks again.
void GrantPack(ShopProduct& pack) {
  // Set before the request, so that an answer that comes at once still finds it and clears it.
  PerRun<PackGrant>().in_flight = true;
  Core().isGlobalLoading(true);
  GrantOwedVoucherPack(
      pack.NumberOfVouchers,
      [&pack] {
        // Recorded only when the grant succeeds, so a pack that needed several attempts enters the
        // history once.
        RecordPurchase(pack.Id);
        FinishPackGrant();
        ShowPopUp(spending_texts::kPurchaseSuccessful, 4, Rgba::Green());
        MyParticles::instance->Happy.Play();
      },
      [] {
        FinishPackGrant();
        ShowPopUp(shop_product_texts::kErrorOnOurSide, 4, Rgba::White());
      },
      FinishPackGrant);
}

void GrantOwedPack() {
  const int owed = Prefs::GetInt(kPurchaseNotConsumedKey);
  ShopProduct* pack = FindProduct(MarketsService::instance->VouchersProducts, owed);
  // The stored id alone does not tell how many vouchers are owed; that figure comes from the
  // pack's card.
  if (!pack) {
    Log::Warning("The vouchers of the pack {} are owed, but the shop has no such pack", owed);
    return ShowPopUp(shop_product_texts::kErrorOnOurSide, 4, Rgba::White());
  }
  Log::Info("Asking again for the vouchers of the pack {}", owed);
  GrantPack(*pack);
}

// A write of the tickets that failed may have been taken all the same: the pack stays owed until the next attempt
// knows.
void BuyPack(ShopProduct& pack) {
  // A second tap could otherwise start another payment before the first pack is settled.
  if (PerRun<PackGrant>().in_flight || MarketsService::IsSpending("Ticket")) {
    return Log::Warning("A pack is on its way; the tap is dropped");
  }
  // The debt goes before any new sale: a tap on one pack while another is owed grants the owed one
  // and takes no tickets.
  if (Prefs::HasKey(kPurchaseNotConsumedKey)) return GrantOwedPack();
  MarketsService::instance->PurchaseItemFromPlayfabWithTicket(
      [&pack] {
        AnalyticsService::LogEvent(EnumName(pack.Type), {{"value", int64_t{pack.NumberOfVouchers}}});
        // The payment is confirmed before the vouchers are asked for, so a failed grant still
        // leaves a paid pack to ask for again.
        ConfirmVoucherPackPayment(pack.Id);
        GrantPack(pack);
      },
      pack.PriceTooman,
      [] {
        for (ShopProduct* card : MarketsService::instance->VouchersProducts) card->Redraw();
        ShowPopUp(economy_texts::kSendingFailed, 4, Rgba::White());
      },
      [&pack] { return OweVoucherPackOnPayment(pack.Id); });
}

// Granted products

void AddCoinsAndTickets(int coins, int tickets) {
  // Coins go out as a request, but tickets are added to the balance right here, so sending the
  // statistics is asked for here as well. An amount of 0 does neither.
  CoreContext& core = Core();
  if (coins > 0) core.CreateEntity().AddIncreaseCredit(coins);
  if (tickets > 0) {
    core.ReplaceTicket(core.ticket().Value + tickets);
    core.CreateEntity().isSendPlayfabStatistics(true);
  }
}

// Callers rule out None and an id of 0 before they come here.
void AddItem(CollectionItemType kind, int id) { KindOf(kind).request_unlock(Core().CreateEntity(), id); }

template <class Card>
const Card* GrantedCard(const std::vector<Card*>& cards, int id) {
  const auto card = std::ranges::find(cards, id, &Card::GetId);
  return card == cards.end() ? nullptr : *card;
}

// What the product gives, run once the backend's balances are known: given before, coins and tickets would be lost to
// a larger balance read afterwards. Empty when the shop has no such product.
std::function<void()> Contents(int id) {
  // The lists are tried in turn and the first match wins. Offers, bundles and boxes are captured
  // by pointer and must still exist when the contents are given.
  const MarketsService& shop = *MarketsService::instance;
  if (const SpecialOfferProduct* offer = GrantedCard(shop.SpecialOfferProducts, id)) {
    return [offer] {
      AddCoinsAndTickets(offer->CreditToGive, offer->TicketToGive);
      // A figure of 0 means that the offer does not include that part.
      if (offer->PlusToGiveInDays > 0) Core().CreateEntity().AddBoughtPlusMemberShip(offer->PlusToGiveInDays);
      if (offer->BoxesToGive > 0) AddOwnedBoxes(offer->BoxesToGive, 0);
      if (offer->DiceSetId > 0) AddItem(CollectionItemType::DiceSet, offer->DiceSetId);
    };
  }
  if (const ShopBundleProduct* bundle = GrantedCard(shop.BundleProducts, id)) {
    return [bundle] {
      AddCoinsAndTickets(bundle->coins, bundle->tickets);
      if (bundle->ItemSlot1Type != CollectionItemType::None) AddItem(bundle->ItemSlot1Type, bundle->ItemSlot1Id);
    };
  }
  // A product of this list that is not a box falls through to the lists below.
  if (const ShopProduct* box = FindProduct(shop.LootProducts, id); box && box->IsBox()) {
    return [box] { AddBoxesOf(*box); };
  }
  if (const ShopProduct* card = FindProduct(shop.TicketProducts, id)) {
    return [tickets = card->Tickets] { AddCoinsAndTickets(0, tickets); };
  }
  if (const ShopProduct* pack = FindProduct(shop.VouchersProducts, id)) {
    return [vouchers = pack->NumberOfVouchers] {
      // A granted pack is given as common vouchers straight away and leaves no debt on the device.
      Core().CreateEntity().AddIncreaseVoucherAmount(vouchers, RewardRarity::Common);
    };
  }
  return {};
}

}  // namespace

void DeliverShopProductSystem::Execute(CoreEntity& request) {
  const std::string& text = request.deliverShopProduct().Id;
  const std::optional<int> id = ParseInt(text);
  // Text that is not a number ends in the same warning as an unknown product.
  std::function<void()> contents = id ? Contents(*id) : nullptr;
  if (!contents) {
    return Log::Warning(
        "The operator granted the product \"{}\", which the shop does not have: nothing is given, "
        "and the grant stays on the backend",
        text);
  }
  // The contents and the id are copied into the callback, which may run after this request is
  // gone.
  OnceRead(AccountPart::Statistics, [contents = std::move(contents), id = *id] {
    contents();
    SettleGrant(GrantedType::ShopProduct);
    Core().CreateEntity().AddShopProductDelivered(id);
    // Comes last, after the contents are given and the grant is settled.
    RemoveGrant();
  });
}

void PurchaseProductSystem::ExecuteBatch(Batch<CoreEntity>) {
  // The id comes from the context, not from the batch, so several changes in one batch lead to one
  // purchase of the latest choice.
  const int id = core.chosenProductForPurchase().id;
  const MarketsService& shop = *MarketsService::instance;
  // A box without a daily key is not sold on this path and goes on to the checks below.
  if (ShopProduct* box = FindProduct(shop.LootProducts, id); box && !box->DailyKey().empty()) return BuyBox(*box);
  if (ShopProduct* pack = FindProduct(shop.VouchersProducts, id)) return BuyPack(*pack);
  Log::Warning("No product {} is bought here", id);
}

}  // namespace dicehaven

/*
 * Spends vouchers through two backend requests in a row: one reads the balance, the other writes
 * it back lowered by the price. The busy flag and the loading cover go up before the first
 * request, and each outcome after that has to pass through the one closing lambda that takes them
 * down. The approved action waits in a member until the write has succeeded.
 */
#include "backend/facade/backend_service.h"
#include "backend/facade/logins.h"
#include "base/log.h"
#include "meta/economy/economy_texts.h"
#include "meta/economy/vouchers/voucher_counts.h"
#include "meta/shop/markets_service.h"
#include "meta/shop/spending_texts.h"
#include "shell/windows/global_pop_up.h"

namespace dicehaven {
namespace {

// A call made while no backend is logged in is never answered, and would leave the busy cover up for good.
bool CanReachBackend(CoreContext& core) {
  // The backend id is asked for as well, because the read request names the player by it.
  return core.isInternetAvailable() && IsBackendLoggedIn(core) && core.backendEntity()->hasBackendId();
}

void Refuse(const LocalizedText& message) { ShowPopUp(message, 4, Rgba::White()); }

}  // namespace

// The balance that counts is the backend's, read anew; only the write that lowers it lets the grant run.
void MarketsService::PurchaseItemFromPlayfabWithVoucher(std::function<void()> approved, int price,
                                                        ProductQuality quality) {
  CoreContext& core = Core();
  // A refusal here is silent and never calls approved. It comes before voucher_action_ is
  // assigned, so a second call cannot replace the action of a purchase under way.
  if (!CanReachBackend(core) || spending_vouchers_ || !IsVoucherQuality(quality)) return;
  voucher_action_ = std::move(approved);
  spending_vouchers_ = true;
  core.isGlobalLoading(true);
  // A null message means success, which closes without a pop-up.
  const auto end = [this, &core](const LocalizedText* message) {
    spending_vouchers_ = false;
    core.isGlobalLoading(false);
    if (message) Refuse(*message);
  };
  // The action runs while the flag is still set, so a purchase started from inside it is turned
  // away.
  const auto written = [this, &core, end](const VoucherCounts& left) {
    voucher_action_();
    end(nullptr);
    SetHeldVouchers(core, left);
  };
  const auto read = [&core, end, written, price, quality](const GetUserDataResult& result) {
    const auto record = result.Data.find(VoucherCounts::kKey);
    const auto held = BelievedVouchers(core, record == result.Data.end() ? nullptr : &record->second.Value);
    if (!held) return end(&economy_texts::kReceivingFailed);
    Log::Info("old: {}", held->ToString());
    // With a price of 5, a balance of 5 goes on and leaves 0, while 4 ends here with nothing
    // written.
    if (held->Of(quality) < price) return end(&spending_texts::kNotEnoughVouchers);
    VoucherCounts left = *held;
    left.Of(quality) -= price;
    Log::Info("new: {}", left.ToString());
    // The record is written whole, so the counts of the other qualities go along unchanged.
    BackendService::UpdateUserData(
        {.Data = {{VoucherCounts::kKey, left.ToString()}}}, [written, left](const auto&) { written(left); },
        [end](const PlayFabError&) { end(&economy_texts::kSendingFailed); });
  };
  BackendService::GetUserData({.PlayFabId = core.backendEntity()->backendId().value, .Keys = {VoucherCounts::kKey}},
                              read, [end](const PlayFabError&) { end(&economy_texts::kReceivingFailed); });
}

}  // namespace dicehaven

#include "meta/economy/vouchers/owed_pack.h"

#include <fmt/core.h>

#include <chrono>

#include "backend/facade/backend_service.h"
#include "base/log.h"
#include "base/random.h"
#include "engine/prefs.h"
#include "meta/economy/vouchers/voucher_counts.h"

namespace dicehaven {
namespace {

constexpr char kOwedKey[] = "PurchaseNotConsumed";
constexpr char kGrantKey[] = "PurchaseNotConsumedGrant";
constexpr char kBackendGrantKey[] = "VoucherPackGrant";

// The game's own chance repeats with its seed, and the clock tells two devices of one player apart.
std::string NewGrantMark() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return fmt::format("{}-{}", std::chrono::duration_cast<std::chrono::microseconds>(now).count(),
                     Random().Range(0, 1 << 30));
}

// A pack owed since before grants were marked gets its mark at its first attempt.
std::string GrantMark() {
  if (!Prefs::HasKey(kGrantKey)) Prefs::SetString(kGrantKey, NewGrantMark());
  return Prefs::GetString(kGrantKey);
}

void Settle(const std::function<void()>& done) {
  Prefs::DeleteKey(kOwedKey);
  Prefs::DeleteKey(kGrantKey);
  done();
}

// The backend took an earlier attempt. While a change of the vouchers is unsent, the device's counts are the ones
// that will stand, and they lack the pack; otherwise the device takes the backend's, which hold it.
void TakeTheBackendsGrant(const UserDataMap& data, int vouchers) {
  CoreContext& core = Core();
  const auto record = data.find(VoucherCounts::kKey);
  const auto held = record == data.end() ? std::nullopt : VoucherCounts::Parse(record->second.Value);
  if (AreVouchersUnsent() || !held) {
    core.CreateEntity().AddIncreaseVoucherAmount(vouchers, RewardRarity::Common);
  } else {
    SetHeldVouchers(core, *held);
  }
}

}  // namespace

void OweVoucherPack(int product) {
  Prefs::SetInt(kOwedKey, product);
  Prefs::SetString(kGrantKey, NewGrantMark());
}

void GrantOwedVoucherPack(int vouchers, std::function<void()> done, std::function<void()> failed) {
  const std::string mark = GrantMark();
  const auto refused = [failed](const PlayFabError& error) {
    Log::Warning("The vouchers of an owed pack were not granted: {}", error.ErrorMessage);
    failed();
  };
  BackendService::GetUserData(
      {.PlayFabId = Core().backendEntity()->backendId().value, .Keys = {VoucherCounts::kKey, kBackendGrantKey}},
      [=](const GetUserDataResult& result) {
        if (const auto grant = result.Data.find(kBackendGrantKey);
            grant != result.Data.end() && grant->second.Value == mark) {
          Log::Info("The backend holds the owed pack's vouchers already");
          TakeTheBackendsGrant(result.Data, vouchers);
          return Settle(done);
        }
        VoucherCounts granted = HeldVouchers(Core());
        granted.Of(ProductQuality::Normal) += vouchers;
        Log::Info("vouchers data: {}", granted.ToString());
        BackendService::UpdateUserData(
            {.Data = {{VoucherCounts::kKey, granted.ToString()}, {kBackendGrantKey, mark}}},
            [=](const UpdateUserDataResult&) {
              Core().CreateEntity().AddIncreaseVoucherAmount(vouchers, RewardRarity::Common);
              Settle(done);
            },
            refused);
      },
      refused);
}

}  // namespace dicehaven

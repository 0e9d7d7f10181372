#include "meta/economy/vouchers/owed_pack.h"

#include <fmt/core.h>

#include <chrono>

#include "backend/facade/backend_service.h"
#include "base/log.h"
#include "base/random.h"
#include "engine/prefs.h"
#include "meta/economy/vouchers/voucher_counts.h"
#include "values/records.h"

namespace dicehaven {
namespace {

constexpr char kOwedKey[] = "PurchaseNotConsumed";
constexpr char kGrantKey[] = "PurchaseNotConsumedGrant";
constexpr char kBackendGrantKey[] = "VoucherPackGrant";
constexpr char kPaymentKey[] = "PurchaseNotConsumedPayment";
constexpr char kPaymentStatistic[] = "VoucherPackPayment";

int64_t Microseconds() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::microseconds>(now).count();
}

// The game's own chance repeats with its seed, and the clock tells two devices of one player apart.
std::string NewGrantMark() { return fmt::format("{}-{}", Microseconds(), Random().Range(0, 1 << 30)); }

// A statistic is a whole number. Only the last payment's stands on the backend, and the clock tells it from the one
// before, which a game of the same seed would draw again.
int NewPaymentNumber() { return static_cast<int>((Microseconds() + Random().Range(0, 1 << 20)) % (1 << 30)) + 1; }

// A pack owed since before grants were marked gets its mark at its first attempt.
std::string GrantMark() {
  if (!Prefs::HasKey(kGrantKey)) Prefs::SetString(kGrantKey, NewGrantMark());
  return Prefs::GetString(kGrantKey);
}

void Settle(const std::function<void()>& done) {
  for (const char* key : {kOwedKey, kGrantKey, kPaymentKey}) Prefs::DeleteKey(key);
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

// The pack's tickets are paid for sure.
void GrantOwed(int vouchers, std::function<void()> done, std::function<void()> failed) {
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

}  // namespace

StatisticUpdate OweVoucherPackOnPayment(int product) {
  const int payment = NewPaymentNumber();
  Prefs::SetInt(kOwedKey, product);
  Prefs::SetString(kGrantKey, NewGrantMark());
  Prefs::SetInt(kPaymentKey, payment);
  return {kPaymentStatistic, payment};
}

bool IsUnheardPackPaymentTaken(const std::vector<StatisticValue>& statistics) {
  return Prefs::HasKey(kPaymentKey) && ValueOf(statistics, kPaymentStatistic) == Prefs::GetInt(kPaymentKey);
}

void ConfirmVoucherPackPayment(int product) {
  Prefs::SetInt(kOwedKey, product);
  GrantMark();
  Prefs::DeleteKey(kPaymentKey);
}

void GrantOwedVoucherPack(int vouchers, std::function<void()> done, std::function<void()> failed,
                          std::function<void()> unpaid) {
  if (!Prefs::HasKey(kPaymentKey)) return GrantOwed(vouchers, std::move(done), std::move(failed));
  const int payment = Prefs::GetInt(kPaymentKey);
  BackendService::GetPlayerStatistics(
      {.StatisticNames = {kPaymentStatistic}},
      [=](const GetPlayerStatisticsResult& result) {
        if (ValueOf(result.Statistics, kPaymentStatistic) != payment) {
          Log::Info("The tickets of the owed pack were never taken: nothing is owed");
          return Settle(unpaid);
        }
        if (const auto tickets = ValueOf(result.Statistics, "Ticket")) Core().ReplaceTicket(*tickets);
        Prefs::DeleteKey(kPaymentKey);
        GrantOwed(vouchers, done, failed);
      },
      [failed](const PlayFabError& error) {
        Log::Warning("Whether the owed pack's tickets were taken is not known yet: {}", error.ErrorMessage);
        failed();
      });
}

}  // namespace dicehaven

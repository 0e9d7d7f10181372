/*
 * Carries a typed gift code from the tap to its reward. ConsumeGiftCodeSystem looks the code up in
 * the title data; Redeem then reads the player's record from the backend, Record writes it back
 * with the entry added, and the success callback of that write lets GrantCode pay by the
 * kCodeKinds table. The steps form a chain of callbacks, so each starts only once the one before
 * has answered. The shared waiting flag spans the chain: Redeem raises it, and Finish lowers it on
 * success, refusal and failure alike.
 */
#include "meta/economy/plus/gift_codes.h"

#include <algorithm>
#include <string_view>

#include "backend/facade/backend_service.h"
#include "backend/facade/logins.h"
#include "base/log.h"
#include "base/per_run.h"
#include "kit/windows/global_pop_up.h"
#include "kit/windows/my_particles.h"
#include "meta/economy/plus/gift_code_list.h"
#include "meta/economy/plus/plus_texts.h"

namespace dicehaven {
namespace {

// Of the title data and of the player's record.
constexpr char kGiftCodesKey[] = "GiftCodes";

void AddVouchers(CoreContext& core, int amount, RewardRarity rarity) {
  core.CreateEntity().AddIncreaseVoucherAmount(amount, rarity);
}

// The component is replaced as a whole, so both counts are passed even when one of them grows by
// 0.
void AddBoxes(CoreContext& core, int normal, int legendary) {
  const auto& boxes = core.numberOfOwnedLootBoxes();
  core.ReplaceNumberOfOwnedLootBoxes(boxes.Value_Normal + normal, boxes.Value_Legendary + legendary);
}

// What a code of each kind pays, through the channel of the reward's owner.
struct CodeKind {
  // Compared exactly, letter case included: Parse lowers only the code, so "tea_C_500" pays coins
  // and "Tea_c_500" matches no row.
  std::string_view kind;
  void (*grant)(CoreContext& core, int amount);
};

// The whole kind must match, so "V" does not catch "NV" and the order of the rows is free. A new
// kind needs only a row here.
constexpr CodeKind kCodeKinds[] = {
    {"C", [](CoreContext& core, int coins) { core.CreateEntity().AddIncreaseCredit(coins); }},
    {"T", [](CoreContext& core, int tickets) { core.ReplaceTicket(core.ticket().Value + tickets); }},
    {"NV", [](CoreContext& core, int vouchers) { AddVouchers(core, vouchers, RewardRarity::Common); }},
    {"RV", [](CoreContext& core, int vouchers) { AddVouchers(core, vouchers, RewardRarity::Rare); }},
    {"EV", [](CoreContext& core, int vouchers) { AddVouchers(core, vouchers, RewardRarity::Epic); }},
    {"LV", [](CoreContext& core, int vouchers) { AddVouchers(core, vouchers, RewardRarity::Legendary); }},
    {"V",
     [](CoreContext& core, int vouchers) {
       // The amount goes to each rarity in full: "Tea_V_3" adds 3 vouchers of each of the four, 12
       // in all.
       for (const RewardRarity rarity :
            {RewardRarity::Common, RewardRarity::Rare, RewardRarity::Epic, RewardRarity::Legendary}) {
         AddVouchers(core, vouchers, rarity);
       }
     }},
    {"NLB", [](CoreContext& core, int boxes) { AddBoxes(core, boxes, 0); }},
    {"LLB", [](CoreContext& core, int boxes) { AddBoxes(core, 0, boxes); }},
    {"P", [](CoreContext& core, int days) { core.CreateEntity().AddBoughtPlusMemberShip(days); }},
    {"TI", [](CoreContext& core, int id) { core.CreateEntity().AddUnlockTitle(id); }},
    {"AV", [](CoreContext& core, int id) { core.CreateEntity().AddAvatarUnlocker(id); }},
    {"CS", [](CoreContext& core, int id) { core.CreateEntity().AddUnlockCheckerSet(id); }},
    {"DS", [](CoreContext& core, int id) { core.CreateEntity().AddDiceSetUnlocker(id); }},
    {"ST", [](CoreContext& core, int id) { core.CreateEntity().AddUnlockEmoji(id); }},
};

void GrantCode(CoreContext& core, const GiftCode& code) {
  const auto* kind = std::ranges::find(kCodeKinds, code.kind, &CodeKind::kind);
  // Only a missing amount stops here; an amount of 0 is a value and goes on to the grant.
  if (kind == std::end(kCodeKinds) || !code.amount) {
    return Log::Warning("The gift code \"{}\" counts as used, but pays nothing", code.entry);
  }
  kind->grant(core, *code.amount);
}

// The cover goes up only at the end of the frame, so a second tap in that frame would redeem the code again: one
// redemption waits on the backend at a time.
struct Redemption {
  bool waiting = false;
};
Redemption& Pending() { return PerRun<Redemption>(); }

// Each outcome of a redemption must pass through here: while the flag stays up, ExecuteBatch drops
// every further tap.
void Finish(const LocalizedText& message) {
  Pending().waiting = false;
  Core().isGlobalLoading(false);
  ShowPopUp(message, plus_texts::kCodeSeconds);
}

// Sends the whole record, built on the text that Redeem has just read. The flag stays up between
// that read and this write, so no other redemption of this run can build on the same text and
// overwrite this entry.
void Record(const std::string& record, const GiftCode& code) {
  BackendService::UpdateUserData(
      {.Data = {{kGiftCodesKey, GiftCodeList::Appended(record, code)}}},
      [code](const auto&) {
        Finish(plus_texts::kCodeRedeemed);
        Core().CreateEntity().isGiftCodeRedeemed(true);
        MyParticles::instance->Happy.Play();
        GrantCode(Core(), code);
      },
      [](const PlayFabError& error) {
        Log::Warning("The gift code was not recorded: {}", error.ErrorMessage);
        Finish(plus_texts::kCodeNotRecorded);
      });
}

// The callbacks capture the code by value, because the reference points into a list that is local
// to ExecuteBatch and does not outlive that call.
void Redeem(const GiftCode& code) {
  Pending().waiting = true;
  Core().isGlobalLoading(true);
  BackendService::GetUserData(
      {.PlayFabId = Core().backendEntity()->backendId().value},
      [code](const GetUserDataResult& result) {
        const auto record = result.Data.find(kGiftCodesKey);
        const std::string used = record == result.Data.end() ? "" : record->second.Value;
        // Only the code is compared, not its reward: a player whose record holds "Tea_C_500" is
        // also refused "Tea_T_3".
        if (GiftCodeList::Parse(used).Contains(code.code)) return Finish(plus_texts::kCodeAlreadyUsed);
        Record(used, code);
      },
      [](const PlayFabError& error) {
        Log::Warning("The used gift codes could not be read: {}", error.ErrorMessage);
        Finish(plus_texts::kCodesNotRead);
      });
}

class ConsumeGiftCodeSystem final : public CoreReactiveSystem {
 public:
  explicit ConsumeGiftCodeSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::OnSettingGiftCodeClaimClicked)) {}

 private:
  bool Filter(const CoreEntity& entity) const override { return entity.hasOnSettingGiftCodeClaimClicked(); }

  // Only the first tap counts: whatever it comes to, the others of its frame would come to the same or wait on it.
  void ExecuteBatch(Batch<CoreEntity> taps) override {
    // A tap that comes during a redemption is dropped, not queued.
    if (Pending().waiting) return;
    const auto published = PublishedCodes();
    if (!published) return ShowPopUp(plus_texts::kCodesNotLoaded, plus_texts::kCodeSeconds);
    const GiftCode* code = published->Find(taps.front().get().onSettingGiftCodeClaimClicked().code);
    if (!code) return ShowPopUp(plus_texts::kCodeNotFound, plus_texts::kCodeSeconds);
    Redeem(*code);
  }

  // None until a login has brought the title data, and with it the way to the player's record.
  std::optional<GiftCodeList> PublishedCodes() const {
    // Redeem reads the backend id without a check of its own and relies on this one.
    if (!IsBackendLoggedIn(core) || !core.backendEntity()->hasBackendId()) return {};
    if (!core.backendEntity()->hasPlayfabTitleData()) return {};
    const auto& title_data = core.backendEntity()->playfabTitleData().value;
    const auto codes = title_data.find(kGiftCodesKey);
    // Title data without the key reports the codes as not loaded; a list that merely lacks the
    // typed code reports it as not found.
    if (codes == title_data.end()) return {};
    return GiftCodeList::Parse(codes->second);
  }
};

}  // namespace

GiftCodesFeature::GiftCodesFeature(Contexts& contexts) : Feature("GiftCodesFeature") {
  Add<ConsumeGiftCodeSystem>(contexts);
}

}  // namespace dicehaven

/*
 * Offers to turn all held vouchers into tickets and carries the exchange out. Title data raises a
 * flag on the context, which makes the view show the offer; a click there becomes a request
 * entity, and the system that answers it writes to the backend and then pays. The view changes no
 * counts itself: it hears of the outcome through the flag's removal and a success entity.
 */
#include "app/title_data_system.h"
#include "backend/facade/backend_service.h"
#include "backend/facade/logins.h"
#include "base/log.h"
#include "engine/prefs.h"
#include "engine/view.h"
#include "kit/windows/global_pop_up.h"
#include "meta/economy/vouchers/voucher_counts.h"
#include "meta/economy/vouchers/vouchers_feature.h"
#include "meta/economy/vouchers/vouchers_texts.h"

namespace dicehaven {
namespace {

// Only its presence counts.
constexpr char kConversionKey[] = "ConvertVouchersToTickets";

class CreateConvertVouchersToTicketWithPlayfabTitleDataSystem final : public TitleDataSystem {
  using TitleDataSystem::TitleDataSystem;

  void OnTitleData(const TitleData& data) override {
    // With no vouchers held there is nothing to offer, so title data that still has the key does
    // not reopen the offer after a conversion.
    if (data.contains(kConversionKey) && !HeldVouchers(core).IsEmpty()) core.isConvertVouchersToTicket(true);
  }
};

// The backend hears of the empty record before any ticket is paid, so that a restart cannot pay twice: a failed
// write pays nothing, and the offer stays open.
class ProcessOnConvertVouchersClickedSystem final : public CoreReactiveSystem {
 public:
  explicit ProcessOnConvertVouchersClickedSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::OnConvertVouchersToTicketClicked)) {}

 private:
  bool Filter(const CoreEntity& request) const override { return request.isOnConvertVouchersToTicketClicked(); }
  void ExecuteBatch(Batch<CoreEntity>) override {
    // A click during a running write is dropped, otherwise the same vouchers would be paid for
    // twice. Without the flag there is no open offer to accept.
    if (converting_ || !core.isConvertVouchersToTicket()) return;
    // With nobody logged in the write would never be answered.
    if (!IsBackendLoggedIn(core)) return ShowPopUp(vouchers_texts::kErrorOnOurSide, 4, Rgba::White());
    // Priced before the write and handed to Pay by value, because the held counts are emptied
    // there. Vouchers of "3-0-12-1" give 760 tickets.
    const int tickets = HeldVouchers(core).Tickets();
    converting_ = true;
    core.isGlobalLoading(true);
    BackendService::UpdateUserData(
        {.Data = {{VoucherCounts::kKey, VoucherCounts{}.ToString()}}}, [this, tickets](const auto&) { Pay(tickets); },
        [this](const PlayFabError& error) {
          Log::Warning("The vouchers stay: the backend did not take their conversion ({})", error.ErrorMessage);
          // Cleared on failure as well as in Pay, or each later click would be ignored. The
          // context's flag is left set, so the next click can try again.
          converting_ = false;
          core.isGlobalLoading(false);
          ShowPopUp(vouchers_texts::kErrorOnOurSide, 4, Rgba::White());
        });
  }

  // Runs only as the answer to a successful write, when the backend's record is already "0-0-0-0".
  void Pay(int tickets) {
    converting_ = false;
    core.isGlobalLoading(false);
    core.ReplaceTicket(core.ticket().Value + tickets);
    Prefs::DeleteKey(VoucherCounts::kKey);
    SetHeldVouchers(core, {});
    // Lowering the flag hides the offer, and the entity created next brings up the success popup.
    core.isConvertVouchersToTicket(false);
    core.CreateEntity().isConvertingVouchersToTicketSuccessful(true);
  }

  // True from an accepted click until the backend answers, either way.
  bool converting_ = false;
};

// The offer to turn the vouchers into tickets, and the word that it is done.
class VouchersRemovalView final : public View,
                                  public IAnyConvertVouchersToTicketListener,
                                  public IAnyConvertVouchersToTicketRemovedListener,
                                  public IAnyConvertingVouchersToTicketSuccessfulListener {
  void Create() override {
    Expose("OnConvertClicked", &VouchersRemovalView::OnConvertClicked);
    Core().Listen(*this);
  }

  // Fills the popup before showing it. Counts and tickets are parallel lists from common to
  // legendary: held vouchers of 3, 0, 12 and 1 appear beside 60, 0, 600 and 100, with a total of
  // 760. The numbers are those held when the flag was raised.
  void OnAnyConvertVouchersToTicket(CoreEntity&) override {
    const VoucherCounts held = HeldVouchers(Core());
    std::vector<SceneValue> tickets;
    for (const ProductQuality quality : kVoucherQualities) tickets.emplace_back(held.TicketsFor(quality));
    node().Set("counts", std::vector<SceneValue>(held.counts.begin(), held.counts.end()));
    node().Set("tickets", tickets);
    node().Set("total", held.Tickets());
    main_popup_.Show();
  }
  void OnAnyConvertVouchersToTicketRemoved(CoreEntity&) override { main_popup_.Hide(); }
  void OnAnyConvertingVouchersToTicketSuccessful(CoreEntity&) override { successful_popup_.Show(); }

  // Only asks: whether a conversion may start is decided by the system that receives the request.
  void OnConvertClicked() { Core().CreateEntity().isOnConvertVouchersToTicketClicked(true); }

  const Panel main_popup_ = Field("mainPopup");
  const Panel successful_popup_ = Field("successfulPopup");
};
REGISTER_VIEW(VouchersRemovalView);

}  // namespace

VouchersRemovalFeature::VouchersRemovalFeature(Contexts& contexts) : Feature("VouchersRemovalFeature") {
  Add<CreateConvertVouchersToTicketWithPlayfabTitleDataSystem>(contexts);
  Add<ProcessOnConvertVouchersClickedSystem>(contexts);
}

}  // namespace dicehaven

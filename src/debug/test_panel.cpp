// The developers' panel of cheats, tests and switches for the next start. It drives the other features only the ways
// they offer everyone: request components, their services, stored settings, backend writes and the room client.

#include <set>
#include <variant>

#include "ads/wrapper/admob_banner.h"
#include "ads/wrapper/tapsell_plus_manager.h"
#include "app/game_controller.h"
#include "app/prefs_keys.h"
#include "app/settings.h"
#include "backend/facade/backend_service.h"
#include "backend/facade/logins.h"
#include "base/log.h"
#include "base/random.h"
#include "debug/test_methods.h"
#include "engine/device.h"
#include "engine/navigation.h"
#include "engine/prefs.h"
#include "engine/scenes.h"
#include "kit/windows/global_pop_up.h"
#include "match/board/backgammon_service.h"
#include "match/board/dice_view.h"
#include "match/bot/decision.h"
#include "match/flow/table_list.h"
#include "match/match_room.h"
#include "meta/collection/item_services.h"
#include "meta/economy/currency_flights.h"
#include "meta/economy/plus/plus_membership.h"
#include "meta/progression/achievements/granted_achievement.h"
#include "meta/progression/experience_view.h"
#include "meta/progression/rank_service.h"
#include "meta/quests/battle_pass/battle_pass_view.h"
#include "meta/quests/pass_quests/pass_quests.h"
#include "meta/quests/weekly/weekly_progress_views.h"
#include "net/client/room_client.h"
#include "protocol/key_codes.h"

namespace dicehaven {
namespace {

using SubGameMode = TableValues::SubGameMode;

// In-room op code of a win that no feature receives.
constexpr int kWinMessageOpCode = 99;
constexpr int kExperienceGift = 25;
constexpr int kBattlePassPointsGift = 37;
constexpr int kTicketGift = 100;
// The reward kinds and one past them, which only plays the reward's sound.
constexpr int kRewardKindDraws = 14;
constexpr int kRewardExtraDraws = 5;
// The sliders reach this far, in seconds.
constexpr float kSliderSeconds = 5;

// Shared by the rows "ResetBattlePass" and "Delete BattlePass", so a key added here is removed by
// both.
const std::vector<std::string> kBattlePassRecords = {"BpRewardsDataPremium", "BpQuestProgress", "BpRewardsDataFree",
                                                     "BattlePassData"};
const std::vector<std::string> kMiniFestivalRecords = {"MiniFestivalPrize", "MiniFestivalProgress", "MiniFestival"};

const LocalizedText kPlusCoinsPopUp{
    .fa = "۱۰٪ سکه بیشتر (کاربران پلاس)",
    .en = "10% more coins (plus users)",
    .es = "10% más monedas (usuarios plus)",
    .ru = "На 10% больше монет (пользователи плюс)",
    .tr = "%10 daha fazla jeton (plus kullanıcıları)",
    .ar = "عملات أكثر بنسبة ١٠٪ (مستخدمو بلس)",
};
const LocalizedText kFriendListFullPopUp{
    .fa = "لیست دوستانت پر شده!",
    .en = "Your friend list is full!",
    .es = "¡Tu lista de amigos está llena!",
    .ru = "Ваш список друзей заполнен!",
    .tr = "Arkadaş listen dolu!",
    .ar = "قائمة أصدقائك ممتلئة!",
};

// One row of the panel: what it shows and what it does. Rows() makes them, BuildRows turns them
// into scene values, and Run finds them again by their index.
struct TestRow {
  using Press = std::function<void()>;
  using Slide = std::function<void(float seconds)>;
  using Flip = std::function<void(bool on)>;
  // A button that calls what another screen exposes under this name.
  struct Handler {
    // The scene is given this name in place of OnTestItemClicked, so a press on such a row does
    // not come through Run.
    std::string name;
  };

  std::string label;
  // The order of the alternatives matters: BuildRows uses the index to choose the kind of control.
  // A lambda without parameters fits only Press, but one that takes a float can also be called
  // with a bool, so slider and switch rows must name Slide or Flip outright.
  std::variant<Press, Slide, Flip, Handler> action;
  // Where a switch or a slider starts.
  bool on = false;
  // In seconds, not as a fraction: BuildRows divides it by kSliderSeconds, so 2 starts the slider
  // at 0.4.
  float seconds = 0;
};

// Takes the first match in the order of the list, and gives null when no table is of that kind,
// which callers have to check. The pointer refers to the service's own table, not to a copy.
const TableValues* FirstTable(SubGameMode kind) {
  for (const BoardData* table : BoardDataConfigService::instance->BoardDatasList) {
    if (table->MySubGameMode == kind) return table;
  }
  return nullptr;
}

// Removes records from the account, and says in the log how that went.
void RemoveRecords(const std::vector<std::string>& keys, std::string_view what, std::function<void()> then = {}) {
  // Both callbacks own their copy of `what`, because a string_view could outlive the text it
  // points to by the time the answer comes.
  BackendService::UpdateUserData(
      {.KeysToRemove = keys},
      [what = std::string(what), then = std::move(then)](const auto&) {
        GameController::ColorfulDebug(fmt::format("{} data cleared", what), Rgba::Green());
        // `then` is empty by default, and calling an empty std::function throws. It runs on
        // success only, so a refused request leaves local state as it was.
        if (then) then();
      },
      [what = std::string(what)](const PlayFabError&) {
        GameController::ColorfulDebug(fmt::format("{} data clearance failed", what), Rgba::Yellow());
      });
}

void PauseServer() {
  DizozezaMirror::SendOverNetwork(
      {.sender = OwnBackendId(), .channel = QnmFields::kGlobalChannel, .keyCode = QnmKeyCodes::PauseServer});
}

// The condition asks for a login and for user data that has been read, since the action looks into
// that data. Without a "BattlePassData" record nothing is removed, not even the other keys. The
// stored settings and the pass entity go only after the backend has confirmed; the row
// "ResetBattlePass" sends the same removal but leaves those two alone.
void DeleteBattlePass() {
  GameController::instance->DoActionWithDelay(
      [] { return IsBackendLoggedIn(Core()) && Core().backendEntity()->hasPlayfabUserData(); },
      [] {
        if (!Core().backendEntity()->playfabUserData().value.contains("BattlePassData")) return;
        RemoveRecords(kBattlePassRecords, "BP", [] {
          for (const char* key : {"BpRewardsDataPremium", "BpRewardsDataFree"}) Prefs::DeleteKey(key);
          // Looked up when the answer arrives, not when the request is sent, as the entity may be
          // gone by then.
          if (const CoreEntityRef pass = Core().battlePassEntity()) pass->Destroy();
        });
      });
}

// The stored progress is deleted only once the backend has removed its records, so after a failure
// the key is still there.
void RefreshMiniFestival() {
  RemoveRecords(kMiniFestivalRecords, "nowruz", [] { Prefs::DeleteKey(PrefsKeys::MiniFestivalEventProgressKey()); });
}

// While the event runs, progress goes up by one, from 3 to 4, or starts at 1 when there is none
// yet. Without an event, progress left in the settings is cleared along with the backend's
// records; with neither, nothing happens.
void IncreaseMiniFestivalProgress() {
  CoreContext& core = Core();
  if (core.hasMiniFestivalEvent()) {
    core.ReplaceMiniFestivalEventProgress(
        core.hasMiniFestivalEventProgress() ? core.miniFestivalEventProgress().value + 1 : 1);
  } else if (Prefs::HasKey(PrefsKeys::MiniFestivalEventProgressKey())) {
    RefreshMiniFestival();
  }
}

// The ranked table becomes the current board before the result is declared, so whatever reads the
// board on a result finds the ranked one. The board stays replaced even when `result` does
// nothing, as TestWin does outside a room.
void PlayRankedAnd(void (*result)()) {
  const TableValues* ranked = FirstTable(SubGameMode::Ranked);
  if (!ranked) return;
  Core().ReplaceCurrentBoard(*ranked);
  result();
}

void IncreaseExperience() {
  const std::vector<DiceView*>& dice = BackgammonSerivce::instance->diceViews;
  // Set before the updater entity is created, so that whatever reacts to the entity finds the new
  // starting point. Without dice on the board the previous one stays.
  if (!dice.empty()) ExperienceView::instance->FloatingXpStart = dice.front()->node();
  Core().CreateEntity().AddExperienceUpdater(kExperienceGift);
}

// The settings are cleared at once and the backend is asked separately, with no callbacks: a
// failed request neither restores the settings nor is logged here.
void ResetDailyTicket() {
  for (const char* key : {"PlusDailyTicketConsumed", "PlusDailyTicketConsumedDate"}) Prefs::DeleteKey(key);
  BackendService::UpdateUserData({.KeysToRemove = {"PlusDailyTicketConsumed", "PlusDailyTicketConsumedDate"}});
}

void IncreaseTicket() {
  // The new total is written before the display is called: a balance of 20 is already 120 when
  // ShowTicketCoins runs.
  Core().ReplaceTicket(Core().ticket().Value + kTicketGift);
  CreditCoinsParent::instance->ShowTicketCoins();
}

void ShowRandomReward() {
  const auto kind = static_cast<BattlePassRewardType>(Random().Range(0, kRewardKindDraws));
  // The second draw is sent as text, because the component takes the reward's extra value as a
  // string.
  Core().CreateEntity().AddShowGlobalReward(kind, std::to_string(Random().Range(0, kRewardExtraDraws)));
}

void ShowRandomPopUp() {
  // A draw below 50 shows the plus text for 4 seconds; any other shows the friend list text in red
  // for 5.
  if (Random().Range(0, 100) < 50) return ShowPopUp(kPlusCoinsPopUp, 4);
  ShowPopUp(kFriendListFullPopUp, 5, Rgba::Red());
}

// From a quest row, shown or not, as its claim would.
void ShowWeeklyProgressFlight() {
  const std::vector<DailyQuestView*> quests = Scenes::Canvas().GetViewsInChildren<DailyQuestView>();
  // Both ends of the flight are needed: a quest row to start from and the progress view that plays
  // it.
  if (quests.empty() || !WeeklyProgressView::instance) return;
  const Node& place = Random().Pick(quests)->FloatingXpPlace();
  // The row drawn may have no place to start from. The press then does nothing and the panel stays
  // open, even if another row would have had one.
  if (!place) return;
  WeeklyProgressView::instance->ShowFloatingXpEffects(place);
  Navigation::Send("Close_TestPanel");
}

// Sets progress straight to each item's own cap, so 3 of 10 becomes 10. Items without a cap or
// without progress are not in the group and stay as they are. Replacing the value leaves both
// components on the item, so it still matches the group being walked.
void FullyUnlockCollection() {
  for (CoreEntity& item :
       Core().GetGroup(CoreMatcher::AllOf(CoreMatcher::CollectionItemProgress, CoreMatcher::ItemProgressCap))) {
    item.ReplaceCollectionItemProgress(item.itemProgressCap().amount);
  }
}

// Builds the panel once the first login has succeeded, and the picker of checker sets once there are sets.
class TestItemsManager final : public View {
  // Each event names the kind of action it expects through the template argument of Run. An event
  // that reaches a row of another kind, such as a slide on a button, is dropped there.
  void Create() override {
    Expose("OnTestItemClicked", [this](const SceneValue& row) { Run<TestRow::Press>(row.As<int>()); });
    Expose("OnTestItemSlid", [this](const SceneValue& change) {
      Run<TestRow::Slide>(change["row"].As<int>(), change["value"].As<float>());
    });
    Expose("OnTestItemToggled",
           [this](const SceneValue& change) { Run<TestRow::Flip>(change["row"].As<int>(), change["on"].As<bool>()); });
    Expose("OnCheckerSetPicked", &TestItemsManager::PickCheckerSet);
  }

  void Start() override {
    // Outside debug mode neither routine starts, so rows_ stays empty and Run turns down every
    // index.
    if (!GameController::instance->DebugMode) return;
    StartRoutine(BuildRows());
    StartRoutine(BuildCheckerPicker());
  }

  // Runs once, after the login. The starting positions of switches and sliders are read at that
  // moment, so later changes made elsewhere do not move them.
  Routine BuildRows() {
    co_await Until([] { return IsBackendLoggedIn(Core()); });
    co_await Seconds(1);
    // Stored before the rows are shown, so that a press finds its row as soon as the scene has it.
    // The scene sends back the position in this list.
    rows_ = Rows();
    std::vector<SceneValue> shown;
    // Labels seen so far. "Interstitial" occurs twice and gives "test:Interstitial" and
    // "test:Interstitial#2"; a third row of that label would get "#2" again, so a label can be
    // used twice at most.
    std::set<std::string> labels;
    for (const TestRow& row : rows_) {
      // Indexed by the alternative that `action` holds, so it must follow the order of the
      // variant. Handler is the fourth and looks like any other button.
      static constexpr const char* kKinds[] = {"button", "slider", "toggle", "button"};
      // Null for every row that runs its own action; those report to OnTestItemClicked.
      const auto* handler = std::get_if<TestRow::Handler>(&row.action);
      // The second row of a label is named with "#2", so that the driver tells the two apart.
      const std::string name = "test:" + row.label + (labels.insert(row.label).second ? "" : "#2");
      shown.emplace_back(SceneValue::Record{{"kind", kKinds[row.action.index()]},
                                            {"label", row.label},
                                            {"name", name},
                                            {"handler", handler ? handler->name : "OnTestItemClicked"},
                                            {"on", row.on},
                                            {"start", row.seconds / kSliderSeconds},
                                            {"seconds", kSliderSeconds}});
    }
    node().Set("rows", shown);
  }

  // Separate from BuildRows, so that the rows do not wait for the checker sets. The pictures go
  // out in the order of CheckerSetViews, and PickCheckerSet reads the index it gets back in that
  // same order.
  Routine BuildCheckerPicker() {
    co_await Until([] { return CheckerSetService::instance != nullptr; });
    std::vector<SceneValue> sets;
    for (const CheckerSetView* set : CheckerSetService::instance->CheckerSetViews) {
      sets.emplace_back(SceneValue::Record{{"sprite", set->BlackImage}});
    }
    node().Set("checkerSets", sets);
  }

  // The index comes from the scene, so it is checked against the list: with 40 rows, -1 and 40 are
  // ignored. get_if gives null when the row holds another kind of action, and then nothing is
  // called.
  template <class Action, class... Arguments>
  void Run(int row, Arguments... arguments) const {
    if (row < 0 || row >= std::ssize(rows_)) return;
    if (const Action* action = std::get_if<Action>(&rows_[row].action)) (*action)(arguments...);
  }

  void PickCheckerSet(int index) {
    const std::vector<CheckerSetView*>& sets = CheckerSetService::instance->CheckerSetViews;
    // A set that has no entity yet cannot be chosen. The picker then stays open and the old choice
    // stands.
    if (index < 0 || index >= std::ssize(sets) || !sets[index]->LinkedEntity) return;
    // The old mark is removed before the new one is set, so that two entities never carry it at
    // once. Picking the set already in use clears its mark and sets it again.
    if (const CoreEntityRef chosen = Core().myCheckerSetEntity()) chosen->isMyCheckerSet(false);
    sets[index]->LinkedEntity->isMyCheckerSet(true);
    checkers_picker_.SetActive(false);
    Navigation::Send("Close_TestPanel");
  }

  // The order here is the order on the panel. Rows may capture `this`, as they are kept in rows_
  // and go with the view.
  std::vector<TestRow> Rows() const {
    // The slider rows hold this reference, so the service has to live as long as the rows do. The
    // two BotMoveTime sliders work at double scale: they store twice the slider's seconds and
    // start at half the stored value, so a stored 6 shows as 3, and the full 5 stores 10.
    BotMoveTimerService& bot = *BotMoveTimerService::instance;
    std::vector<TestRow> rows = {
        {"checkers", [this] { checkers_picker_.SetActive(true); }},
        {"open rate intent", TestRow::Handler{"OpenRate"}},
        {"pause server", &PauseServer},
        {"delete playfab", &GameControllerTests::ResetPlayfabTest},
        {"delete prefs", &GameControllerTests::TestDeleteAllPrefs},
        {"TestAddSomeGoldenItems", &GameControllerTests::TestAddSomeGoldenItems},
        {"TestInfiniteTurnTime", [] { GameController::instance->TestInfiniteTurnTime(); }},
        {"TestLose", &GameControllerTests::TestLose},
        {"TestWin", &GameControllerTests::TestWin},
        {"TestGiveAch", [] { GrantedAchievementView::instance->TestGrant(0); }},
        {"Test clean Win", &GameControllerTests::TestCleanWin},
        {"Set Bazaar Mode", [] { Prefs::SetString("TEST_Bazaar", "1"); }},
        {"Set debugMode off", [] { Prefs::SetInt("TEST_debug_off", 1); }},
        {"Add Board Skin",
         [] {
           if (const TableValues* friends = FirstTable(SubGameMode::Friends))
             Core().CreateEntity().AddUnlockedBoardSkin(friends->Id, 1);
         }},
        {"banner T", [] { DorrikTapsellPlusManager::instance->ShowInterstitial(); }},
        {"vid T", [] { DorrikTapsellPlusManager::instance->ShowRewarded(); }},
        {"Interstitial",
         [] { Core().CreateEntity().AddShowAd(AdTypes::Interstitial, [] { Log::Info("Inter Reward Received"); }); }},
        {"Interstitial",
         [] { Core().CreateEntity().AddShowAd(AdTypes::Rewarded, [] { Log::Info("Video Reward Received"); }); }},
        {"IncreaseMMR", &RankService::TestIncreaseMMR},
        {"DecreaseMMR", &RankService::TestDeccreaseMMR},
        {"ShowMMRUIInstant", &RankService::TestShowMMRUIInstant},
        {"ShowMMRUIAnimated", &RankService::TestShowMMRUAnimated},
        {"IncreaseExperience", &IncreaseExperience},
        {"TestRemovePlus", [] { PlusService::instance->TestRemovePlus(); }},
        {"TestBuyPlus", &GameControllerTests::TestBuyPlus},
        {"IncreaseQuestProgress", [] { pass_quests::Test_IncreaseRandomQuestProgress(Core()); }},
        {"GetBattlePassXp", [] { BattlePassView::instance->Test_GetBattlePassXp(kBattlePassPointsGift); }},
        {"ResetBattlePass", [] { RemoveRecords(kBattlePassRecords, "BP"); }},
        {"Delete BattlePass", &DeleteBattlePass},
        {"clear playfab", &GameControllerTests::TestDeleteAllPlayFab},
    };
    // Without a console address the row is left out. The lambda keeps its own copy of the address
    // but reads the account's id at the press. The id is appended directly, so the setting has to
    // end where the id begins.
    if (const std::string& console = Settings::Current().backend_console; !console.empty()) {
      rows.push_back({"Open Playfab", [console] { Device::OpenUrl(console + OwnBackendId() + "/overview"); }});
    }
    // A second list, because the optional row above belongs between the two.
    std::vector<TestRow> more = {
        {"refresh Playfab", [] { Game().CreateEntity().isPlayfabRefresh(true); }},
        {"delete plus", [] { PlusService::instance->TestRemovePlus(); }},
        {"refresh nowruz", &RefreshMiniFestival},
        {"increase nowruz prog", &IncreaseMiniFestivalProgress},
        {"Send Win Message",
         [] {
           Core().CreateEntity().AddSendOnlineMessage(kWinMessageOpCode, "");
           GameControllerTests::TestWin();
         }},
        {"join lobby", [] { DizozezaMirror::JoinLobby("MainLobby"); }},
        {"print room info", &GameControllerTests::TestShowRoomData},
        {"Room List", &GameControllerTests::TestRoomList},
        {"make room visible", &GameControllerTests::TestMakeRoomVisible},
        {"make room joinable", &GameControllerTests::TestMakeRoomJoinable},
        {"make room not joinable", &GameControllerTests::TestMakeRoomNotJoinable},
        {"test rank win", [] { PlayRankedAnd(&GameControllerTests::TestWin); }},
        {"test rank lose", [] { PlayRankedAnd(&GameControllerTests::TestLose); }},
        {"ResetDailyTicket", &ResetDailyTicket},
        {"IncreaseTicket", &IncreaseTicket},
        {"BotReactTime", TestRow::Slide([&bot](float seconds) { bot.Test_BotTimer_Move = seconds; }), false,
         bot.Test_BotTimer_Move},
        {"BotDiceTime", TestRow::Slide([&bot](float seconds) { bot.Test_BotTimer_Dice = seconds; }), false,
         bot.Test_BotTimer_Dice},
        {"BotMoveTime_Min", TestRow::Slide([&bot](float seconds) { bot.MinTimeForNextOnlineMove = 2 * seconds; }),
         false, bot.MinTimeForNextOnlineMove / 2},
        {"BotMoveTime_Max", TestRow::Slide([&bot](float seconds) { bot.MaxTimeForNextOnlineMove = 2 * seconds; }),
         false, bot.MaxTimeForNextOnlineMove / 2},
        {"BotOnPlayer1", TestRow::Flip([](bool on) { BackgammonSerivce::instance->AutoPlay = on; }),
         BackgammonSerivce::instance->AutoPlay},
        {"NoOnlineBot", TestRow::Flip([](bool on) { GameController::instance->NoOnlineBot = on; }),
         GameController::instance->NoOnlineBot},
        {"Connect To Mirror", [] { DizozezaMirror::ConnectToTheMaster("test item manager", false); }},
        {"random reward animation", &ShowRandomReward},
        {"Persian Globalpopup", &ShowRandomPopUp},
        {"unlock all dices",
         [] {
           for (const DiceSetView* set : DiceSetService::instance->DiceSetViews)
             Core().CreateEntity().AddDiceSetUnlocker(set->Id);
         }},
        {"weekly challenge animation", &ShowWeeklyProgressFlight},
        {"Fully Unlock Collection", &FullyUnlockCollection},
        {"show banner add", [] { MyAdmobBanner::instance->LoadAd(); }},
        {"destroy banner add", [] { MyAdmobBanner::instance->DestroyBannerView(); }},
        {"voucher convert",
         [] {
           Prefs::SetString("Vouchers", "1-1-1-1");
           Core().isConvertVouchersToTicket(true);
         }},
        {"Disconnect", [] { DizozezaMirror::Disconnect(); }},
    };
    // Moves the rows instead of copying their labels and functions; `more` is not read again.
    rows.insert(rows.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
    return rows;
  }

  // Opened by the row "checkers" and closed by a successful pick.
  const Node checkers_picker_ = Field("checkersParentParent");
  // Filled once by BuildRows. Its indices are the row numbers the scene holds, so reordering it
  // later would make a press run the wrong action.
  std::vector<TestRow> rows_;
};
REGISTER_VIEW(TestItemsManager);

}  // namespace
}  // namespace dicehaven

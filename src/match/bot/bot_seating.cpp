/*
 * Gives the second seat to the computer when no person takes it in time. The room master counts
 * down, then asks for a bot in the slot, and the request is written into the room as a list of
 * seats and a profile. The seat itself changes only when the room's properties are read back, on
 * an update or a join: the player gets `Bot`, and its controller and custom properties follow from
 * that. The room is thus the one source from which a client learns who is the computer.
 */
#include "app/game_controller.h"
#include "base/log.h"
#include "base/random.h"
#include "base/text.h"
#include "match/board/backgammon_service.h"
#include "match/bot/bot_feature.h"
#include "match/bot/seat_profile.h"
#include "match/flow/board_data.h"
#include "match/flow/seats.h"
#include "match/match_room.h"
#include "match/match_systems.h"

namespace dicehaven {
namespace {

constexpr float kAtOnce = 0.1f;
// In seconds, more than eleven days, so a wait of this length does not end in practice.
constexpr float kNever = 999999;
// At the dearest tables a person is waited for longer.
constexpr int kPatientTables[] = {7, 10};
constexpr float kExtraPatience = 60;

const char* SeatListKey(BotType type) { return type == BotType::Bot ? RoomKeys::kBotData : RoomKeys::kFakePlayerData; }

// Asked when the countdown is made and again when it ends, because the match may have started or
// the master changed in between.
bool IsWaitingForOpponent() {
  return IsRoomMaster() && !DizozezaMirror::RoomProperties().Has(RoomKeys::kStart) &&
         CurrentTable().MySubGameMode != BoardData::SubGameMode::Friends;
}

// A missing seat is not free, so callers need no null check of their own. A seat that has its
// `Bot` is not free either, which makes a second request for it do nothing.
bool IsFree(const GameEntityRef& seat) {
  return seat && seat->connectionState().State == PlayerConnectionState::Disconnected && !seat->hasBot();
}

// The order of the tests matters: online, `NoBots` wins over `FastBotMatchmaking`, and both win
// over the mode. Offline nobody can come, so the wait is 0.1 seconds whatever the switches and the
// mode say.
float SecondsToWaitForAPerson() {
  const MatchTestSwitches& switches = *BackgammonSerivce::instance;
  if (switches.NoBots && !DizozezaMirror::IsOffline()) return kNever;
  if (switches.FastBotMatchmaking || DizozezaMirror::IsOffline()) return kAtOnce;
  switch (Core().onlinePvpMode().Mode) {
    case OnlinePvpModes::BotOnly: return 0.01f;
    case OnlinePvpModes::PlayerOnly: return kNever;
    case OnlinePvpModes::PlayerAndBot: break;
  }
  return static_cast<float>(Random().Range(3, 10));
}

struct WriteRoomPropertiesForFakePlayersAsTheMasterClientTESTSystem final : FlagSystem {
  explicit WriteRoomPropertiesForFakePlayersAsTheMasterClientTESTSystem(Contexts& contexts)
      : FlagSystem(contexts, GameMatcher::AddBotToPlayerSlot) {}
  void Execute(GameEntity& request) override {
    const auto [slot, type] = request.addBotToPlayerSlot();
    const auto seat = SeatWithId(slot);
    if (!IsRoomMaster() || !seat || !IsFree(PlayerAt(*seat))) return;
    // The seats already listed are kept and the slot is added once: "1" with slot 2 becomes "1_2",
    // and a repeated request leaves it at that.
    auto seats = SplitSkippingEmpty(DizozezaMirror::RoomProperties().Get(SeatListKey(type)), "_");
    if (std::ranges::count(seats, std::to_string(slot)) == 0) seats.push_back(std::to_string(slot));
    // The list and the profile go out in one write, so whoever reads the seat from the list can
    // find its profile in the room too.
    DizozezaMirror::WriteRoomProperties(
        {{SeatListKey(type), Join(seats, "_")},
         {RoomKeys::BotCustomProp(slot),
          type == BotType::Bot ? GenerateBotMetaDataString() : GenerateFakePlayerMetaDataString()}});
  }
};

// Also at a join, because after a reconnect no update will name the seats again.
class AddOrRemove_FakePlayer_BotToPlayersWithRoomPropertiesSystem final : public GameReactiveSystem {
 public:
  explicit AddOrRemove_FakePlayer_BotToPlayersWithRoomPropertiesSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::OnQnRoomPropertiesUpdate), Added(GameMatcher::OnQnJoinedRoom)) {
  }

 private:
  void Execute(GameEntity& event) override {
    // An update carries just the properties that changed, while a join has no such table and reads
    // the whole room.
    const PropertyTable& news = event.hasOnQnRoomPropertiesUpdate()
                                    ? event.onQnRoomPropertiesUpdate().propertiesThatChanged
                                    : DizozezaMirror::RoomProperties();
    // The first list found decides, with `Bot` looked up before `FakePlayer`. News that holds
    // neither list leaves the seats as they are.
    for (const BotType type : {BotType::Bot, BotType::FakePlayer}) {
      if (const std::string* seats = news.Find(SeatListKey(type))) return HandOver(Split(*seats, "_"), type);
    }
  }

  // The list speaks for every seat: with "2", player 2 gets `Bot` and another player that had it
  // loses it. A seat already given to the computer has the controller `Bot`, so it does not count
  // as taken when the same list comes again.
  void HandOver(const std::vector<std::string>& listed, BotType type) {
    for (GameEntity& player : game.GetGroup(GameMatcher::Player)) {
      // A person's seat is not the computer's to take, whatever a peer writes.
      const bool is_taken = player.controller().Controller == PlayerController::Player;
      if (std::ranges::count(listed, std::to_string(player.id().id)) > 0 && !is_taken) {
        player.ReplaceBot(type);
      } else if (player.hasBot()) {
        player.RemoveBot();
      }
    }
  }
};

struct ChangeControllerWithBotSystem final : GameReactiveSystem {
  explicit ChangeControllerWithBotSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, AddedOrRemoved(GameMatcher::Bot)) {}
  bool Filter(const GameEntity& player) const override { return player.isPlayer(); }
  // Wakes for both the gain and the loss of `Bot` and goes by what the player has now, so losing
  // it gives the seat back to a person.
  void Execute(GameEntity& player) override {
    player.ReplaceController(player.hasBot() ? PlayerController::Bot : PlayerController::Player);
  }
};

struct CreateBotTimerWithMasterPlayerSystem final : FlagSystem {
  explicit CreateBotTimerWithMasterPlayerSystem(Contexts& contexts) : FlagSystem(contexts, GameMatcher::Self) {}
  void Execute(GameEntity&) override {
    if (!IsWaitingForOpponent()) return;
    const bool is_patient = std::ranges::count(kPatientTables, CurrentTable().Id) > 0;
    // The flag comes first, because the timer is put on the entity that carries it. At table 7 a
    // drawn wait of 5 seconds becomes 65.
    game.isAddBotTimer(true);
    game.addBotTimerEntity()->ReplaceDecreasingTimer(SecondsToWaitForAPerson() + (is_patient ? kExtraPatience : 0));
    Log::Error("Bot Timer 1");
  }
};

// Only one seat is ever the computer's, so the wait is over.
struct CreateBotTimerWithBotSystem final : FlagSystem {
  explicit CreateBotTimerWithBotSystem(Contexts& contexts) : FlagSystem(contexts, GameMatcher::Bot) {}
  void Execute(GameEntity&) override { game.isAddBotTimer(false); }
};

struct CreateAddBotToPlayerSlotWithBotTimerSystem final : CountdownSystem {
  explicit CreateAddBotToPlayerSlotWithBotTimerSystem(Contexts& contexts)
      : CountdownSystem(contexts, GameMatcher::AddBotTimer) {}
  void Execute(GameEntity& timer) override {
    // Gone before any of the tests below, so each early return ends this wait instead of leaving a
    // spent timer behind.
    timer.Destroy();
    // The timer may be left from a search that was given up, and this another room.
    const GameEntityRef seat = PlayerAt(Seat::Two);
    if (!DizozezaMirror::InRoom() || GameController::instance->NoOnlineBot) return;
    Log::Error("Bot Timer 3");
    if (!IsWaitingForOpponent()) return;
    Log::Error("Bot Timer 3.1");
    if (!IsFree(seat)) return;

    const bool offline = DizozezaMirror::IsOffline();
    // Somebody may be on the way in already, and has a second to arrive.
    if (!offline) {
      DizozezaMirror::CurrentRoom()->SetVisible(false);
      Log::Error("Bot Timer 3.2");
    }
    // The seat is tested again after the delay, since a person may have taken it meanwhile. The
    // type sent here also picks the list and the kind of profile that are written into the room.
    GameController::instance->DoActionWithDelay(offline ? 0.05f : 1, [this, seat, offline] {
      if (!offline) Log::Error("Bot Timer 3.3");
      if (IsFree(seat))

        game.CreateEntity().AddAddBotToPlayerSlot(SeatId(Seat::Two), offline ? BotType::Bot : BotType::FakePlayer);
    });
  }
};

struct AddCustomPropertiesToBotsSystem final : FlagSystem {
  explicit AddCustomPropertiesToBotsSystem(Contexts& contexts) : FlagSystem(contexts, GameMatcher::Bot) {}
  void Execute(GameEntity& player) override {
    const std::string& text = DizozezaMirror::RoomProperties().Get(RoomKeys::BotCustomProp(player.id().id));
    auto profile = ReadSeatProfile(text);
    if (!profile) Log::Warning("Replacing the computer's unreadable profile \"{}\"", text);
    // A profile that cannot be read is replaced by a generated one, which stays on this client and
    // is not written to the room. The second dereference has no check: `ReadSeatProfile` must be
    // able to read whatever `GenerateBotMetaDataString` writes.
    player.ReplaceCustomProperties(
        std::make_shared<PropertyTable>(profile ? *profile : *ReadSeatProfile(GenerateBotMetaDataString())));
  }
};

}  // namespace

void AddSeatingSystems(Feature& feature, Contexts& contexts) {
  feature.Add<WriteRoomPropertiesForFakePlayersAsTheMasterClientTESTSystem>(contexts);
  feature.Add<AddOrRemove_FakePlayer_BotToPlayersWithRoomPropertiesSystem>(contexts);
  feature.Add<ChangeControllerWithBotSystem>(contexts);
  feature.Add<CreateBotTimerWithMasterPlayerSystem>(contexts);
  feature.Add<CreateBotTimerWithBotSystem>(contexts);
  feature.Add<CreateAddBotToPlayerSlotWithBotTimerSystem>(contexts);
  feature.Add<AddCustomPropertiesToBotsSystem>(contexts);
}

}  // namespace dicehaven

/*
 * Carries out the developers' operations on the running match, the device's settings, the account
 * and the current room. A forced result is declared on this client first and then written to the
 * room's properties. The two wipes that ask first share AskFirst, which keeps its state in a
 * per-run count for each wipe, while ResetPlayfabTest acts at once when called directly. The room
 * operations look the room up anew on each call and do nothing without one.
 */
#include "debug/test_methods.h"

#include "backend/facade/backend_service.h"
#include "base/log.h"
#include "base/per_run.h"
#include "base/random.h"
#include "engine/prefs.h"
#include "kit/windows/global_pop_up.h"
#include "match/flow/scoring.h"
#include "net/client/room_client.h"
#include "protocol/op_codes.h"
#include "protocol/property_keys.h"
#include "values/flow_types.h"

namespace dicehaven::GameControllerTests {
namespace {

constexpr int kGoldenPicksOfEachKind = 5;
constexpr float kPromptSeconds = 4;

constexpr int kPlusDaysBought = 30;

// Presses of each wipe since it last acted. Each run starts at none.
struct Presses {
  // Between presses a count is 0, when the next press asks, or 1, when the next press wipes.
  int deletePrefsTimes = 0;
  int deletePlayFabTimes = 0;
};

// The same words in every language: a prompt that shows nothing would let the second press wipe unannounced.
const LocalizedText kDeletePrefsPrompt = LocalizedText::All("Press 1 more time to delete all");
const LocalizedText kDeletePlayFabPrompt = LocalizedText::All("Press 1 more time to clear playfab");

// The first press asks, the second acts, the third asks again.
void AskFirst(int& presses, const LocalizedText& prompt, void (*wipe)()) {
  // The count goes from 0 to 1 with the prompt and back to 0 with the wipe. It does not run out
  // with the pop-up: a second press still wipes after the prompt's four seconds are over.
  if (presses == 1) {
    wipe();
    presses = 0;
    return;
  }
  ShowPopUp(prompt, kPromptSeconds);
  ++presses;
}

void WriteJoinable(const char* value) {
  // The update names this one key and no other property of the room.
  if (QnmRoom* room = DizozezaMirror::CurrentRoom()) room->SetCustomProperties({{RoomKeys::kJoinable, value}});
}

void MakeGolden(ecs::Component<CoreEntity> kind) {
  const std::vector<CoreEntity*> items = Core().GetGroup(kind).ToList();
  // Pick needs at least one item to draw from.
  if (items.empty()) return;
  // The draws are independent, so with three items in the group at most three turn golden, and a
  // repeated draw just sets the flag again.
  for (int pick = 0; pick < kGoldenPicksOfEachKind; ++pick) Random().Pick(items)->isGolden(true);
}

// The room is told too, so that the match ends as after any other result and the score screen comes.
void Win(Seat winner) {
  // Checked before anything is declared, so that outside a room the local match gets no winner
  // either.
  if (!DizozezaMirror::InRoom()) return;
  DeclareWinner({.winner = winner});
  DizozezaMirror::WriteRoomProperties({{RoomKeys::kGameState, std::string(RoundStateText(RoundState::Finished))}});
}

}  // namespace

void TestWin() { Win(Seat::One); }

void TestLose() { Win(Seat::Two); }

void TestCleanWin() { TestWin(); }

void TestDeleteAllPrefs() { AskFirst(PerRun<Presses>().deletePrefsTimes, kDeletePrefsPrompt, &Prefs::DeleteAll); }

void TestDeleteAllPlayFab() { AskFirst(PerRun<Presses>().deletePlayFabTimes, kDeletePlayFabPrompt, &ResetPlayfabTest); }

void TestBuyPlus() { Core().CreateEntity().AddBoughtPlusMemberShip(kPlusDaysBought); }

// User data and statistics go out as two separate requests, so one can fail while the other
// succeeds. Both lists are built from what the backend entity holds now; if it holds only
// statistics, only the second request is sent.
void ResetPlayfabTest() {
  const CoreEntityRef backend = Core().backendEntity();
  if (!backend) return;
  std::vector<std::string> keys;
  if (backend->hasPlayfabUserData()) {
    for (const auto& [key, record] : backend->playfabUserData().value) keys.push_back(key);
  }
  // The backend refuses a write of nothing.
  if (!keys.empty()) {
    BackendService::UpdateUserData(
        {.KeysToRemove = keys}, [](const auto&) { Log::Info("*******PLAYFAB USER DATA RESET SUCCESS*******"); },
        [](const PlayFabError& error) {
          Log::Info("*******PLAYFAB USER DATA RESET FAIL*******");
          Log::Info("{}", error.ErrorMessage);
        });
  }
  // Statistics are overwritten, not removed: values of 12 and 3 both become 0 under their old
  // names.
  std::vector<StatisticUpdate> zeroes;
  if (backend->hasPlayerStatistics()) {
    for (const StatisticValue& statistic : backend->playerStatistics().value) {
      zeroes.push_back({.StatisticName = statistic.StatisticName, .Value = 0});
    }
  }
  if (!zeroes.empty()) {
    BackendService::UpdatePlayerStatistics(
        {.Statistics = zeroes}, [](const auto&) { Log::Info("*******PLAYFAB STATISTICS RESET SUCCESS*******"); },
        [](const PlayFabError&) { Log::Info("*******PLAYFAB STATISTICS RESET FAIL*******"); });
  }
}

void TestAddSomeGoldenItems() {
  MakeGolden(CoreMatcher::Avatar);
  MakeGolden(CoreMatcher::Emoji);
}

void TestShowRoomData() {
  const QnmRoom* room = DizozezaMirror::CurrentRoom();
  if (!room) return;
  Log::Info("name: {}", room->Name);
  Log::Info("isVisible: {}", room->IsVisible ? "True" : "False");
  Log::Info("isOpen: {}", room->IsOpen ? "True" : "False");
  Log::Info("inLobby: {}", DizozezaMirror::InLobby() ? "True" : "False");
  Log::Info("max players: {}", room->maxPlayers);
}

void TestMakeRoomVisible() {
  if (QnmRoom* room = DizozezaMirror::CurrentRoom()) room->SetVisible(!room->IsVisible);
}

void TestMakeRoomJoinable() { WriteJoinable("1"); }

void TestMakeRoomNotJoinable() { WriteJoinable("2"); }

void TestMakeRoomJoinableByRemoving() {
  PropertyTable changes;
  changes.Remove(RoomKeys::kJoinable);
  if (QnmRoom* room = DizozezaMirror::CurrentRoom()) room->SetCustomProperties(changes);
}

void TestRoomList() {
  Log::Info("players: {}, rooms: {}", DizozezaMirror::CountOfPlayers(), DizozezaMirror::CountOfRooms());
}

}  // namespace dicehaven::GameControllerTests

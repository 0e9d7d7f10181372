// Title data and user data are read by systems all over the game, so they are fuzzed in the running game.

#include "backend/playfab/default_records.h"
#include "fuzz/mutant.h"
#include "soak/soak.h"

namespace dicehaven {
namespace backend_data_test {

using Records = std::map<std::string, std::string>;

const Records kTitleData = {
    {"AdminMessageEnglish", "12-Welcome back|v0"},
    {"BoardsData", "1,50,100,2,True-5,100,200,0,False"},
    {"BotPlayModeChances", "33-33-34"},
    {"ChatRoomPublicMessage", "3-Be kind|v2.5.1"},
    {"Dorrik_Photon_Realtime", "127.0.0.1-1-T"},
    {"GameVariant", "0.0.0-A"},
    {"GoogleUpdate", "Optional-99.5.1"},
    {"Granted", "Credit-500-7"},
    {"MinVersion", "0.0.1"},
    {"Mirror", "127.0.0.1_1"},
    {"NotAllowedBoards", "7-10"},
    {"OnlinePvpMode", "PlayerOnly"},
    {"TransferToMirror", "127.0.0.1_1_Tcp"},
};

const Records kUserData = {
    {"BanMessage", "2020-05-01 12:00:00|spam"},
    {"ClientMessage", "4-Hello"},
    {"Defaults", "1-1-1-1"},
    {"ForceStat", "Credit_5|Level_2"},
    {"Golden", "1-2"},
    {"Granted", "Avatar-5-7"},
    {"Mute", "Perm|spam"},
    {"TotalShopPurchaseIRT", "1000"},
    {"Vouchers", "2-0-1-0"},
    {"collection_achs", "1-73"},
};

class BackendData : public SoakTest {
 protected:
  // The caller must have launched the game, since the first round delivers before any launch here.
  // Each round starts again from the sound records and changes values only, so keys stay intact
  // and damage does not pile up in the records from round to round.
  void Fuzz(const Records& sound, const std::function<void(const Records&)>& deliver) {
    std::vector<std::string> donors;
    for (const auto& [key, value] : sound) donors.push_back(value);
    // Counting down makes round 1 the last, and 1 % 400 == 1, so a run always ends with a fresh
    // start. With 150 rounds that is the only one; with 4000 there are ten, at 3601, 3201 and so
    // on down to 1.
    for (int round = Rounds(150, 4000); round > 0; --round) {
      Records records = sound;
      for (auto& [key, value] : records) value = fuzz::Mutant(value, donors, chance);
      deliver(records);
      // Gives the game's systems time to react to the records before the errors are read.
      game().Wait(0.05);
      ASSERT_THAT(game().Errors(), testing::IsEmpty()) << testing::PrintToString(records);
      // What was stored of it must not spoil the next start.
      if (round % 400 == 1) LaunchToMenu();
    }
  }
};

TEST_P(BackendData, NoTitleDataBreaksTheGame) {
  LaunchToMenu();
  Fuzz(kTitleData, [](const Records& records) { Core().backendEntity()->ReplacePlayfabTitleData(records); });
}

TEST_P(BackendData, NoUserDataBreaksTheGame) {
  LaunchToMenu();
  Records sound = kUserData;
  // `merge` keeps the value already present for a key, so entries of `kUserData` win over the
  // defaults.
  sound.merge(GetDefaultUserData());
  Fuzz(sound, [](const Records& records) {
    std::map<std::string, UserDataRecord> data;
    // Only `Value` is filled; the other fields of a record keep their defaults.
    for (const auto& [key, value] : records) data[key].Value = value;
    Core().backendEntity()->ReplacePlayfabUserData(data);
  });
}

SOAK_WITH_SEEDS(BackendData, 3);

}  // namespace backend_data_test
}  // namespace dicehaven

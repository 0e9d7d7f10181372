#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ecs/ecs.h"
#include "engine/view.h"

// Another player's card: name, flag, title, avatar, checkers and dice, level, online figures and league, with a button
// to befriend them. It is opened with a backend id from a friend row, a search row, the found player, a leaderboard
// row or the face across the board.
namespace dicehaven {

// The numbers of a card that its figures give, as a profile or the public "Statistic" object holds them.
struct SharedProfileFigures {
  int totalGames = 0;
  int totalWins = 0;
  int totalGammon = 0;
  int totalBackgammon = 0;
  int currentLevel = 0;
  int rating = 0;

  static SharedProfileFigures Of(const std::vector<StatisticValue>& statistics);
};

// The chosen items of a "Defaults" record, "avatar-checkers-title-dice"; a record short of fields leaves the rest 0.
struct SharedProfileDefaults {
  int checkerSetId = 0;
  int titleId = 0;
  int diceSetId = 0;

  static SharedProfileDefaults Of(std::string_view record);
};

// Whether a "publicProfile" record keeps the card out of sight.
constexpr bool IsPrivateProfile(std::string_view record) { return record == "True"; }

class SharedProfileFeature final : public Feature {
 public:
  explicit SharedProfileFeature(Contexts& contexts);
};

class SharedProfileView final : public Service<SharedProfileView>, public IAnySharedProfileDataListener {
 public:
  // The one way to open a card.
  static void OnShowPublicProfileClicked(const std::string& id);

 private:
  void Create() override;
  void Start() override;

  void OnAnySharedProfileData(CoreEntity&, const std::string& playfabId, const std::string& name, int titleId,
                              int avatarId, int checkerSetId, int diceSetId, int totalGames, int totalWins,
                              int totalGammon, int totalBackgammon, RankMode league, int division, int rankProgress,
                              int currentLevel, const std::string& flag) override;

  void AddFriend();
  void OnPlayerFaceClicked(int seat);

  std::string playfabId;

  const Panel Popup = Field("popup");
  const Text Name_Text = Field("nameText");
  const Text Title_Text = Field("titleText");
  const Text level_text_ = Field("levelText");
  const Image avatarImage = Field("avatarImage");
  const Image checkerSetImage_Black = Field("checkerSetImage_Black");
  const Image checkerSetImage_White = Field("checkerSetImage_White");
  const Image diceSetImage_1 = Field("diceSetImage_1");
  const Image diceSetImage_2 = Field("diceSetImage_2");
  const std::vector<Text> totals_ = Field("totals");
  const Image flagImage = Field("flagImage");
  const Node add_button_ = Field("addButton");
};

}  // namespace dicehaven

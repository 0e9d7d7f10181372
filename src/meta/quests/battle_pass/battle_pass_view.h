#pragma once

#include <array>
#include <vector>

#include "ecs/ecs.h"
#include "engine/view.h"
#include "engine/widgets.h"
#include "meta/quests/battle_pass_service.h"

namespace dicehaven {

// The level whose premium card marks a level on the strip: the level itself up to 50, then the last fifth reached.
int MarkedRewardLevel(int level);
// The place of that level's panel on the strip, which holds one for each level that pays.
int RewardPanelOf(int level);
// Whether the strip has a panel of that level: each up to 50, then every fifth.
bool HasRewardPanel(int level);

// What a season dresses: the backgrounds of the menu, matchmaking and the match, and the festival table's pictures.
struct FestivalTheme {
  Sprite MaiMenu, MatchMaking, Ingame;
  Sprite Festival_BoardLeft, Festival_BoardRight, Festival_BoardDoor, Festival_BoardFull_Menu,
      Festival_BoardFull_Ingame;
};

// The battle pass as the player sees it: the page of the season (`MainPopup`) with its level, points, end date and
// tracks, the points bar that slides in when points come (on the stage that a screen gives it, or over any other screen
// in its turn over the screen), the purchase of levels for tickets, the season's theme over the menu, matchmaking, the
// match and the festival table, the introductions of the four seasons, and the toast of a quest's count. It only shows
// and asks: levels, points and rewards change in the pass's systems.
//
//   BattlePassView::instance->MainPopup.Show();
class BattlePassView final : public Service<BattlePassView>,
                             public IAnyBpActivateListener,
                             public IAnyBattlePassTypeListener,
                             public IAnyBpProgressCapListener,
                             public IAnyBpCurrentLevelListener,
                             public IAnyBpIncreaseProgressListener,
                             public IAnyBattlePassLoadingListener,
                             public IAnyBattlePassLoadingRemovedListener,
                             public IAnyBpQuestProgressIncreasedForViewListener,
                             public IAnyBattlePassCompletedListener,
                             public IAnyBattlePassExpirationDateListener,
                             public IAnyOnMainMenuListener,
                             public IAnyBattlePassNameListener,
                             public IAnyCurrentFestivalListener {
 public:
  // The levels a purchase buys at a level: one up to 50, then to the next fifth; none at the last.
  static int LevelsBoughtAt(int level);
  static constexpr int kLevelPrice = 50;

  void OnBattlePassPanel(bool enter);
  void SetRewardsScrollbar();
  void SetLevelUpTicketPrice();
  void OnLevelUpHandleClicked();
  void OnBattlePassPremiumIconClicked();
  void OnBattlePassFreeIconClicked();
  void Test_GetBattlePassXp(int amount);
  // The festival's jingle, as an introduction or the quests' panel opens.
  void OnIntroductionPageOpened();
  void OnQuestPanelOpened();
  // The do-not-show-again switch of each season's introduction.
  void OnDoNotShowThisPanelClicked_Winter(bool on);
  void OnDoNotShowThisPanelClicked_Summer(bool on);
  void OnDoNotShowThisPanelClicked_Fall(bool on);
  void OnDoNotShowThisPanelClicked_Spring(bool on);

  const Panel MainPopup = Field("mainPopup");
  int currentLevel = 0;
  int currentLevelProgressCap = 0;
  int levelUpPrice = kLevelPrice;
  bool onBpPanel = false;

 private:
  void Create() override;
  void Start() override;

  // The strip's panels are made as the page first opens: those in sight at once, the rest a few a frame.
  void MakeLevelPanelsInSight();
  Routine MakeLevelPanels();
  void MakeLevelPanel();
  int next_panel_level_ = 1;
  RoutineHandle making_panels_;

  void OnAnyBpActivate(CoreEntity&) override;
  void OnAnyBattlePassType(CoreEntity&, BattlePassType type) override;
  void OnAnyBpProgressCap(CoreEntity&, int cap) override;
  void OnAnyBpCurrentLevel(CoreEntity&, int level) override;
  void OnAnyBpIncreaseProgress(CoreEntity& request, int amount) override;
  void OnAnyBattlePassLoading(CoreEntity&) override;
  void OnAnyBattlePassLoadingRemoved(CoreEntity&) override;
  void OnAnyBpQuestProgressIncreasedForView(CoreEntity& report, int id, int current, int cap) override;
  void OnAnyBattlePassCompleted(CoreEntity&) override;
  void OnAnyBattlePassExpirationDate(CoreEntity&, const QnDateTime& date) override;
  void OnAnyOnMainMenu(CoreEntity&) override;
  void OnAnyBattlePassName(CoreEntity&, FestivalMode name) override { ApplyFestivalTheme(name); }
  void OnAnyCurrentFestival(CoreEntity&, FestivalMode mode) override { ApplyFestivalTheme(mode); }

  void ShowProgress();
  void ShowCount(int value);
  // Where the bar comes in, from where and at what size.
  struct BarPlace {
    Node stage;
    Vec2 in, out;
    float scale = 1;
  };
  BarPlace PlaceOfTheBar() const;
  void StageTheBar(const Node& stage, float scale) const;
  Routine Stars();
  Routine LevelUp(float fill);
  Routine SameLevel(float fill);
  Routine IncreaseXpTextEnumerator(int target, bool level_up);
  void ApplyFestivalTheme(FestivalMode mode);
  void ShowIntroduction(FestivalMode mode) const;
  void Activate();
  Routine MainMenuArrival();
  void PlayJingle();
  Routine ShowQuestToast(int id, int current, int cap, float delay);
  Panel IntroductionOf(FestivalMode mode) const;
  FestivalTheme ThemeOf(std::string_view season) const;

  // The points bar.
  const Node GeneralProgressParent = Field("generalProgressParent");
  const Gauge GeneralProgressBar = Field("generalProgressBar");
  const Text GeneralProgressBarText = Field("generalProgressBarText");
  const Text CurrentLevelText = Field("currentLevelText");
  const std::vector<Node> ExperienceStars = Field("experienceStars");
  std::vector<Vec2> ExperienceStarsStartingPoses;
  const Vec2 GlobalBarInTransform = Field("globalBarIn");
  const Vec2 GlobalBarOutTransform = Field("globalBarOut");
  const Vec2 GlobalBarInTransform_BpPopup = Field("globalBarInPopup");
  const Vec2 GlobalBarOutTransform_BpPopup = Field("globalBarOutPopup");
  const Node StarsDestinationTransform = Field("starsDestination");
  // The screens that play the bar and its stars in their own layers, under their own pop-ups, and the bar's own
  // place over every screen.
  const std::vector<Node> BarStages = Field("barStages");
  const Node BarHome = Field("barHome");
  const float XpBarTextChangeDuration = Field("xpBarTextChangeDuration");
  RoutineHandle stars_;

  // The page.
  const SnapList RewardsScrollbar = Field("rewardsList");
  const Prefab level_panel_ = Field("levelPanel");
  const Ref<class BattlePassProgressHandle> progress_handle_ = Field("progressHandle");
  const std::vector<Node> Free_Sign_Objects = Field("freeSignObjects");
  const std::vector<Node> Premium_Sign_Objects = Field("premiumSignObjects");
  const std::vector<Node> LoadingObjects = Field("loadingObjects");
  const Text HandleText = Field("handleText");
  const Text ExpirationText = Field("expirationText");
  const Node CompObject = Field("compObject");
  const Node CompObject_QuestsPanel = Field("compObjectQuestsPanel");

  // The theme.
  const Node MenuButton = Field("menuButton");
  const std::vector<Node> NewQuestObjects = Field("newQuestObjects");
  const Node QuestProgressText = Field("questProgressText");
  const Text QuestProgressCount = Field("questProgressCount");
  const Text QuestDescriptionText_onlyForView = Field("questDescription");
  const Panel QuestsPopup = Field("questsPopup");
  const Image MainMenuBackground = Field("mainMenuBackground");
  const Image MatchMakingBackground = Field("matchMakingBackground");
  const Image IngameBackground = Field("ingameBackground");
  const Text HeaderText = Field("headerText");
  const std::vector<Node> None_Objects = Field("noneObjects");
  const std::vector<Node> No_None_Objects = Field("noNoneObjects");
  const std::vector<Node> Christmas_Objects = Field("christmasObjects");
  const std::vector<Node> Summer_Objects = Field("summerObjects");
  const std::vector<Node> Fall_Objects = Field("fallObjects");
  const std::vector<Node> Spring_Objects = Field("springObjects");
  const Node BattlePassPage_Background_Christmas = Field("pageBackgroundChristmas");
  const Node BattlePassPage_Background_Summer = Field("pageBackgroundSummer");
  const Node BattlePassPage_Background_Fall = Field("pageBackgroundFall");
  const Node BattlePassPage_Background_Spring = Field("pageBackgroundSpring");
  const Panel IntroductionPopup_Christmas = Field("introductionChristmas");
  const Panel IntroductionPopup_Summer = Field("introductionSummer");
  const Panel IntroductionPopup_Fall = Field("introductionFall");
  const Panel IntroductionPopup_Spring = Field("introductionSpring");
  // A record for each season, of its name and its pictures: {season: "Fall", MaiMenu: "backgrounds/hall_fall", …}.
  const std::vector<SceneValue> theme_sprites_ = Field("themeSprites");
  RoutineHandle toast_;
};

// A reward card of the pass's page: one row of the season's table on one track, with its picture, words, rarity,
// level, lock, claim marks and piece of the track. Its id is the number in its parent's name, "Level (12)".
class BattlePassRewardView final : public View, public BattlePassRewardCard, public IAnyBattlePassTypeListener {
 public:
  int CardId() const override { return id; }
  // The level of the reward it shows; 0 before the table is read.
  int AvailableAtLevel() const { return availableAtLevel; }
  const Gauge& Progress() const { return ProgressImage; }

 private:
  void Create() override;
  void OnBattlePassReward(CoreEntity& reward, int id, int available_at_level, BattlePassRewardType type,
                          int id_or_amount, RewardRarity rarity, RewardUnlockType unlock_type) override;
  void OnRewardAvailable(CoreEntity&) override { ShowClaimMarks(true); }
  void OnRewardAvailableRemoved(CoreEntity&) override { ShowClaimMarks(false); }
  void OnAnyBattlePassType(CoreEntity&, BattlePassType) override;
  void OnBattlePassRewardProgressState(CoreEntity&, RewardProgressState state) override;
  void OnClicked();
  // A card made after the season's table was read hears its reward from then on, and is shown what it missed.
  void HearFrom(CoreEntity& reward);

  void Draw(BattlePassRewardType type, int id_or_amount);
  void ClearPicture();
  void ShowPicture(BattlePassRewardType type, int id_or_amount);
  void ShowDiceSet(int id);
  void ShowClaimMarks(bool shown);
  void ShowMarks() const;
  bool Unlockable() const;

  CoreEntityRef entity;
  int id = 0;
  int availableAtLevel = 0;
  RewardUnlockType unlockType = RewardUnlockType::Free;
  bool locked = true;
  bool claimable = false;
  // The picture's size as the card is made, which the types without a size of their own keep.
  Vec2 pictureSize;
  const Image rewardImage = Field("rewardImage");
  // The collection's face of a dice set, with its six faces.
  const Node DiceSetFace = Field("diceSetFace");
  const Text RewardText = Field("rewardText");
  const Image QualityImage = Field("qualityImage");
  const Text LevelText = Field("levelText");
  const Node CheckerSet = Field("checkerSetDecoration");
  const Node AvatarBackground = Field("avatarBackground");
  const Gauge ProgressImage = Field("progressImage");
  const Node LockObject = Field("lockObject");
  const Node ClaimRewardObject = Field("claimRewardObject");
  const Node ClaimRewardObject2 = Field("claimRewardObject2");
  const Node ClaimedMark = Field("claimedMark");
};

// The mark of the current level on the strip of rewards: it sits on the premium card of that level, or of the last
// level below it that has a reward, and brings that card into view.
class BattlePassProgressHandle final : public View, public IAnyBpCurrentLevelListener {
 public:
  // On the card of that level, once it is made.
  void Place(int level);

 private:
  void Start() override { Core().Listen(*this); }
  void OnAnyBpCurrentLevel(CoreEntity&, int level) override { Place(level); }

  const SnapList scrollList = Field("scrollList");
  const Vec2 localPos = Field("localPos");
};

}  // namespace dicehaven

#include <set>

#include "driver/game_test.h"
#include "engine/navigation.h"
#include "kit/audio/audio_service.h"
#include "meta/collection/item_services.h"
#include "meta/quests/battle_pass_service.h"

namespace dicehaven {
namespace reward_card_test {

using testing::Contains;
using Type = BattlePassRewardType;

constexpr char kHeader[] = "Yours now!";

class RewardCardTest : public GameTest {
 protected:
  void Raise(Type type, const std::string& extra_data) {
    Core().CreateEntity().AddShowGlobalReward(type, extra_data);
    game().Wait(0.7);
  }

  static long Count(const std::vector<std::string>& names, std::string_view name) {
    return std::ranges::count(names, name);
  }
  static bool Sounds() {
    return std::ranges::any_of(AudioService::instance->SfxAudioSources, [](const AudioSource& source) {
      return source.IsPlaying() && source.Clip() == Clips::BattlePass_Reward_Open;
    });
  }
  // Once the card of the last request has gone.
  void WaitForTheCardToGo() {
    game().Wait(3);
    ASSERT_FALSE(game().Shows(kHeader));
  }
};

TEST_F(RewardCardTest, AnItemShowsItsCardAndCoinsOrTicketsFlyWithoutOne) {
  LaunchToMenu().Wait(1);
  Raise(Type::Avatar, "2");
  EXPECT_TRUE(Sounds());
  EXPECT_TRUE(game().Shows(kHeader));
  EXPECT_THAT(PicturesInSight(), Contains(AvatarService::instance->Find(2)->MyImage.name));
  WaitForTheCardToGo();

  // A counted reward says what it holds under its picture.
  Raise(Type::LegendaryVoucher, "1");
  EXPECT_THAT(PicturesInSight(), Contains(BattlePassService::instance->BpReward_LegendaryVoucher.name));
  EXPECT_TRUE(game().Shows("1 Legendary Voucher"));
  WaitForTheCardToGo();
  Raise(Type::NormalLootBox, "3");
  EXPECT_THAT(PicturesInSight(), Contains(BattlePassService::instance->BpReward_NormalLootBox.name));
  EXPECT_TRUE(game().Shows("3 LootBoxes"));
  EXPECT_FALSE(game().Shows("1 Legendary Voucher"));
  WaitForTheCardToGo();

  // A title is its words, on a ribbon in the header's place.
  const TitleView& title = *TitleService::instance->TitleViews.back();
  Raise(Type::Title, std::to_string(title.Id));
  EXPECT_TRUE(game().Shows(title.MyText.en));
  EXPECT_FALSE(game().Shows(kHeader));
  WaitForTheCardToGo();

  const long tickets = Count(PicturesInSight(), "ui/ticket");
  Raise(Type::Ticket, "3");
  EXPECT_TRUE(Sounds());
  EXPECT_GT(Count(PicturesInSight(), "ui/ticket"), tickets);
  EXPECT_FALSE(game().Shows(kHeader));
}

TEST_F(RewardCardTest, ADiceSetShowsTwoFacesDrawnByLot) {
  LaunchToMenu().Wait(1);
  const DiceSetView& dice = *DiceSetService::instance->DiceSetViews.back();
  const std::set<std::string> faces = [&] {
    std::set<std::string> names;
    for (const Sprite& face : dice.MySprites) names.insert(face.name);
    return names;
  }();
  std::set<std::string> shown;
  for (int draw = 0; draw < 6; ++draw) {
    Raise(Type::DiceSet, std::to_string(dice.Id));
    std::vector<std::string> in_sight = PicturesInSight();
    std::erase_if(in_sight, [&](const std::string& name) { return !faces.contains(name); });
    // Two pictures, which may show the same face.
    ASSERT_EQ(in_sight.size(), 2);
    shown.insert(in_sight.begin(), in_sight.end());
  }
  EXPECT_GE(shown.size(), 3);
}

TEST_F(RewardCardTest, ANameThatIsNoNumberOrNoItemsIdOnlySounds) {
  LaunchToMenu().Wait(1);
  for (const auto& [type, extra_data] : std::vector<std::pair<Type, std::string>>{
           {Type::Avatar, "x"}, {Type::Avatar, "9999"}, {Type::Sticker, ""}, {Type::CheckerSet, "-4"}}) {
    SCOPED_TRACE(extra_data);
    Raise(type, extra_data);
    EXPECT_TRUE(Sounds());
    EXPECT_FALSE(game().Shows(kHeader));
    game().Wait(3);
  }
  EXPECT_TRUE(game().Errors().empty());
}

// The card comes over the dialog that paid for it, rate-us's thanks or the videos', which steps out of sight while
// it shows, and takes every tap: nothing beneath it is reached or seen, the dialog's close and buttons among them,
// until it has gone.
TEST_F(RewardCardTest, TheCardTakesTheTapsOverTheDialogThatPaidItUntilItGoes) {
  LaunchToMenu().Wait(1);
  Navigation::Send("Open_Contact");
  game().Wait(1);
  ASSERT_TRUE(game().CanTap("contact:close"));
  const std::string title = "Contact us";
  ASSERT_TRUE(game().Shows(title));
  Raise(Type::Avatar, "2");
  ASSERT_TRUE(game().Shows(kHeader));
  EXPECT_THAT(game().Controls(), testing::IsEmpty());
  EXPECT_FALSE(game().Shows(title));
  WaitForTheCardToGo();
  EXPECT_TRUE(game().CanTap("contact:close"));
  EXPECT_TRUE(game().Shows(title));
}

}  // namespace reward_card_test
}  // namespace dicehaven

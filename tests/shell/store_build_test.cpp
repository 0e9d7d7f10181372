// The store build's content mode: the marks on the menu and the tables, and the collection's lists.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "base/files.h"
#include "base/log.h"
#include "base/text.h"
#include "driver/game_test.h"
#include "engine/device.h"
#include "engine/prefs.h"
#include "meta/collection/emoji_service.h"
#include "meta/collection/item_services.h"
#include "shell/store_build/bazar_feature.h"

namespace dicehaven {
namespace store_build_test {

using testing::Contains;
using testing::Not;

// A name must match in full and in case, and a number must belong to a mode: "3" is read, while
// "4" and "-1" give nullopt.
TEST(BazarModes, AreReadByTheirNameOrNumber) {
  EXPECT_EQ(ParseBazarMode("OnlineMode"), BazarMode::OnlineMode);
  EXPECT_EQ(ParseBazarMode("3"), BazarMode::ShowAllMode);
  for (const char* text : {"onlinemode", "Online", "4", "-1", ""})
    EXPECT_EQ(ParseBazarMode(text), std::nullopt) << text;
}

// The catalogue marks avatars 7 and 23, and stickers 9, 12, 13 and 19.
template <class ItemView>
std::vector<int> IdsOf(const std::vector<ItemView*>& views) {
  std::vector<int> ids;
  for (const ItemView* view : views) ids.push_back(view->Id);
  return ids;
}

class StoreBuild : public GameTest {
 protected:
  // Set in the constructor, so that it is in place before any launch. It holds for every test of
  // the fixture, so it is the stored TEST_Bazaar key that sets a store build apart here.
  StoreBuild() { options.settings.debug = true; }

  void LaunchStoreBuild() {
    EditStoredSettings([] { Prefs::SetInt("TEST_Bazaar", 1); });
    LaunchToMenu();
    game().Wait(0.5);
  }
  // The new title data holds this one key and replaces whatever was there. The wait gives the game
  // time to take up the mode before a test reads it.
  void Arrive(const std::string& mode) {
    Core().backendEntity()->ReplacePlayfabTitleData({{"BazarMode", mode}});
    game().Wait(0.5);
  }
  static BazarMode Mode() { return Core().bazarMode().Mode; }
  static std::vector<int> Stickers() { return IdsOf(EmojiService::instance->EmojiViews); }
  static std::vector<int> Avatars() { return IdsOf(AvatarService::instance->AvatarViews); }
};

TEST_F(StoreBuild, StartsOfflineAndKeepsWhatAModeHasChanged) {
  LaunchStoreBuild();
  ASSERT_TRUE(Core().hasBazarMode());
  EXPECT_EQ(Mode(), BazarMode::OfflineMode);
  EXPECT_TRUE(game().CanTap("shop"));
  EXPECT_TRUE(Stickers().empty());
  // Marked avatars are left out of the list.
  EXPECT_THAT(Avatars(), Not(Contains(7)));
  EXPECT_THAT(Avatars(), Not(Contains(23)));
  EXPECT_THAT(Avatars(), Contains(8));
  // Kept to show that the change of mode below alters the stickers but leaves the avatars as they
  // were.
  const std::vector<int> avatars = Avatars();

  Arrive("ShowAllMode");
  EXPECT_EQ(Mode(), BazarMode::ShowAllMode);
  EXPECT_EQ(Stickers().size(), 16);
  EXPECT_THAT(Stickers(), Not(Contains(9)));
  EXPECT_EQ(Avatars(), avatars);

  std::vector<std::string> warnings;
  // The handler writes into a local vector by reference, so the earlier handler must be put back
  // before the test ends. Until then it receives no lines.
  const LogHandler before = Log::SetHandler([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Warning) warnings.emplace_back(line);
  });
  Arrive("Sometimes");
  Log::SetHandler(before);
  // An unknown name leaves the last good mode standing instead of going back to OfflineMode.
  EXPECT_EQ(Mode(), BazarMode::ShowAllMode);
  EXPECT_THAT(warnings, Contains(testing::HasSubstr("\"Sometimes\" names no mode")));
}

// Counts by splitting: two occurrences cut the text into three pieces, and 3 - 1 = 2. The quotes
// belong to the separator, so "Friends_Chat" does not also count "Friends_Chat_FailedFromB".
size_t EventsNamed(std::string_view name) {
  const std::string outbox = ReadFile(Device::ProfilePath("analytics.jsonl")).value_or("");
  return Split(outbox, fmt::format("\"{}\"", name)).size() - 1;
}

// The store's build has neither friends nor the chat room: their doors say so, and open nothing.
TEST_F(StoreBuild, TheDoorsToTheFriendsAndTheChatRoomSayTheyAreClosed) {
  LaunchStoreBuild();
  Arrive("ShowAllMode");
  for (const char* door : {"friends", "chatroom"}) {
    game().Tap(door);
    game().Wait(0.5);
    EXPECT_TRUE(game().Shows("This Feature is closed from our side.")) << door;
    EXPECT_FALSE(game().CanTap("friends:list")) << door;
    EXPECT_FALSE(Core().isOnPublicChatRoomPanel()) << door;
    // Gives this door's message time to go, so that it cannot pass for the answer of the next
    // door.
    game().Wait(3.5);
  }
  // Two doors were tapped, but just one of them may record this event.
  EXPECT_EQ(EventsNamed("Friends_Chat_FailedFromB"), 1u);
  EXPECT_EQ(EventsNamed("Friends_Chat"), 0u);
}

TEST_F(StoreBuild, OtherBuildsHaveNoModeAndShowEverything) {
  LaunchToMenu();
  // A mode arrives here too, but without the stored key it must not be taken up.
  Arrive("SafeMode");
  EXPECT_FALSE(Core().hasBazarMode());
  game().Tap("friends");
  game().Wait(1);
  EXPECT_EQ(EventsNamed("Friends_Chat"), 1u);
  EXPECT_FALSE(game().Shows("This Feature is closed from our side."));
  game().Back();
  game().Wait(1);
  // Sticker 9 and avatar 7 are marked, so they appear only where no mode filters the lists.
  EXPECT_THAT(Stickers(), Contains(9));
  EXPECT_THAT(Avatars(), Contains(7));
}

}  // namespace store_build_test
}  // namespace dicehaven

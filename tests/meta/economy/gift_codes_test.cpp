/*
 * Tests gift codes from the published list to the player's record. An operator publishes the list
 * on the server, the game has it after the login, and a code is redeemed through the settings page
 * or by creating the request entity directly. A code that can be used is written to the player's
 * record, which stops it from being used twice, and pays only if that write succeeds. The tests
 * therefore check the message, the holdings and the record together.
 */
#include "meta/economy/plus/gift_codes.h"

#include "backend/server_test.h"
#include "meta/economy/plus/gift_code_list.h"
#include "meta/economy/plus/plus_texts.h"

namespace dicehaven {
namespace gift_codes_test {

class GiftCodesTest : public ServerTest {
 protected:
  // Entries are joined by '-' and read name_kind_amount, so Tea_C_500 is the code Tea for 500
  // coins. The tests publish before they log in.
  void Publish(const std::string& codes) { server_.Admin({"title", "set", "GiftCodes", codes}); }

  void OpenSettings() {
    game().Tap("settings");
    game().Wait(1);
  }
  // As a player does, on the settings page, until the answer has come and its message is up. `watch` looks at each
  // frame on the way.
  void Redeem(
      const std::string& code, const std::function<void()>& watch = [] {}) {
    game().Tap("setting:giftCode");
    // Twenty deletes and twenty backspaces clear the field on both sides of the caret, so up to
    // twenty characters of an earlier code cannot mix with the new one.
    game().Type(std::string(20, '\x7f') + std::string(20, '\b') + code);
    game().Tap("setting:redeemCode");
    ASSERT_TRUE(game().WaitUntil(
        [&] {
          // Runs before the check, so the frame in which the cover goes is looked at too.
          watch();
          return !Core().isGlobalLoading();
        },
        5));
    game().Wait(0.2);
  }
  bool Says(const LocalizedText& message) { return game().Shows(message.en); }
  // An avatar that has no entity counts as not owned.
  static bool OwnsAvatar(int id) {
    for (const CoreEntity& avatar : Core().GetGroup(CoreMatcher::Avatar)) {
      if (avatar.avatar().Index == id) return avatar.isUnlocked();
    }
    return false;
  }

  // What the player's record holds; nothing when there is none.
  std::string Record() {
    // The admin call throws when the player has no such record, which is an ordinary state here
    // and not a failure of the test.
    try {
      return server_.Admin({"data", "get", OwnId(), "GiftCodes"});
    } catch (const std::runtime_error&) {
      return "";
    }
  }
};

TEST(GiftCodeList, FindsACodeInAnyCaseAndSkipsEntriesWithoutOne) {
  // The double dash leaves an empty entry and "_T_3" has no name, so both are skipped. Rose has no
  // number for an amount and Odd has no kind, yet both remain codes that can be found.
  const auto codes = GiftCodeList::Parse("Tea_C_500--_T_3-Rose_P_x-Odd");
  ASSERT_TRUE(codes.Find(" tEA "));
  EXPECT_EQ(codes.Find("TEA")->entry, "Tea_C_500");
  EXPECT_EQ(codes.Find("tea")->amount, 500);
  EXPECT_EQ(codes.Find("ROSE")->amount, std::nullopt);
  EXPECT_TRUE(codes.Contains("odd"));
  EXPECT_FALSE(codes.Contains(""));
  // The whole name has to match; the beginning of one is not enough.
  EXPECT_FALSE(codes.Contains("te"));
  // The record uses the list's own format, and the first entry gets no dash before it.
  EXPECT_EQ(GiftCodeList::Appended("", *codes.Find("tea")), "Tea_C_500");
  EXPECT_EQ(GiftCodeList::Appended("Old_X_1", *codes.Find("tea")), "Old_X_1-Tea_C_500");
}

TEST_F(GiftCodesTest, ACodePaysOnceInAnyCaseAndIsRecordedAsPublished) {
  Publish("Tea_C_500-Rose_P_7");
  LogIn();
  OpenSettings();
  const int coins = Core().credit().Value;
  Redeem("TEA");
  EXPECT_TRUE(Says(plus_texts::kCodeRedeemed));
  EXPECT_EQ(Core().credit().Value, coins + 500);
  EXPECT_EQ(Record(), "Tea_C_500");

  // The pause keeps the message of the first redemption apart from the answer to the second.
  game().Wait(3);
  Redeem("tea");
  EXPECT_TRUE(Says(plus_texts::kCodeAlreadyUsed));
  EXPECT_EQ(Core().credit().Value, coins + 500);
  Redeem("rose");
  ASSERT_TRUE(Core().isPlusAccount());
  // This player had no Plus before, so the seven days count from now.
  EXPECT_EQ(Core().plusMembershipExpirationTime().ExpirationDate.DaysBetween(QnDateTime::Now()), 7);
  EXPECT_EQ(Record(), "Tea_C_500-Rose_P_7");
}

// Typed as a player types, into the field as the last code left it: only an emptied field takes the second code whole.
TEST_F(GiftCodesTest, ACodeThatPaidLeavesTheFieldEmptyForTheNext) {
  Publish("Welcome_C_500-Shti_C_7");
  LogIn();
  OpenSettings();
  const int coins = Core().credit().Value;
  for (const char* code : {"Welcome", "Shti"}) {
    // Typed without Redeem, whose clearing keys would hide a field that was left full.
    game().Tap("setting:giftCode");
    game().Type(code);
    game().Tap("setting:redeemCode");
    ASSERT_TRUE(game().WaitUntil([] { return !Core().isGlobalLoading(); }, 5)) << code;
    game().Wait(0.2);
    EXPECT_TRUE(Says(plus_texts::kCodeRedeemed)) << code;
  }
  EXPECT_EQ(Core().credit().Value, coins + 507);
  EXPECT_EQ(Record(), "Welcome_C_500-Shti_C_7");
}

// A refused code stays to be seen, and what is typed next replaces it, wherever the tap put the caret.
TEST_F(GiftCodesTest, TypingAfterARefusalReplacesTheRefusedCode) {
  Publish("Welcome_C_500");
  LogIn();
  OpenSettings();
  const int coins = Core().credit().Value;
  Redeem("nosuchcode");
  ASSERT_TRUE(Says(plus_texts::kCodeNotFound));
  // Waits until the refusal's message has gone. No clearing keys are sent afterwards, so any rest
  // of the refused code would spoil "Welcome" and no coins would come.
  game().Wait(plus_texts::kCodeSeconds + 0.5);
  game().Tap("setting:giftCode");
  game().Type("Welcome");
  game().Tap("setting:redeemCode");
  ASSERT_TRUE(game().WaitUntil([] { return !Core().isGlobalLoading(); }, 5));
  game().Wait(0.2);
  EXPECT_TRUE(Says(plus_texts::kCodeRedeemed));
  EXPECT_EQ(Core().credit().Value, coins + 500);
}

TEST_F(GiftCodesTest, EachKindPaysThroughItsOwnerAndAnUnknownOneOnlyCountsAsUsed) {
  // The number is an amount for most kinds, but for AV it is the avatar's id, and V pays that many
  // vouchers of each of the four rarities. X is no known kind and "lots" is no number, so those
  // two pay nothing and are still recorded.
  Publish("Tick_T_3-Box_NLB_1-Gold_LLB_2-Face_AV_5-Pair_V_2-Odd_X_9-Bad_C_lots");
  LogIn();
  ASSERT_FALSE(OwnsAvatar(5));
  OpenSettings();
  const int coins = Core().credit().Value, tickets = Core().ticket().Value;
  for (const char* code : {"tick", "box", "gold", "face", "pair", "odd", "bad"}) Redeem(code);
  EXPECT_EQ(Core().ticket().Value, tickets + 3);
  EXPECT_EQ(Core().numberOfOwnedLootBoxes().Value_Normal, 1);
  EXPECT_EQ(Core().numberOfOwnedLootBoxes().Value_Legendary, 2);
  // Unchanged coins show that neither the 9 of the unknown kind nor the unreadable amount was paid
  // as coins.
  EXPECT_EQ(Core().credit().Value, coins);
  EXPECT_TRUE(OwnsAvatar(5));
  for (const int vouchers : {Core().commonVoucher().value, Core().rareVoucher().value, Core().epicVoucher().value,
                             Core().legendaryVoucher().value}) {
    EXPECT_EQ(vouchers, 2);
  }
  EXPECT_EQ(Record(), "Tick_T_3-Box_NLB_1-Gold_LLB_2-Face_AV_5-Pair_V_2-Odd_X_9-Bad_C_lots");
}

// The cover goes up at the end of the frame: taps before it, and before the answer, wait on the first.
TEST_F(GiftCodesTest, TapsWhileARedemptionWaitsPayNothingMore) {
  Publish("Tea_C_500");
  LogIn();
  const int coins = Core().credit().Value;
  for (int tap = 0; tap < 3; ++tap) {
    // Creating the requests directly goes round the page, where the cover would catch the taps.
    // Two in each of three frames make six requests, and one payment of 500 may come of them.
    Core().CreateEntity().AddOnSettingGiftCodeClaimClicked("tea");
    Core().CreateEntity().AddOnSettingGiftCodeClaimClicked("tea");
    game().Frame();
  }
  ASSERT_TRUE(game().WaitUntil([] { return !Core().isGlobalLoading(); }, 5));
  game().Wait(1);
  EXPECT_EQ(Core().credit().Value, coins + 500);
  EXPECT_EQ(Record(), "Tea_C_500");
}

// The server refuses a player's user data beyond 64 KiB; an operator's write is not held to that.
TEST_F(GiftCodesTest, ACodeThatCannotBeRecordedPaysNothingAndSaysSoOnlyThen) {
  Publish("Tea_C_500");
  LogIn();
  // Grows by 8 characters at a time from 7 to 70,007, beyond the 65,536 the server accepts from a
  // player. Tea is not among the entries, so the refusal cannot come from an earlier use.
  std::string full_record = "Old_X_1";
  while (full_record.size() < 70'000) full_record += "-Old_X_1";
  server_.Admin({"data", "set", OwnId(), "GiftCodes", full_record});
  OpenSettings();
  const int coins = Core().credit().Value;
  bool congratulated = false;
  // The message is looked for in each frame, as a congratulation shown briefly and then replaced
  // would escape a check at the end.
  Redeem("tea", [&] { congratulated |= Says(plus_texts::kCodeRedeemed); });
  EXPECT_TRUE(Says(plus_texts::kCodeNotRecorded));
  EXPECT_FALSE(congratulated);
  EXPECT_EQ(Core().credit().Value, coins);
  EXPECT_EQ(Record(), full_record);
}

TEST_F(GiftCodesTest, WithoutTheBackendACodeIsRefusedAtOnceAndNoCoverStays) {
  Publish("Tea_C_500");
  server_.Stop();
  LaunchToMenu().Wait(1);
  Core().CreateEntity().AddOnSettingGiftCodeClaimClicked("tea");
  game().Wait(0.5);
  // Without a login the game has no list to search, and this message must differ from the one for
  // an unknown code.
  EXPECT_TRUE(game().Shows(plus_texts::kCodesNotLoaded.en));
  EXPECT_FALSE(Core().isGlobalLoading());

  server_.Start();
  LogIn();
  // A code that is not in the list shows that the list has now arrived: the answer changes from
  // not loaded to not found.
  Core().CreateEntity().AddOnSettingGiftCodeClaimClicked("coffee");
  game().Wait(0.5);
  EXPECT_TRUE(game().Shows(plus_texts::kCodeNotFound.en));
}

}  // namespace gift_codes_test
}  // namespace dicehaven

/*
 * Pins down the formats that the program exchanges with its peers, mostly by writing a value out,
 * comparing it with a literal and reading it back. Binary frames are appended to a string and fed
 * to a FrameReader, which hands them out through Next. The room, message, clock and chat formats
 * are parsed from text into structs and turned back with ToText. Lists of malformed inputs then
 * show that a parser gives no value instead of a partly filled one. The tests share no state, and
 * separators differ between formats, so a literal has to be read by the rules of its own parser.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/text.h"
#include "protocol/frames.h"
#include "protocol/golden_marks.h"
#include "protocol/op_codes.h"
#include "protocol/public_chat_record.h"
#include "protocol/record_texts.h"
#include "protocol/turn_clock.h"

namespace dicehaven {
namespace protocol_test {

using namespace std::string_literals;
using testing::ElementsAre;

TEST(Frames, AMessageHasItsFixedBytes) {
  std::string bytes;
  ASSERT_TRUE(AppendFrame(bytes, {"µ", "", "s", "ch", 258}));
  // The leading length, lowest byte first, counts what follows it: 1 for the kind, 16 for four
  // text lengths, 5 for the text bytes and 4 for the key code, so 26 or 0x1a. Text lengths count
  // UTF-8 bytes, which makes µ two long, and 258 is written 2, 1, 0, 0. The s suffix keeps the
  // zero bytes, which would end a plain literal.
  EXPECT_EQ(bytes, "\x1a\0\0\0\0"s + "\2\0\0\0µ"s + "\0\0\0\0"s + "\1\0\0\0s"s + "\2\0\0\0ch"s + "\2\1\0\0"s);
}

TEST(Frames, ArriveWholeWhenSplitAtAnyByte) {
  const QnmNetworkMessage message{"Turn¶1", "", "sara", "Global", -7};
  std::string bytes;
  AppendFrame(bytes, FrameKind::Ping, "12345678");
  AppendFrame(bytes, MessageView::Of(message));

  // The first and last cuts leave one piece empty, so feeding nothing has to be harmless. Next is
  // drained after each piece because a piece may complete no frame, one or both.
  for (size_t cut = 0; cut <= bytes.size(); ++cut) {
    FrameReader reader;
    std::vector<Frame> frames;
    for (const std::string& piece : {bytes.substr(0, cut), bytes.substr(cut)}) {
      reader.Feed(piece);
      while (auto frame = reader.Next()) frames.push_back(*frame);
    }
    ASSERT_EQ(frames.size(), 2u) << cut;
    EXPECT_EQ(frames[0].kind, FrameKind::Ping);
    EXPECT_EQ(frames[0].body, "12345678");
    EXPECT_EQ(frames[1].message, message);
  }
}

TEST(Frames, TheLimitHoldsBothWays) {
  std::string bytes;
  // The limit covers the kind byte too, so the longest body is kMaxFrameLength - 1. A refused
  // frame must leave the output as it was, or its remains would garble the frames written after
  // it.
  EXPECT_FALSE(AppendFrame(bytes, FrameKind::Credential, std::string(kMaxFrameLength, 'x')));
  EXPECT_EQ(bytes, "");
  ASSERT_TRUE(AppendFrame(bytes, FrameKind::Credential, std::string(kMaxFrameLength - 1, 'x')));
  FrameReader reader;
  reader.Feed(bytes);
  EXPECT_TRUE(reader.Next());
}

TEST(Frames, ABadFrameEndsTheStream) {
  const std::string three_empty_texts(12, '\0');
  // The first length reads 65537 and is refused although its body has not arrived. The long ping
  // has 9 bytes where 8 are accepted. In the text cases the frame length itself is right: 0x15 is
  // 1 + 4 + 12 + 4 with a text that claims 0xffffffff bytes, and 0x16 has one byte more, either
  // left over after the key code or a lone 0xc3, which opens a two-byte character.
  const std::pair<const char*, std::string> cases[] = {
      {"over the limit, known from the length alone", "\1\0\1\0"s},
      {"empty", "\0\0\0\0"s},
      {"unknown kind", "\1\0\0\0\4"s},
      {"long ping", "\x0a\0\0\0\1"s + "123456789"},
      {"text past the end", "\x15\0\0\0\0\xff\xff\xff\xff"s + three_empty_texts + "\7\0\0\0"s},
      {"bytes after the key code", "\x16\0\0\0\0\0\0\0\0"s + three_empty_texts + "\7\0\0\0x"s},
      {"not UTF-8", "\x16\0\0\0\0\1\0\0\0\xc3"s + three_empty_texts + "\7\0\0\0"s},
  };
  // The pair is copied because the ping is appended to its bytes. That ping is bait for the second
  // Next: a reader that skipped the bad frame and carried on could return it.
  for (auto [name, bytes] : cases) {
    AppendFrame(bytes, FrameKind::Ping, "");
    FrameReader reader;
    reader.Feed(bytes);
    EXPECT_FALSE(reader.Next()) << name;
    EXPECT_FALSE(reader.Next()) << name;
    EXPECT_TRUE(reader.fault()) << name;
  }
}

TEST(Frames, ACredentialNamesItsIssuer) {
  // The first colon ends the issuer, and later ones belong to the token.
  const auto credential = Credential::Parse("playfab:a:b");
  ASSERT_TRUE(credential);
  EXPECT_EQ(credential->issuer, Credential::Issuer::PlayFab);
  EXPECT_EQ(credential->token, "a:b");
  EXPECT_EQ((Credential{Credential::Issuer::Nakama, "t"}.ToText()), "nakama:t");
  EXPECT_FALSE(Credential::Parse("nakama:"));
  EXPECT_FALSE(Credential::Parse("other:t"));
}

TEST(RecordTexts, ARoomTextReadsAndWrites) {
  // æ parts the seven fields: name, open, visible, player limit, members, room properties and
  // lobby keys. Members are parted by {, their five fields by ∩, their properties by ^ and a key
  // from its value by *. Room properties use µ and ¶ instead. Badge and Pay have empty values,
  // which must survive the round trip.
  const std::string text = "NæTrueæFalseæ4æp1∩1∩True∩False∩id*1^Badge*{p2∩7∩False∩False∩id*2æTurn¶1µPay¶æAµB";
  const auto room = RoomText::Parse(text);
  ASSERT_TRUE(room);
  EXPECT_EQ(room->settings.Name, "N");
  EXPECT_TRUE(room->settings.IsOpen);
  EXPECT_FALSE(room->settings.IsVisible);
  EXPECT_EQ(room->settings.MaxPlayer, 4);
  // Pay stands first here but second in the text: tables compare equal in either order, while
  // ToText has to keep the order that was read.
  EXPECT_EQ(room->settings.CustomRoomProperties, (PropertyTable{{"Pay", ""}, {"Turn", "1"}}));
  EXPECT_THAT(room->settings.CustomPropertiesForLobby, ElementsAre("A", "B"));
  ASSERT_EQ(room->members.size(), 2u);
  EXPECT_TRUE(room->members[0].isMaster);
  EXPECT_EQ(room->members[1].connectionId, 7);
  EXPECT_EQ(room->members[1].properties.GetInt("id"), 2);
  EXPECT_EQ(room->ToText(), text);
}

TEST(RecordTexts, AMalformedRoomTextIsRefusedWhole) {
  // In turn: no lobby field, a flag other than True or False, a limit of 2^32 that overflows 32
  // bits, a connection id that is no number, a member with four fields, and a property without its
  // separator, in a member and then in the room.
  for (const char* text : {
           "NæTrueæTrueæ4æp∩1∩True∩False∩a*1æa¶1",
           "NæYesæTrueæ4æp∩1∩True∩False∩a*1æa¶1æa",
           "NæTrueæTrueæ4294967296æp∩1∩True∩False∩a*1æa¶1æa",
           "NæTrueæTrueæ4æp∩one∩True∩False∩a*1æa¶1æa",
           "NæTrueæTrueæ4æp∩1∩True∩Falseæa¶1æa",
           "NæTrueæTrueæ4æp∩1∩True∩False∩aæa¶1æa",
           "NæTrueæTrueæ4æp∩1∩True∩False∩a*1æa¶1µbæa",
       }) {
    EXPECT_FALSE(RoomText::Parse(text)) << text;
  }
}

TEST(RecordTexts, EmptyListsAreWrittenAsThePlaceholder) {
  RoomOptions options;
  options.Name = "N";
  EXPECT_EQ(options.GetRawString(), "NæTrueæTrueæ10æ1ætest*testætest");
  // Clearing both lists by hand gives the same text as fresh options, so neither field is ever
  // written empty.
  options.CustomRoomProperties = {};
  options.CustomPropertiesForLobby = {};
  EXPECT_EQ(options.GetRawString(), "NæTrueæTrueæ10æ1ætest*testætest");
}

// Æ shares its first UTF-8 byte with the separator æ, so removal has to go by whole characters;
// going by bytes would damage letters that must stay.
TEST(RecordTexts, TypedTextLosesOnlySeparators) { EXPECT_EQ(WithoutSeparators("Sæ{ar|a Æ^سارا*∩µ¶"), "Sara Æسارا"); }

// Only a flag "1" in its place is golden: the matchmaking card and the match panel agree on any text.
TEST(GoldenMarks, OnlyAOneInItsPlaceIsGolden) {
  struct Case {
    const char* text;
    GoldenMarks marks;
  };
  // An empty or wrong part still takes up its place: -1 marks the second because its first part is
  // empty. 10 does not count as 1, and a fourth part is ignored.
  const Case cases[] = {
      {"1-0-1", {true, false, true}}, {"0-1-0", {false, true, false}},  {"", {}},
      {"1", {true, false, false}},    {"10-1-x", {false, true, false}}, {"1-1-1-1", {true, true, true}},
      {"-1", {false, true, false}}};
  for (const auto& [text, marks] : cases) EXPECT_EQ(GoldenMarks::Read(text), marks) << text;
  EXPECT_EQ((GoldenMarks{true, false, true}).ToText(), "1-0-1");
}

TEST(InRoomMessage, SplitsAtTheFirstSigmaOnly) {
  const auto message = InRoomMessage::Parse("9ΣaΣb");
  ASSERT_TRUE(message);
  EXPECT_EQ(message->op_code, OpCodes::IngameChatMessage);
  EXPECT_EQ(message->text, "aΣb");
  // An empty text is still a message, but the Σ is required, so a bare 9 is refused.
  EXPECT_EQ((InRoomMessage{8, ""}.ToText()), "8Σ");
  EXPECT_FALSE(InRoomMessage::Parse("9"));
  EXPECT_FALSE(InRoomMessage::Parse("nineΣa"));
}

// The words that the peers speak, which the referee and the games both read.
TEST(CubeWords, AreReadExactly) {
  const std::pair<CubeWord, std::string_view> words[] = {{CubeWord::Offer, "ProposingDoubleStack"},
                                                         {CubeWord::Take, "TakeDoubleStack"},
                                                         {CubeWord::Drop, "DropDoubleStack"}};
  for (const auto& [word, text] : words) {
    EXPECT_EQ(CubeWordText(word), text);
    EXPECT_EQ(ReadCubeWord(text), word);
  }
  // A change of case, a trailing space or a shortened word is refused, so the reader must not trim
  // or fold its input.
  for (const char* text : {"", "takedoublestack", "TakeDoubleStack ", "Take"}) EXPECT_FALSE(ReadCubeWord(text)) << text;
}

// The room's "GameState" as the peers write it.
TEST(RoundStates, AreReadExactly) {
  const std::pair<RoundState, std::string_view> states[] = {{RoundState::Playing, "NormalGame"},
                                                            {RoundState::Finished, "GameFinished"}};
  for (const auto& [state, text] : states) {
    EXPECT_EQ(RoundStateText(state), text);
    EXPECT_EQ(ReadRoundState(text), state);
  }
  // Finished is the enumerator's name, not the peers' word, and is refused like other unknown
  // text.
  for (const char* text : {"", "gamefinished", "GameFinished ", "OnMenu", "Finished", "0"}) {
    EXPECT_FALSE(ReadRoundState(text)) << text;
  }
}

TEST(TurnClock, ReadsWhatItWritesAndRefusesAnythingElse) {
  const TurnClock clock{.seconds = 7, .in_reserve = true, .reserves = {7, 30}};
  EXPECT_EQ(clock.ToText(), "7_ExtraTime_7_30");
  EXPECT_EQ(TurnClock::Parse("7_ExtraTime_7_30").value().ToText(), clock.ToText());
  EXPECT_FALSE(TurnClock::Parse("24_NormalTurnTime_30_12").value().in_reserve);
  // A clock has exactly four parts: seconds, one of two words, and two reserves. These have too
  // few or too many, a negative or non-numeric number, or another word.
  for (const char* text : {"", "Request", "17_NormalTurnTime", "-1_ExtraTime_0_0", "5_WaitingForKick_0_0",
                           "5_ExtraTime_x_0", "5_ExtraTime_0_0_0"}) {
    EXPECT_FALSE(TurnClock::Parse(text)) << text;
  }
}

TEST(PublicChatRecord, ReadsAndWritesTheRoomsText) {
  const std::string text =
      "R%a1ّ"
      "7ّ"
      "Gold%Sara%2,1,0,0%9:5:7%hi";
  const auto record = PublicChatRecord::Parse(text);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->kind, "R");
  EXPECT_EQ(PublicChatRecord::IdOf(record->sender), "a1");
  EXPECT_EQ(record->sender, PublicChatRecord::SenderWithLooks("a1", 7, "Gold"));
  EXPECT_EQ(record->name, "Sara");
  EXPECT_EQ(record->badges, "2,1,0,0");
  EXPECT_EQ(record->time, "9:5:7");
  EXPECT_EQ(record->body, "hi");
  EXPECT_EQ(record->ToText(), text);

  EXPECT_EQ(PublicChatRecord::Parse("R%a1%Sara%0,0,0,0%9:5:7%50%off")->body, "50") << "a body ends at its '%'";
  // A sender without looks has no mark to cut at, so the whole text is the id.
  EXPECT_EQ(PublicChatRecord::IdOf("NO ID"), "NO ID");
  // The last text has enough fields and is refused for its kind, since F marks a mute notice,
  // which ForceMuteNotice reads.
  for (const char* short_or_mute : {"", "R", "R%a1%Sara%0,0,0,0%9:5:7", "F%a%b%c%d%e"}) {
    EXPECT_FALSE(PublicChatRecord::Parse(short_or_mute)) << short_or_mute;
  }
}

TEST(PublicChatRecord, ATimeIsAnHourMinuteAndSecondOfTheDay) {
  EXPECT_EQ(PublicChatRecord::ParseTime("9:5:7"), (QnTimeSpan{.Hours = 9, .Minutes = 5, .Seconds = 7}));
  EXPECT_EQ(PublicChatRecord::ParseTime("23:59:59"), (QnTimeSpan{.Hours = 23, .Minutes = 59, .Seconds = 59}));
  for (const char* bad : {"", "9:5", "9:5:7:1", "24:0:0", "9:60:0", "9:5:x", "-1:5:7", "9::7"}) {
    EXPECT_FALSE(PublicChatRecord::ParseTime(bad)) << bad;
  }
}

TEST(PublicChatRecord, AForceMuteNamesItsTargetAndWholeDays) {
  EXPECT_EQ((ForceMuteNotice{.target = "b2", .days = 3}.ToText()), "F%ServerMuteb2%3");
  const auto mute = ForceMuteNotice::Parse("F%ServerMuteb2%30");
  ASSERT_TRUE(mute);
  EXPECT_EQ(mute->target, "b2");
  EXPECT_EQ(mute->days, 30);
  for (const char* bad :
       {"F%ServerMuteb2%3.5", "F%ServerMuteb2%", "F%ServerMuteb2", "F%Muteb2%3", "R%ServerMuteb2%3"}) {
    EXPECT_FALSE(ForceMuteNotice::Parse(bad)) << bad;
  }
}

TEST(PublicChatRecord, AGiftNoticeIsKnownByTheHousesWordsForItsGiver) {
  const std::string notice = GiftNoticeText("Sara", "Omid", 12);
  EXPECT_TRUE(IsGiftNoticeText(notice, "Sara"));
  EXPECT_FALSE(IsGiftNoticeText(notice, "Omid"));
  EXPECT_FALSE(IsGiftNoticeText(GiftNoticeText("Sara", "Omid", 12) + "!", "Sara"));
  // The number has to be digits, and the words around it must match to the last character, as the
  // added exclamation mark shows.
  EXPECT_FALSE(IsGiftNoticeText(ReplaceAll(notice, "12", "many"), "Sara"));
  EXPECT_FALSE(IsGiftNoticeText("Sara gave everyone coins", "Sara"));
}

// The room shows a notice in each receiver's words, so its names and its number are read back out of the house's.
TEST(PublicChatRecord, ANoticeGivesBackItsOtherNameAndItsNumber) {
  // A name may hold digits of any kind, and the words round it.
  const std::string target = "بازيکن مهمان۱۲ توسط Ali";
  EXPECT_EQ(ParseBanNoticeText(BanNoticeText(target, "Mina7", 3), "Mina7"), (HouseNotice{target, 3}));
  EXPECT_EQ(ParseGiftNoticeText(GiftNoticeText("Sara", "Omid 2", 12), "Sara"), (HouseNotice{"Omid 2", 12}));
  // In turn: a moderator's name that is merely the start of the right one, text after the notice,
  // a day count in Persian digits, and words that are not the house's.
  const std::pair<std::string, const char*> refused[] = {
      {BanNoticeText("Sara", "Mina7", 3), "Mina"},
      {BanNoticeText("Sara", "Mina7", 3) + ".", "Mina7"},
      {ReplaceAll(BanNoticeText("Sara", "Mina7", 3), " 3 ", " ۳ "), "Mina7"},
      {"ann is out", "Mina7"},
  };
  for (const auto& [body, moderator] : refused) EXPECT_FALSE(ParseBanNoticeText(body, moderator)) << body;
}

}  // namespace protocol_test
}  // namespace dicehaven

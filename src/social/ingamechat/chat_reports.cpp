/*
 * Carries a chat report between the two clients and turns the number of reports into timed mutes.
 * The reporting side sends a message, the reported side raises its own statistic and answers, and
 * that answer becomes an entity on the reporting side. Apart from this, each arrival of statistics
 * is matched against a table of steps; a step new to this device is written to the backend and
 * read back as the force mute. Device prefs are the shared memory: the opponent reported, the
 * reporters counted, the count and the steps written.
 */
#include "social/ingamechat/chat_reports.h"

#include <algorithm>

#include "backend/facade/backend_service.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/prefs.h"
#include "match/match_room.h"
#include "net/client/in_room_messages.h"
#include "values/operator_texts.h"

namespace dicehaven {
namespace {

// The opponent reported last, until the main menu.
constexpr char kOpponentChatReportKey[] = "OpponentChatReport";
// How many reports this player has received, and from whom, so that a reporter counts once.
constexpr char kGotReportedForChatKey[] = "GotReportedForChat";
constexpr char kChatReportersKey[] = "ChatReporters";
// Ids are joined with this and split on it again, so it must be a character that no id holds.
constexpr char kReportersSeparator[] = ",";
constexpr char kChatReportStatistic[] = "ChatReport";
constexpr char kReportText[] = "ReportedForChat";

// Kept in ascending order of reports, because AutoMuteStepOf takes the step just before the first
// one that lies beyond the count. Each stored key must be its own, or writing one step would block
// another.
constexpr AutoMuteStep kAutoMuteSteps[] = {
    {4, 3, "ChatMute1", "مزاحمت برای بقیه بازیکنان. اخطار شماره 1"},
    {7, 7, "ChatMute2", "مزاحمت برای بقیه بازیکنان. اخطار شماره 2"},
    {9, 30, "ChatMute3", "مزاحمت برای بقیه بازیکنان. اخطار نهایی"},
    {12, 1000, "ChatMute4", "مزاحمت برای بقیه بازیکنان. برای همیشه از چت محروم شدید"},
};

// Empty while the backend entity or its statistics are absent. Each caller decides what that
// means: the report count takes it as 0, the automatic mute does nothing.
std::optional<int> ChatReportStatistic(CoreContext& core) {
  const CoreEntityRef backend = core.backendEntity();
  if (!backend || !backend->hasPlayerStatistics()) return std::nullopt;
  return ValueOf(backend->playerStatistics().value, kChatReportStatistic);
}

// Reporting opens only after a line from the opponent has been accepted, since a refused line
// never becomes an entity.
class CreateChatReportAvailableWithChatReceivedSystem final : public CoreReactiveSystem {
 public:
  explicit CreateChatReportAvailableWithChatReceivedSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::IngameChatMessage)) {}

 private:
  bool Filter(const CoreEntity& line) const override {
    return line.hasIngameChatMessage() && line.ingameChatMessage().Type == IngameChatMessageType::Received;
  }
  void ExecuteBatch(Batch<CoreEntity>) override {
    const std::optional<std::string> opponent = OpponentSeatId();
    // The stored id keeps reporting closed for an opponent already reported, however many lines
    // follow.
    if (opponent && Prefs::GetString(kOpponentChatReportKey) != *opponent) core.isChatReportAvailable(true);
  }
};

class RemoveChatReportAvailableWithOnReportChatClickedSystem final : public CoreReactiveSystem {
 public:
  explicit RemoveChatReportAvailableWithOnReportChatClickedSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::OnReportPlayerForChatClicked)) {}

 private:
  void ExecuteBatch(Batch<CoreEntity>) override {
    // Reporting closes on the click, without waiting for the other side's confirmation.
    core.isChatReportAvailable(false);
    if (const std::optional<std::string> opponent = OpponentSeatId())
      Prefs::SetString(kOpponentChatReportKey, *opponent);
  }
};

class RemoveChatReportAvailableWithOnMainMenuSystem final : public CoreReactiveSystem {
 public:
  explicit RemoveChatReportAvailableWithOnMainMenuSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::OnMainMenu)) {}

 private:
  bool Filter(const CoreEntity& menu) const override { return menu.isOnMainMenu(); }
  void Execute(CoreEntity&) override {
    core.isChatReportAvailable(false);
    // Forgetting the id lets the same player be reported again in a later match.
    Prefs::DeleteKey(kOpponentChatReportKey);
  }
};

class SendReportYourselfMessageWithOnReportChatClickedSystem final : public CoreReactiveSystem {
 public:
  explicit SendReportYourselfMessageWithOnReportChatClickedSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::OnReportPlayerForChatClicked)) {}

 private:
  // Overriding the batch sends one message for a pass, even if it gathered several clicks.
  void ExecuteBatch(Batch<CoreEntity>) override { SendOnlineMessage(OpCodes::ReportYourSelfForChat, kReportText); }
};

// The reporter is whoever the server seated across the board, and counts once however often it reports. The count
// goes on from the higher of the device's and the backend's, so that a reinstall does not start it again.
class ReportYourselfForChatWithOnlineMessageReceivedAndSendReportSuccessfulSystem final : public CoreReactiveSystem {
 public:
  explicit ReportYourselfForChatWithOnlineMessageReceivedAndSendReportSuccessfulSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::OnlineMessageReceived)) {}

 private:
  bool Filter(const CoreEntity& message) const override {
    return message.hasOnlineMessageReceived() &&
           message.onlineMessageReceived().OpCode == OpCodes::ReportYourSelfForChat;
  }
  void ExecuteBatch(Batch<CoreEntity>) override {
    const std::optional<std::string> reporter = OpponentSeatId();
    // Nothing is confirmed here either, so the reporting side hears of no success.
    if (!reporter) return Log::Warning("Skipped a chat report: nobody sits across the board");
    std::vector<std::string> reporters = SplitSkippingEmpty(Prefs::GetString(kChatReportersKey), kReportersSeparator);
    if (std::ranges::count(reporters, *reporter) > 0) {
      Log::Info("{} has reported this player's chat before, which counts once", *reporter);
      // A repeated report is still confirmed, although the count stays as it was.
      return Confirm();
    }
    // With 2 on the device and 5 in the statistics the new count is 6; with no statistics loaded
    // it is 3.
    const int count = std::max(Prefs::GetInt(kGotReportedForChatKey), ChatReportStatistic(core).value_or(0)) + 1;
    reporters.push_back(*reporter);
    // Both prefs are written before the backend is asked, so a repeat that comes while the request
    // is under way is already known. The confirmation waits for the backend's result.
    Prefs::SetString(kChatReportersKey, Join(reporters, kReportersSeparator));
    Prefs::SetInt(kGotReportedForChatKey, count);
    BackendService::UpdatePlayerStatistics({.Statistics = {{kChatReportStatistic, count}}},
                                           [](const UpdatePlayerStatisticsResult&) { Confirm(); });
  }

  static void Confirm() { SendOnlineMessage(OpCodes::ChatReportSuccessful, ""); }
};

class CreateChatReportSuccessfulSystem final : public OnlineMessageSystem {
 public:
  explicit CreateChatReportSuccessfulSystem(Contexts& contexts)
      : OnlineMessageSystem(contexts, OpCodes::ChatReportSuccessful) {}

 private:
  void OnMessage(const std::string&) override { core.CreateEntity().isOpponentReportedForChatSuccessfuly(true); }
};

// Puts in force what the backend holds rather than the text just sent. A missing or empty record,
// or one whose expiry has passed, leaves the present force mute untouched.
void ReadMuteBack() {
  BackendService::GetUserData({}, [](const GetUserDataResult& result) {
    const auto mute = result.Data.find(OperatorRecord::kMute);
    if (mute == result.Data.end() || mute->second.Value.empty()) return;
    const QnDateTime now = QnDateTime::Now();
    const Restriction restriction = Restriction::Parse(mute->second.Value, now);
    if (restriction.expiry.BiggerThan(now)) Core().ReplaceForceMute(restriction.expiry, restriction.reason);
  });
}

// A step that has been written is never written again on this device; one whose write failed is tried at the next
// statistics.
class AutoMuteChatWithChatReportSystem final : public CoreReactiveSystem {
 public:
  explicit AutoMuteChatWithChatReportSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::PlayerStatistics)) {}

 private:
  bool Filter(const CoreEntity& backend) const override { return backend.isBackend() && backend.hasPlayerStatistics(); }
  void ExecuteBatch(Batch<CoreEntity>) override {
    const std::optional<int> reports = ChatReportStatistic(core);
    if (!reports) return;
    const std::optional<AutoMuteStep> step = AutoMuteStepOf(*reports);
    // Only the step that the count lands in is looked at: a count that jumps from 6 to 9 writes
    // the step at 9 and passes over the one at 7.
    if (!step || Prefs::HasKey(step->stored_key)) return;
    const QnDateTime expiry = QnDateTime::Now().AddDays(step->days);
    // The record is the expiry, a bar and the reason. ReadMuteBack hands the same text to
    // Restriction::Parse, so the two must agree on this shape.
    const std::string mute = expiry.ToNewString() + "|" + std::string(step->reason);
    BackendService::UpdateUserData(
        {.Data = {{OperatorRecord::kMute, mute}}},
        [key = step->stored_key](const UpdateUserDataResult&) {
          ReadMuteBack();
          // The captured key points to a literal in the table, so it is still valid when the
          // answer arrives after the batch has ended.
          Prefs::SetInt(key, 1);
        },
        [](const PlayFabError& error) { Log::Warning("The chat mute could not be written: {}", error.ErrorMessage); });
  }
};

}  // namespace

std::optional<AutoMuteStep> AutoMuteStepOf(int reports) {
  // For 8 reports the first step beyond is 9, so the one at 7 is returned. For 3 it is the table's
  // first, so there is none. From 12 up nothing lies beyond, and the step before the end is the
  // last.
  const auto beyond =
      std::ranges::find_if(kAutoMuteSteps, [&](const AutoMuteStep& step) { return step.reports > reports; });
  if (beyond == std::begin(kAutoMuteSteps)) return std::nullopt;
  return *std::prev(beyond);
}

ChatReportFeature::ChatReportFeature(Contexts& contexts) : Feature("ChatReportFeature") {
  Add<CreateChatReportAvailableWithChatReceivedSystem>(contexts);
  Add<RemoveChatReportAvailableWithOnReportChatClickedSystem>(contexts);
  Add<RemoveChatReportAvailableWithOnMainMenuSystem>(contexts);
  Add<SendReportYourselfMessageWithOnReportChatClickedSystem>(contexts);
  Add<ReportYourselfForChatWithOnlineMessageReceivedAndSendReportSuccessfulSystem>(contexts);
  Add<CreateChatReportSuccessfulSystem>(contexts);
}

AutoMuteFeature::AutoMuteFeature(Contexts& contexts) : Feature("AutoMuteFeature") {
  Add<AutoMuteChatWithChatReportSystem>(contexts);
}

}  // namespace dicehaven

/*
 * Keeps the golden marks of the player's items and those of the opponent. The player's marks are
 * tokens in a GoldenList: read from the user data or from Prefs, they raise Golden on the matching
 * entities, and SaveGoldenSystem adds newly marked items to the stored list. The opponent's marks
 * are a separate OpponentGoldenData, zero at the start and at an offline table, and filled from a
 * message online.
 */
#include "meta/progression/golden.h"

#include <algorithm>

#include "backend/facade/user_data_system.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/prefs.h"
#include "match/flow/board_data.h"
#include "net/client/in_room_messages.h"
#include "protocol/golden_marks.h"

namespace dicehaven {
namespace {

// In the stored settings and in the user data.
constexpr char kGoldenKey[] = "Golden";

// "x1000-a12-t3": a head that names nothing, then a letter and an id for each item. Unknown tokens are kept.
class GoldenList {
 public:
  explicit GoldenList(std::string_view text) {
    // The head is in tokens_ before this runs, so the one in the text counts as a duplicate:
    // "x1000-a12-a12-t3" becomes "x1000-a12-t3". Empty text leaves the head alone.
    for (const auto& token : Split(text, "-")) Add(std::string(token));
  }
  static GoldenList Stored() { return GoldenList(Prefs::GetString(kGoldenKey)); }

  bool Has(const CoreEntity& item) const { return Has(TokenOf(item)); }
  void Add(const CoreEntity& item) { Add(TokenOf(item)); }
  std::string ToString() const { return Join(tokens_, "-"); }

 private:
  // Empty for what is no item: the rewards of a box wear the mark too.
  static std::string TokenOf(const CoreEntity& item) {
    if (item.hasAvatar()) return fmt::format("a{}", item.avatar().Index);
    if (item.hasEmoji()) return fmt::format("e{}", item.emoji().index);
    if (item.hasTitle()) return fmt::format("t{}", item.title().Index);
    if (item.hasCheckerSet()) return fmt::format("c{}", item.checkerSet().Index);
    // Add refuses an empty token, so Has answers false for it and a list never marks such an
    // entity.
    return {};
  }
  bool Has(const std::string& token) const { return std::ranges::find(tokens_, token) != tokens_.end(); }
  void Add(const std::string& token) {
    if (!token.empty() && !Has(token)) tokens_.push_back(token);
  }

  std::vector<std::string> tokens_{"x1000"};
};

auto AnyItem() {
  return CoreMatcher::AnyOf(CoreMatcher::Avatar, CoreMatcher::Emoji, CoreMatcher::Title, CoreMatcher::CheckerSet);
}

void MarkListedItems(CoreContext& core, const GoldenList& list) {
  // Only raises the flag. An item missing from the list keeps what it has, so the device's list
  // and the account's add up.
  for (CoreEntity& item : core.GetGroup(AnyItem())) {
    if (list.Has(item)) item.isGolden(true);
  }
}

// Zeros at the start let readers find the component before any match; zeros at an offline table
// keep an earlier online opponent's marks from carrying over.
struct CreateOpponentGoldenDataWithOfflineGameSystem final : CoreReactiveSystem {
  explicit CreateOpponentGoldenDataWithOfflineGameSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::CurrentBoard)) {}
  void Initialize() override { core.ReplaceOpponentGoldenData(0, 0, 0); }
  bool Filter(const CoreEntity& table) const override { return table.hasCurrentBoard() && !CurrentTable().IsOnline(); }
  void Execute(CoreEntity&) override { core.ReplaceOpponentGoldenData(0, 0, 0); }
};

struct CreateOpponentGoldenDataWithOnlineMessageReceivedSystem final : OnlineMessageSystem {
  explicit CreateOpponentGoldenDataWithOnlineMessageReceivedSystem(Contexts& contexts)
      : OnlineMessageSystem(contexts, OpCodes::GoldenData) {}
  void OnMessage(const std::string& text) override {
    // Only the marks as a game writes them; any other text is logged and left.
    const GoldenMarks marks = GoldenMarks::Read(text);
    // Any difference between the text and the marks written out again drops the message, and the
    // data stays as it was.
    if (marks.ToText() != text) return Log::Warning("Ignoring the opponent's golden items \"{}\"", text);
    core.ReplaceOpponentGoldenData(marks.avatar, marks.title, marks.checker_set);
  }
};

struct LoadGoldenWithPlayfabUserDataSystem final : UserDataSystem {
  using UserDataSystem::UserDataSystem;
  // Golden raised here reaches SaveGoldenSystem as well, so the account's marks end up in the
  // device's list.
  void OnUserData(const UserData& data) override { MarkListedItems(core, GoldenList(ValueOf(data, kGoldenKey))); }
};

struct LoadGoldenSystem final : CoreReactiveSystem {
  explicit LoadGoldenSystem(Contexts& contexts) : CoreReactiveSystem(contexts, Added(AnyItem())) {}
  // One pass over the group serves the whole batch, with a single read of Prefs.
  void ExecuteBatch(Batch<CoreEntity>) override { MarkListedItems(core, GoldenList::Stored()); }
};

struct SaveGoldenSystem final : CoreReactiveSystem {
  explicit SaveGoldenSystem(Contexts& contexts) : CoreReactiveSystem(contexts, Added(CoreMatcher::Golden)) {}
  bool Filter(const CoreEntity& item) const override { return item.isGolden(); }
  void ExecuteBatch(Batch<CoreEntity> items) override {
    // Starts from the stored list because a batch holds just the items marked lately; a list built
    // from those alone would drop older marks and unknown tokens.
    GoldenList list = GoldenList::Stored();
    for (const CoreEntity& item : items) list.Add(item);
    Prefs::SetString(kGoldenKey, list.ToString());
  }
};

}  // namespace

GoldenFeature::GoldenFeature(Contexts& contexts) : Feature("GoldenFeature") {
  Add<CreateOpponentGoldenDataWithOfflineGameSystem>(contexts);
  Add<CreateOpponentGoldenDataWithOnlineMessageReceivedSystem>(contexts);
  Add<LoadGoldenWithPlayfabUserDataSystem>(contexts);
  Add<LoadGoldenSystem>(contexts);
  Add<SaveGoldenSystem>(contexts);
}

}  // namespace dicehaven

/*
 * Builds the lobby's row of table cards and keeps it in step with stored settings and title data.
 * The service makes a card for each table it reads; systems then lay records from the preferences
 * and from title data over them, both through `ApplyRecord`. The favourite and the barred tables
 * live in core components, and a change to either is written back to the preferences. Entering the
 * main menu starts a delayed scroll to a fitting table, which a drag, a step with the arrows or
 * `BringToCentre` cancels.
 */
#include "match/flow/table_list.h"

#include "app/game_controller.h"
#include "app/title_data_system.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/prefs.h"
#include "kit/audio/audio_service.h"

namespace dicehaven {
namespace {

constexpr const char* kHideTurboHelpKey = "DoNotShowWhatIsTurbo";
constexpr const char* kNotAllowedBoardsKey = "NotAllowedBoards";
constexpr const char* kTimesOpenedKey = "TimesUserOpenedApp";
constexpr float kSecondsBeforeSuggestion = 5;

BoardDataConfigService& Lobby() { return *BoardDataConfigService::instance; }

// A text that does not parse is logged and skipped; a record whose id has no card is dropped
// without a word. Neither stops the records that follow.
void ApplyRecord(std::string_view text) {
  const auto record = TableRecord::Parse(text);
  if (!record) return Log::Warning("Skipping the table record \"{}\"", text);
  if (BoardData* table = Lobby().Find(record->Id)) table->SetMyInternalInfo(*record);
}

struct LoadBoardDataSystem final : InitializeSystem {
  using ContextSystem::ContextSystem;
  void Initialize() override {
    for (const BoardData* table : Lobby().BoardDatasList) {
      table->SetMyVisualInfo();
      // A table that has no stored record is left with what its card already shows.
      if (Prefs::HasKey(table->StoredKey())) ApplyRecord(Prefs::GetString(table->StoredKey()));
    }
  }
};

struct SetTheTimesUserHasEnteredTheAppSystem final : InitializeSystem {
  using ContextSystem::ContextSystem;
  void Initialize() override { Prefs::SetInt(kTimesOpenedKey, Prefs::GetInt(kTimesOpenedKey) + 1); }
};

struct LoadBoardDataWithPlayfabTitleDataSystem final : TitleDataSystem {
  using TitleDataSystem::TitleDataSystem;
  void OnTitleData(const TitleData& data) override {
    // The records are joined by "-", and empty pieces are skipped, so "A--B" gives two. A record
    // can therefore hold no "-" of its own, not even as a minus sign, or it would be cut in two.
    std::ranges::for_each(SplitSkippingEmpty(ValueOf(data, "BoardsData"), "-"), ApplyRecord);
  }
};

struct CreateCurrentBoardDataInitializeSystem final : InitializeSystem {
  using ContextSystem::ContextSystem;
  // Needs at least one table, since `front()` of an empty list is undefined.
  void Initialize() override { core.ReplaceCurrentBoard(*Lobby().BoardDatasList.front()); }
};

struct LoadNotAllowedBoardsSystem final : InitializeSystem {
  using ContextSystem::ContextSystem;
  void Initialize() override { core.ReplaceNotAllowedBoards(Prefs::GetString(kNotAllowedBoardsKey)); }
};

struct SaveNotAllowedBoardsSystem final : CoreReactiveSystem {
  explicit SaveNotAllowedBoardsSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::NotAllowedBoards)) {}
  // Ids from title data pass through the same component as the loaded ones, so they are stored
  // here and serve the next start too.
  void Execute(CoreEntity& barred) override { Prefs::SetString(kNotAllowedBoardsKey, barred.notAllowedBoards().Ids); }
};

struct CreateNotAllowedModesWithTitleDataSystem final : TitleDataSystem {
  using TitleDataSystem::TitleDataSystem;
  void OnTitleData(const TitleData& data) override {
    // An empty value keeps the present list: title data can replace it but not clear it this way.
    if (const std::string ids = ValueOf(data, kNotAllowedBoardsKey); !ids.empty()) core.ReplaceNotAllowedBoards(ids);
  }
};

struct SetTheScrollRectToProperBoardOnEnterMenuSystem final : CoreReactiveSystem {
  explicit SetTheScrollRectToProperBoardOnEnterMenuSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::OnMainMenu)) {}
  bool Filter(const CoreEntity& menu) const override {
    // The flag is checked again because the menu may have been left before the batch runs.
    return menu.isOnMainMenu() && !GameController::instance->DoNotAutoMoveTableScroller;
  }
  void Execute(CoreEntity&) override { Lobby().ScrollToProperBoardSoon(); }
};

struct LoadFavoriteBoardSystem final : InitializeSystem {
  using ContextSystem::ContextSystem;
  void Initialize() override {
    // Until the half second is over there is no favourite, and `ProperBoard` would fall back on
    // the festival's or a suggested table. When nothing is stored, the lookup uses -1, which sets
    // no favourite unless a table has that id.
    GameController::instance->DoActionWithDelay(0.5f, [this] {
      if (BoardData* favorite = Lobby().Find(Prefs::GetInt(kFavoriteTableKey, -1))) core.ReplaceFavoriteBoard(favorite);
    });
  }
};

struct SaveFavoriteBoardSystem final : CoreReactiveSystem {
  explicit SaveFavoriteBoardSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::FavoriteBoard)) {}
  // A favourite that is gone by the time the batch runs has no id to read, and the stored one
  // stays as it was.
  bool Filter(const CoreEntity& favorite) const override { return favorite.hasFavoriteBoard(); }
  void Execute(CoreEntity& favorite) override { Prefs::SetInt(kFavoriteTableKey, favorite.favoriteBoard().value->Id); }
};

}  // namespace

GameModeFeature::GameModeFeature(Contexts& contexts) : Feature("GameModeFeature") {
  Add<LoadBoardDataSystem>(contexts);
  Add<SetTheTimesUserHasEnteredTheAppSystem>(contexts);
  Add<LoadBoardDataWithPlayfabTitleDataSystem>(contexts);
  Add<CreateCurrentBoardDataInitializeSystem>(contexts);
  Add<LoadNotAllowedBoardsSystem>(contexts);
  Add<SaveNotAllowedBoardsSystem>(contexts);
  Add<CreateNotAllowedModesWithTitleDataSystem>(contexts);
  Add<SetTheScrollRectToProperBoardOnEnterMenuSystem>(contexts);
  Add<LoadFavoriteBoardSystem>(contexts);
  Add<SaveFavoriteBoardSystem>(contexts);
}

// The component may be there with the mode `None`, which counts as no festival.
bool IsFestivalRunning() { return Core().hasCurrentFestival() && Core().currentFestival().Mode != FestivalMode::None; }

void BoardDataConfigService::Create() {
  Expose("OnDoNotShowWhatIsTurboClicked", &BoardDataConfigService::OnDoNotShowWhatIsTurboClicked);
  Expose("OnStartGameFromTurboSectionClicked", &BoardDataConfigService::OnStartGameFromTurboSectionClicked);
  Expose("OnMoveBoardDataGrid", &BoardDataConfigService::OnMoveBoardDataGrid);
  // The order in which the cards are added fixes their panel numbers: the card at index 2 is panel
  // 2. `PanelOf`, the highlight and the arrows all rely on this.
  for (const TableValues& values : ReadTables()) {
    BoardDatasList.push_back(card_.Instantiate(list_.Container()).GetView<BoardData>());
    BoardDatasList.back()->Become(values);
  }
}

void BoardDataConfigService::Start() {
  list_.OnPanelSelected([this](int panel) {
    HighlightMiddleBoard(BoardDatasList[panel], 0);
    ShowArrowsAt(panel);
  });
  list_.OnDragStarted([this] { OnDragStarted(); });
  list_.OnDragEnded([this] { shared_shine_.FadeTo(1, 0.5f); });
  for (const BoardData* table : BoardDatasList) {
    if (table->StartsCentred) list_.GoToPanel(PanelOf(*table));
  }
  // Sets the arrows even when no card is marked to start centred.
  ShowArrowsAt(list_.CentredPanel());
}

// Throws instead of returning null, so callers can use the card without a check.
BoardData& CurrentTableCard() {
  if (BoardData* card = BoardDataConfigService::instance->Find(CurrentTable().Id)) return *card;
  throw SceneError(fmt::format("the lobby has no card of the chosen table {}", CurrentTable().Id));
}

BoardData* BoardDataConfigService::Find(int id) const {
  const auto found = std::ranges::find(BoardDatasList, id, &BoardData::Id);
  return found == BoardDatasList.end() ? nullptr : *found;
}

BoardData* BoardDataConfigService::FestivalTable() const {
  const auto festive = std::ranges::find(BoardDatasList, true, &BoardData::IsFestivalTable);
  return festive == BoardDatasList.end() ? nullptr : *festive;
}

// The table must have a card. For an unknown id the result is the size of the list, one past the
// last panel: 5 in a row of five.
int BoardDataConfigService::PanelOf(const TableValues& table) const {
  return static_cast<int>(std::ranges::find(BoardDatasList, table.Id, &BoardData::Id) - BoardDatasList.begin());
}

bool BoardDataConfigService::BringToCentre(const BoardData& table) {
  // Stopped even if the card is centred already, or the pending scroll would later carry the row
  // away from it.
  StopSuggestion();
  if (list_.CentredPanel() == PanelOf(table)) return false;
  list_.GoToPanel(PanelOf(table));
  return true;
}

void BoardDataConfigService::OnDragStarted() {
  // A scroll that is still to come would pull the row out of the player's hand.
  coming_scroll_.Stop();
  shared_shine_.FadeTo(0, 0.5f);
  // Null matches no card, so all of them lose their shine while the row moves.
  HighlightMiddleBoard(nullptr, 0.5f);
  AudioService::instance->PlaySound(Clips::MenuScrollBoard, 0.5f);
}

// The comparison serves as the target opacity: the middle card fades to 1 in 0.3 seconds, the
// others to 0 in the time given. A time of 0 puts them out at once.
void BoardDataConfigService::HighlightMiddleBoard(const BoardData* middle, float fade_out_seconds) const {
  for (const BoardData* table : BoardDatasList)
    table->ShineImage.FadeTo(table == middle, table == middle ? 0.3f : fade_out_seconds);
}

void BoardDataConfigService::ScrollToProperBoardSoon() {
  coming_scroll_.Stop();
  // The table is chosen when the wait ends, not when it begins, so a favourite picked in the
  // meantime still counts. Calling this again starts the wait anew.
  coming_scroll_ = After(kSecondsBeforeSuggestion, [this] {
    if (const TableValues* table = ProperBoard()) list_.GoToPanel(PanelOf(*table));
  });
}

// A favourite outranks a running festival. If the festival has no table in the lobby the result is
// null and the row stays put; there is no fallback to a suggestion.
const TableValues* BoardDataConfigService::ProperBoard() const {
  if (Core().hasFavoriteBoard()) return Core().favoriteBoard().value;
  if (!IsFestivalRunning()) return SuggestTable({BoardDatasList.begin(), BoardDatasList.end()}, OwnPurse());
  return FestivalTable();
}

void BoardDataConfigService::OnTurboTableClicked(int table_id) {
  // Remembered because the help panel's start button passes no id;
  // `OnStartGameFromTurboSectionClicked` picks it up. The id must belong to a card, as the result
  // of `Find` is used unchecked.
  selected_turbo_table_ = table_id;
  Prefs::HasKey(kHideTurboHelpKey) ? Find(table_id)->ChoseMe() : what_is_turbo_.Show();
}

void BoardDataConfigService::OnDoNotShowWhatIsTurboClicked(bool is_on) {
  // Only the presence of the key is tested, not its value, so unticking has to delete it; storing
  // 0 would still hide the help.
  is_on ? Prefs::SetInt(kHideTurboHelpKey, 1) : Prefs::DeleteKey(kHideTurboHelpKey);
}

void BoardDataConfigService::OnStartGameFromTurboSectionClicked() {
  what_is_turbo_.Hide();
  Find(selected_turbo_table_)->ChoseMe();
}

// The row's cards are its pages, and the card in the middle is the one shown.
void BoardDataConfigService::OnMoveBoardDataGrid(bool is_left) {
  const int page = list_.CentredPanel();
  const int next = page + (is_left ? -1 : 1);
  // At either end the row stays still and makes no sound. With four cards, going on from page 3
  // gives 4 and going back from page 0 gives -1, and both are turned away.
  if (next < 0 || next >= std::ssize(BoardDatasList)) return ShowArrowsAt(page);
  StopSuggestion();
  list_.GoToPanel(next);
  AudioService::instance->PlaySoundSkipped(Clips::Door, 0.4f, 0.4f);
  ShowArrowsAt(next);
}

// With four cards, page 0 disables `RightButton`, page 3 disables `LeftButton`, and pages 1 and 2
// leave both enabled.
void BoardDataConfigService::ShowArrowsAt(int page) const {
  const int last = static_cast<int>(BoardDatasList.size()) - 1;
  const bool is_first = page == 0, is_last = !is_first && page == last;
  LeftButton.SetInteractable(!is_last);
  RightButton.SetInteractable(!is_first);
}

REGISTER_VIEW(BoardDataConfigService);

}  // namespace dicehaven

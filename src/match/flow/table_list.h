#pragma once

#include "match/flow/board_data.h"

namespace dicehaven {

inline constexpr const char* kFavoriteTableKey = "FavBoard";

bool IsFestivalRunning();

// The lobby's row of table cards.
class BoardDataConfigService final : public Service<BoardDataConfigService> {
 public:
  // Null when no table has the id.
  BoardData* Find(int id) const;
  // The table that plays during a festival; null when the lobby has none.
  BoardData* FestivalTable() const;
  // False when the table's card is in the middle already.
  bool BringToCentre(const BoardData& table);
  // A player who is choosing needs no suggestion.
  void StopSuggestion() { coming_scroll_.Stop(); }
  // Soon scrolls to the favourite table, the festival's, or the best one the player can afford.
  void ScrollToProperBoardSoon();
  // Explains turbo tables before it chooses one, until the player has had enough of that.
  void OnTurboTableClicked(int table_id);
  // Steps the row a card back towards its first (`is_left`) or on towards its last, and lets its arrows say which way
  // it can go.
  void OnMoveBoardDataGrid(bool is_left);

  // In the order of the cards.
  std::vector<BoardData*> BoardDatasList;

 private:
  void Create() override;
  void Start() override;

  void OnDragStarted();
  void OnDoNotShowWhatIsTurboClicked(bool is_on);
  void OnStartGameFromTurboSectionClicked();
  void HighlightMiddleBoard(const BoardData* middle, float fade_out_seconds) const;
  int PanelOf(const TableValues& table) const;
  // As they stand where the row runs from the right, from its first card leftwards: `LeftButton` goes on and
  // `RightButton` goes back. Where a line reads from the left they change sides, and keep their parts.
  void ShowArrowsAt(int page) const;
  const TableValues* ProperBoard() const;

  const SnapList list_ = Field("list");
  const Prefab card_ = Field("card");
  const Node shared_shine_ = Field("sharedShine");
  const Panel what_is_turbo_ = Field("whatIsTurbo");
  const Button LeftButton = Field("leftButton");
  const Button RightButton = Field("rightButton");

  int selected_turbo_table_ = 0;
  RoutineHandle coming_scroll_;
};

// Loads the tables' values and the favourite, follows title data, and scrolls the list when the menu is entered.
struct GameModeFeature final : Feature {
  explicit GameModeFeature(Contexts& contexts);
};

}  // namespace dicehaven

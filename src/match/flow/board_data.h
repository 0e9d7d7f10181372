#pragma once

#include <optional>

#include "ecs/ecs.h"
#include "engine/view.h"
#include "values/table_values.h"

namespace dicehaven {

// One table of the lobby, and its card.
class BoardData final : public View,
                        public TableValues,
                        public IAnyCurrentBoardSkinListener,
                        public IAnyFavoriteBoardListener {
 public:
  // Called once, by the list that makes the card.
  void Become(const TableValues& values);

  // The player picks this table, wherever its card stands.
  void ChoseMe();
  // Rewrites the matchmaking variant with a token of one's own, or with this table's when it is empty.
  void SetGameVariant(std::string_view token = {}) const;
  // Takes over and stores what the backend says.
  void SetMyInternalInfo(const TableRecord& record);
  void SetMyVisualInfo() const;
  std::string StoredKey() const { return std::to_string(Id) + "_BoardData"; }
  // Tells the player when it is not. A free table is open even to one in debt.
  bool CheckAffordable() const;
  // Tells the player what keeps them from the table, the coins or the Plus membership, if anything does.
  bool Refuses() const;

  // The pictures a festival dresses its table in.
  struct FestivalLook {
    Sprite board, left, right, door, menu;
  };
  // Wears a festival's pictures now; `as_first_skin` also puts them in the place of the table's first skin, so that
  // they come back when the player picks that skin again.
  void WearFestival(const FestivalLook& look, bool as_first_skin);

  // In the chosen skin. The halves are cut from the whole picture.
  Sprite MyBoardSprite, MyLeftSprite, MyRightSprite, MyDoorSprite, MenuSprite;
  const Node ShineImage = Field("shine");

 private:
  void Create() override;
  void OnAnyCurrentBoardSkin(CoreEntity& skin) override;
  void OnAnyFavoriteBoard(CoreEntity&, BoardData* favorite) override;

  void OnTapped();
  void OnPlayTapped();
  void ChooseAfterRefusals();
  void ChooseOnline();
  void RefuseForTickets();
  void StartMatch();
  void FavoriteMe();
  void Wear(const std::string& look);
  void Wear(const FestivalLook& look);

  const Text name_text_ = Field("nameText");
  const Text entry_text_ = Field("entryText");
  const Text prize_text_ = Field("prizeText");
  const Text bet_text_ = Field("betText");
  const Text ticket_text_ = Field("ticketText");
  const Node tickets_ = Field("tickets");
  const Image board_ = Field("board");
  const Button skin_button_ = Field("skinButton");
  Tween refusal_;
  std::optional<FestivalLook> festival_look_;
};

// The table that the player chose last; the first of the lobby until then.
inline const TableValues& CurrentTable() { return Core().currentBoard().value; }
// Its card in the lobby.
BoardData& CurrentTableCard();

Purse OwnPurse();

}  // namespace dicehaven

/*
 * Fills one lobby card from its table's values and carries a tap on it through to a match. Become
 * comes first, since the other methods read the values it copies in. A choice passes Refuses, then
 * ChooseAfterRefusals, which goes offline at once or through the online conditions, and StartMatch
 * makes the table current and asks for the connection. Figures from the backend arrive separately
 * through SetMyInternalInfo, and the pictures change through the two Wear overloads.
 */
#include "match/flow/board_data.h"

#include "app/game_controller.h"
#include "app/player_looks.h"
#include "base/number_text.h"
#include "engine/navigation.h"
#include "engine/prefs.h"
#include "kit/language/language_service.h"
#include "kit/windows/global_pop_up.h"
#include "match/flow/flow_texts.h"
#include "match/flow/table_list.h"
#include "net/client/room_client.h"

namespace dicehaven {
namespace {

// A look "oak" gives "board/oak" for the whole picture and "board/oak_door" with the part "_door".
Sprite BoardSprite(const std::string& look, const char* part = "") { return {"board/" + look + part}; }
void SayUnderConstruction() { ShowPopUp(flow_texts::kUnderConstruction, 3, Rgba::Red()); }

// What the card calls the table's kind.
std::string KindOf(const TableValues& table) {
  // The first match wins: a turbo table that is also a festival table is called "Turbo".
  if (!table.IsOnline()) return "Offline";
  if (table.TurboMode) return "Turbo";
  return std::string(table.IsFestivalTable ? "Festival" : EnumName(table.MySubGameMode));
}

}  // namespace

Purse OwnPurse() {
  // A balance that is absent counts as 0, so a table with a fee refuses until the coins are there.
  return {.coins = Core().hasCredit() ? Core().credit().Value : 0,
          .tickets = Core().hasTicket() ? Core().ticket().Value : 0,
          .is_plus = Core().hasPlusMembershipExpirationTime()};
}

void BoardData::Create() {
  Expose("OnTableTapped", &BoardData::OnTapped);
  Expose("OnPlayTapped", &BoardData::OnPlayTapped);
  Expose("FavoriteMe", &BoardData::FavoriteMe);
  Core().Listen(*this);
}

void BoardData::Become(const TableValues& values) {
  static_cast<TableValues&>(*this) = values;
  node().Set("tableId", Id);
  node().Set("kind", KindOf(values));
  tickets_.SetActive(RequiredTicket > 0);
  // Looks must hold at least one entry, because front() of an empty list is undefined.
  Wear(Looks.front());

  // The pictures are listed in the order of Looks, the order in which OnAnyCurrentBoardSkin reads
  // a skin's number.
  SkinnedTable skins{.id = Id, .button = skin_button_};
  for (const std::string& look : Looks) {
    skins.lids.push_back(BoardSprite(look, "_door"));
    skins.boards.push_back(BoardSprite(look, "_menu"));
  }
  PlayerLooks::Get().AddSkinnedTable(std::move(skins));
}

// What keeps the player from a table is said wherever its card stands, and the row stays. Otherwise a card beside the
// middle is only brought there, but the friends' table is chosen at once, and the one in the middle goes on as its Play
// does.
void BoardData::OnTapped() {
  BoardDataConfigService& lobby = *BoardDataConfigService::instance;
  // Turbo tables skip Refuses here and in OnPlayTapped; the lobby gets their Id instead.
  if (TurboMode) {
    if (!lobby.BringToCentre(*this)) lobby.OnTurboTableClicked(Id);
    return;
  }
  lobby.StopSuggestion();
  if (Refuses()) return;
  // For the friends' table the first test fails, so BringToCentre is not even called.
  if (MySubGameMode != SubGameMode::Friends && lobby.BringToCentre(*this)) return;
  ChooseAfterRefusals();
}

void BoardData::OnPlayTapped() {
  BoardDataConfigService& lobby = *BoardDataConfigService::instance;
  lobby.StopSuggestion();
  if (!TurboMode && Refuses()) return;
  // Unlike in OnTapped, the result is ignored: Play goes on even when the card had to be moved.
  lobby.BringToCentre(*this);
  TurboMode ? lobby.OnTurboTableClicked(Id) : ChooseAfterRefusals();
}

// Exactly the fee is enough: 500 coins open a table of 500. Each failed call announces the
// shortage anew, so a tap should pass here once.
bool BoardData::CheckAffordable() const {
  const bool affordable = EntryFee == 0 || OwnPurse().coins >= EntryFee;
  if (!affordable) Core().CreateEntity().isNotEnoughCredit(true);
  return affordable;
}

bool BoardData::Refuses() const {
  if (!CheckAffordable()) return true;
  if (PlusOnly && !Core().isPlusAccount()) {
    ShowPopUp(flow_texts::kPlusOnly, 4);
    return true;
  }
  return false;
}

void BoardData::ChoseMe() {
  if (!Refuses()) ChooseAfterRefusals();
}

// Callers have run Refuses already; asking again here would tell the player twice.
void BoardData::ChooseAfterRefusals() {
  if (UnderConstruction) return SayUnderConstruction();
  if (IsOnline()) return ChooseOnline();
  DizozezaMirror::SetOfflineMode(true);
  StartMatch();
}

void BoardData::ChooseOnline() {
  // The variant comes with the backend's first answer; without it nobody can be met.
  if (DizozezaMirror::AppSettings().AppVersion.empty()) return Core().isNoInternet(true);
  // The variant and the mode are set before any branch can start the match, and the mode undoes an
  // earlier offline choice.
  SetGameVariant();
  DizozezaMirror::SetOfflineMode(false);

  // The first condition that fits decides. A ranked festival table, for instance, is asked for
  // tickets and not whether the festival is running.
  if (!Playable && !(TurboMode && GameController::instance->TemporarilyActivateTurbo)) {
    SayUnderConstruction();
  } else if (IsRanked()) {
    OwnPurse().tickets >= RequiredTicket ? StartMatch() : RefuseForTickets();
  } else if (IsFestivalTable) {
    IsFestivalRunning() ? StartMatch() : ShowPopUp(flow_texts::kNoFestival, 3, Rgba::Red());
  } else if (MySubGameMode == SubGameMode::Spectate) {
    // Watching makes the table current without StartMatch, so no connection to play is requested
    // here.
    Core().ReplaceCurrentBoard(*this);
    Navigation::Send("Open_Spectate");
  } else {
    // This flag outlives a choice, so an ordinary table clears it before starting.
    Core().isMiniFestivalEventGame(false);
    StartMatch();
  }
}

void BoardData::RefuseForTickets() {
  // During the shake the text is already red. A second run would take red for the usual colour and
  // leave it so.
  if (refusal_.IsRunning()) return;
  const auto usual = ticket_text_.Get("color").As<Rgba>();
  ticket_text_.SetColor(Rgba::Red());
  refusal_ = tickets_.Shake(15, 1).OnComplete([this, usual] {
    ticket_text_.SetColor(usual);
    Core().CreateEntity().isNotEnoughTicket(true);
  });
}

void BoardData::StartMatch() {
  // The table goes in before the request, so that whatever reacts to the request finds the right
  // CurrentTable.
  Core().ReplaceCurrentBoard(*this);
  Game().CreateEntity().isOnAuthenticateToMasterClicked(true);
}

void BoardData::SetGameVariant(std::string_view token) const {
  // A custom table has no token of its own, so without one from the caller the variant stays as it
  // is.
  if (token.empty() && MySubGameMode == SubGameMode::Custom) return;
  if (token.empty()) token = MySubGameMode == SubGameMode::Friends ? "F" : "N";
  std::string& variant = DizozezaMirror::AppSettings().AppVersion;
  variant = WithVariantToken(variant, token);
}

void BoardData::SetMyInternalInfo(const TableRecord& record) {
  // The new record goes in first, because the current table, the card and the stored text are all
  // made from it. Table 7 is stored under "7_BoardData".
  static_cast<TableRecord&>(*this) = record;
  // The chosen table follows, as its card does, without telling anybody.
  if (Core().hasCurrentBoard() && CurrentTable().Id == Id) Core().currentBoard().value = *this;
  SetMyVisualInfo();
  Prefs::SetString(StoredKey(), ToString());
}

void BoardData::SetMyVisualInfo() const {
  LanguageService::SetText(name_text_, ComingSoon ? flow_texts::kComingSoon : Name);
  node().Set("hasCube", MaxDoubleBetStack > 0);
  if (ComingSoon) {
    for (const Text& figure : {entry_text_, prize_text_, bet_text_, ticket_text_})
      LanguageService::SetAllLanguagesString(figure, "-");
    return;
  }
  LanguageService::SetAllLanguagesString(entry_text_, Grouped(EntryFee));
  LanguageService::SetAllLanguagesString(prize_text_, Grouped(Prize));
  // Each level doubles the stake. With a limit of 3 the last double is offered at level 2 and
  // leads to level 3, so the card shows 1 << 3, which is 8.
  LanguageService::SetText(bet_text_, flow_texts::kCubeLimit.With(1 << MaxDoubleBetStack));
  LanguageService::SetAllLanguagesString(ticket_text_, std::to_string(RequiredTicket));
}

void BoardData::FavoriteMe() {
  // A second tap takes the favourite back. This card clears its own mark then, as it listens for a
  // favourite being set and not for its removal; when one is set, OnAnyFavoriteBoard unmarks the
  // former card.
  if (Core().hasFavoriteBoard() && Core().favoriteBoard().value == this) {
    Prefs::DeleteKey(kFavoriteTableKey);
    Core().RemoveFavoriteBoard();
    return node().Set("isFavorite", false);
  }
  Core().ReplaceFavoriteBoard(this);
  ShowPopUp(flow_texts::kFavoriteSet, 4);
}

void BoardData::OnAnyFavoriteBoard(CoreEntity&, BoardData* favorite) { node().Set("isFavorite", favorite == this); }

void BoardData::OnAnyCurrentBoardSkin(CoreEntity& skin) {
  const auto [table_id, skin_id] = skin.boardSkin();
  // Skins of other tables and numbers outside Looks are ignored; with three looks, 0 to 2 are
  // valid.
  if (table_id != Id || skin_id < 0 || skin_id >= std::ssize(Looks)) return;
  // The festival stands in for skin 0 alone; the others keep their own look.
  if (skin_id == 0 && festival_look_) return Wear(*festival_look_);
  Wear(Looks[skin_id]);
}

void BoardData::WearFestival(const FestivalLook& look, bool as_first_skin) {
  // Without this the festival's pictures last just until the next skin is picked.
  if (as_first_skin) festival_look_ = look;
  Wear(look);
}

void BoardData::Wear(const FestivalLook& look) {
  MyBoardSprite = look.board;
  MyLeftSprite = look.left;
  MyRightSprite = look.right;
  MyDoorSprite = look.door;
  MenuSprite = look.menu;
  // The card itself shows the menu picture; the other sprites are kept for those who read the
  // public members.
  board_.SetSprite(MenuSprite);
}

void BoardData::Wear(const std::string& look) {
  MyBoardSprite = MyLeftSprite = MyRightSprite = BoardSprite(look);
  MyDoorSprite = BoardSprite(look, "_door");
  MenuSprite = BoardSprite(look, "_menu");
  board_.SetSprite(MenuSprite);
}

REGISTER_VIEW(BoardData);

}  // namespace dicehaven

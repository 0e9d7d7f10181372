/*
 * Runs the panel of the search from its start to the opening of the board. Two services listen to
 * the game state: one shows the players' faces, the stage and the search music, the other dresses
 * the table in the chosen board's pictures. A matchmaking state starts both. Once a rival is
 * found, the menu's exit clip hands over to the table's opening animation, whose end sends
 * "Start_Game". A return to the menu at any point closes the panels and drops a start still under
 * way.
 */
#include "online/matchmaking/matchmaking_views.h"

#include "base/text.h"
#include "engine/navigation.h"
#include "kit/audio/audio_service.h"
#include "kit/language/language_service.h"
#include "match/flow/board_data.h"
#include "meta/collection/item_services.h"
#include "meta/progression/rank_service.h"
#include "net/client/player_card.h"
#include "net/client/room_client.h"
#include "protocol/golden_marks.h"
#include "shell/flow/menu_class.h"

namespace dicehaven {
namespace {

constexpr float kMusicFadeSeconds = 0.3f;
// The opening is drawn for a first start; a rematch gives it less time.
constexpr float kFirstStartSeconds = 3;

bool IsMatchmaking(GameState state) {
  return state == GameState::RandomMatchMaking || state == GameState::FriendsMatchMaking;
}

// The menu's two tracks are only turned down, not stopped, so fading the volume up again is enough
// to bring them back.
void FadeMenuMusic(float volume) {
  AudioService::instance->musicAS1.FadeTo(volume, kMusicFadeSeconds);
  AudioService::instance->musicAS2.FadeTo(volume, kMusicFadeSeconds);
}

// The track is stopped when the fade completes, not at once, or the fade would not be heard.
void EndSearchMusic(float seconds) {
  AudioService::instance->musicAS3.FadeTo(0, seconds).OnComplete([] { AudioService::instance->musicAS3.Stop(); });
}

// Null while the other side shows no card.
const PropertyTable* RivalCard() {
  // Without a seat on the own card, seat 1 is assumed, so the rival is then looked for at player
  // 2. With seat 2 it is player 1.
  const int own_seat = DizozezaMirror::LocalPlayer().CustomProperties().GetInt(PlayerKeys::kSeat).value_or(1);
  const GameEntityRef rival = own_seat == 1 ? Game().player2Entity() : Game().player1Entity();
  return rival && rival->hasCustomProperties() ? rival->customProperties().hash.get() : nullptr;
}

}  // namespace

// One face of the panel, used for the own side and for the rival's. Each Show writes every part
// anew, so nothing of the card shown before remains.
class MatchmakingFaceView final : public View {
 public:
  // A rival's card may say anything.
  void Show(const PropertyTable& card) {
    // A number the card lacks reads as 0, and FindOrDefault has an answer for ids it does not
    // know, so even an empty card can be drawn.
    const auto number = [&card](const char* key) { return card.GetInt(key).value_or(0); };
    portrait_.SetSprite(AvatarService::instance->FindOrDefault(number(PlayerKeys::kAvatar)).MyImage);
    league_.Set("rank", RankService::instance->FrameOf(card));
    golden_ring_.SetActive(GoldenMarks::Read(card.Get(PlayerKeys::kGoldenData)).avatar);
    LanguageService::SetAllLanguagesString(level_, std::to_string(number(PlayerKeys::kLevel)));
    LanguageService::SetPlayersText(name_, card.Get(PlayerKeys::kName));
    LanguageService::SetText(title_, TitleService::instance->FindOrDefault(number(PlayerKeys::kTitle)).MyText);
  }

 private:
  Image portrait_ = Field("portrait");
  Node golden_ring_ = Field("goldenRing");
  Node league_ = Field("league");
  Node level_ = Field("level");
  Text name_ = Field("playerName");
  Text title_ = Field("playerTitle");
};
REGISTER_VIEW(MatchmakingFaceView);

void MultiPlayerView::Create() {
  Game().Listen(*this);
  Expose("OnExitMatchMakingClicked", &MultiPlayerView::OnExitMatchMakingClicked);
}

// Only the animations end here. The search music is ended by OnOpponentFound or by the exit
// button.
void MultiPlayerView::OnAnyGameState(GameEntity&, GameState state) {
  if (IsMatchmaking(state)) {
    StartSearch();
  } else {
    StopAnimations();
  }
}

void MultiPlayerView::StartSearch() {
  // With the connection up already, the search has begun by now.
  ShowStage(DizozezaMirror::IsConnected() ? Stage::Searching : Stage::Authenticating);
  ShowTableName(CurrentTable().Name);
  own_face_->Show(LocalPlayerCard());
  // An empty card wipes the rival of the search before.
  rival_face_->Show({});
  // OnOpponentFound hid the button in the last search.
  SetExitButtonOnOrOff(true);
  vs_animator_.Play("VS_Idl");
  changing_avatars_animator_.Play("MatchmakingSearch_AVATARS_Blur");
  vs_particles_.Play();

  // Keep this part last: with music off the method ends here, and anything below would be skipped.
  if (!Core().isSettingMusic()) return;
  AudioService& audio = *AudioService::instance;
  FadeMenuMusic(0);
  audio.musicAS3.FadeTo(audio.defaultMusic1Volume, kMusicFadeSeconds);
  audio.musicAS3.Play();
}

void MultiPlayerView::StopAnimations() {
  vs_animator_.Stop();
  changing_avatars_animator_.Stop();
  vs_particles_.Stop();
}

// "Bazaar (ranked)" is shown on two lines.
void MultiPlayerView::ShowTableName(const LocalizedText& name) {
  LocalizedText title;
  LocalizedText remark;
  for (const GameLanguage language : kGameLanguages) {
    // For "Bazaar (ranked)" the second part is "ranked)", as the split takes the bracket away, and
    // it is put back below. A name without a bracket leaves the remark empty, which clears the
    // second line.
    const std::vector<std::string> parts = Split(name.In(language), "(");
    title.In(language) = parts[0];
    if (parts.size() > 1) remark.In(language) = "(" + parts[1];
  }
  LanguageService::SetText(header_, title);
  LanguageService::SetText(subheader_, remark);
}

void MultiPlayerView::OnOpponentFound() {
  // With no card to show yet, the face keeps what StartSearch gave it.
  if (const PropertyTable* card = RivalCard()) rival_face_->Show(*card);
  ShowStage(Stage::Found);
  SetExitButtonOnOrOff(false);
  vs_animator_.Play("VS_Start Game");
  changing_avatars_animator_.Play("MatchmakingSearch_Found");
  AudioService::instance->PlaySound(Clips::MatchMakingFound);
  AudioService::instance->PlayeSoundAfterDelay(Clips::Gammon, 0.7f);
  EndSearchMusic(3);
}

void MultiPlayerView::OnExitMatchMakingClicked() {
  // Both views hear this state and end their animations and panels themselves, so nothing here
  // does it.
  Game().ReplaceGameState(GameState::OnMenu);
  Game().CreateEntity().isResetGame(true);
  // The button also works before any room is joined.
  if (DizozezaMirror::InRoom()) DizozezaMirror::LeaveRoom();

  AudioService::instance->PlaySound(Clips::MatchMakingInterrupted);
  if (Core().isSettingMusic()) FadeMenuMusic(AudioService::instance->defaultMusic1Volume);
  EndSearchMusic(kMusicFadeSeconds);
}

REGISTER_VIEW(MultiPlayerView);

void MatchMakingAnimatorMono_Rw::Create() {
  Game().Listen(*this);
  Expose("OnAnimationFinished", [this] {
    // If the match has begun before the animation ends, the state is no longer a matchmaking one
    // and the mark stays false.
    board_before_match_ = IsMatchmaking(Game().gameState().State);
    Navigation::Send("Start_Game");
  });
}

void MatchMakingAnimatorMono_Rw::OnAnyGameState(GameEntity&, GameState state) {
  // Every change of state uses up the mark, so it is seen as true only by the first state after
  // the board opened. When that is the match itself, a later return to the menu finds it false.
  const bool board_without_match = std::exchange(board_before_match_, false);
  if (state == GameState::OnMenu) {
    // A start that was under way must not open the match over the menu.
    MenuClass::instance->OnExitAnimationAction = nullptr;
    // Clearing the action covers an exit clip that still runs; this covers an opening that already
    // plays.
    animator_.Stop();
    Navigation::Send("CloseMatchmakingPanels");
    // The board had opened, but the room never began its match, and the search has ended, as the time-out of a
    // friend's room ends it, whose words say so. The board goes with it, and so does any cover over it, since no room
    // is left to answer what it waits for.
    if (board_without_match) {
      Core().isGlobalLoading(false);
      Navigation::Send("Open_MainMenu");
    }
  } else if (IsMatchmaking(state)) {
    const BoardData& table = CurrentTableCard();
    left_.SetSprite(table.MyLeftSprite);
    right_.SetSprite(table.MyRightSprite);
    main_.SetSprite(table.MyBoardSprite);
    door_.SetSprite(table.MyDoorSprite);
    animator_.Play("MatchMakingTable_Idle");
    Navigation::Send("Open_PhotonAuthenticate");
  }
}

void MatchMakingAnimatorMono_Rw::ShowAnimationAndStartGame(float seconds_to_start) {
  // 3 seconds or more play at normal speed, 2 seconds at four times that. The action must be in
  // place before the exit clip starts, since it is what follows that clip.
  animator_.SetSpeed(seconds_to_start < kFirstStartSeconds ? 4 : 1);
  MenuClass::instance->OnExitAnimationAction = WhileAlive([this] { animator_.Play("Start Game_Open bord"); });
  MenuClass::instance->PlayExitingClip();
}

REGISTER_VIEW(MatchMakingAnimatorMono_Rw);

}  // namespace dicehaven

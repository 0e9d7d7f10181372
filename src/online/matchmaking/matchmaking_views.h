#pragma once

#include "ecs/ecs.h"
#include "engine/view.h"

// The two halves of MatchmakingPanel.qml: the search with its players, and the table between them.
namespace dicehaven {

class MatchmakingFaceView;

class MultiPlayerView final : public Service<MultiPlayerView>,
                              public IAnyGameStateListener,
                              public IAnyOnQnConnectedToMasterListener,
                              public IAnyOnQnJoinedRoomListener {
 public:
  // Gives up the search and returns to the menu. The connection stays.
  void OnExitMatchMakingClicked();
  // Both seats are taken; from here on there is no way back.
  void OnOpponentFound();
  void SetExitButtonOnOrOff(bool on) { exit_button_.SetActive(on); }

 private:
  // What the panel tells the player; its `stage`.
  enum class Stage { Authenticating, Searching, InRoom, Found };

  void Create() override;
  void OnAnyGameState(GameEntity&, GameState state) override;
  void OnAnyOnQnConnectedToMaster(GameEntity&) override { ShowStage(Stage::Searching); }
  void OnAnyOnQnJoinedRoom(GameEntity&) override { ShowStage(Stage::InRoom); }

  void StartSearch();
  void StopAnimations();
  void ShowStage(Stage stage) { node().Set("stage", static_cast<int>(stage)); }
  void ShowTableName(const LocalizedText& name);

  Text header_ = Field("headerText");
  Text subheader_ = Field("headerText2");
  Ref<MatchmakingFaceView> own_face_ = Field("ownFace");
  Ref<MatchmakingFaceView> rival_face_ = Field("rivalFace");
  Node exit_button_ = Field("exitButton");
  Animator vs_animator_ = Field("vsAnimator");
  Animator changing_avatars_animator_ = Field("changingAvatarsAnimator");
  Particles vs_particles_ = Field("embers");
};

// Shows the panel while a search runs, and ends it by opening the chosen table's board.
class MatchMakingAnimatorMono_Rw final : public Service<MatchMakingAnimatorMono_Rw>, public IAnyGameStateListener {
 public:
  // "Start_Game" is sent just before those seconds are over.
  void ShowAnimationAndStartGame(float seconds_to_start);

 private:
  void Create() override;
  void OnAnyGameState(GameEntity&, GameState state) override;

  Animator animator_ = Field("tableAnimator");
  Image left_ = Field("tableImageLeft");
  Image right_ = Field("tableImageRight");
  Image main_ = Field("tableImageMain");
  Image door_ = Field("tableImageDoor");
  // The board is on the screen, and the room has not begun the match yet.
  bool board_before_match_ = false;
};

}  // namespace dicehaven

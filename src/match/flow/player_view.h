#pragma once

#include "ecs/ecs.h"
#include "engine/view.h"
#include "rules/place.h"

namespace dicehaven {

// A round trip, in the colour of how good it is.
void ShowPing(const Text& text, int milliseconds);

// One seat's card beside the board, and its likeness on the score screen: who plays, the clocks, the connection.
class PlayerView final : public View,
                         public IPlayerListener,
                         public ISitPosListener,
                         public IAnyTurnListener,
                         public ITimerStateListener,
                         public IDecreasingTimerListener,
                         public IDecreasingTimerRemovedListener,
                         public IConnectionStateListener,
                         public IGamePingListener,
                         public ICustomPropertiesListener,
                         public IAnyOnMainMenuListener {
 public:
  const Seat seat = Field("seat");
  // Each is a PlayerFace.
  const Node Face = Field("face");
  const Node SS_Mimic = Field("scoreFace");
  // The seat's flag on its face of the search's panel, which stands on the same side.
  const Node MM_Mimic = Field("matchmakingFlag");
  // The marks of the card on the left of the board and of the one on the right.
  const Node FlagLeft = Field("flagLeft");
  const Node FlagRight = Field("flagRight");
  const std::vector<Node> BadgeParents = Field("badgeParents");
  GameEntityRef LinkedEntity;

 private:
  void OnPlayer(GameEntity& player) override;
  void OnSitPos(GameEntity&, PlayerSitPosition position) override;
  void OnAnyTurn(GameEntity& on_turn) override;
  void OnTimerState(GameEntity& player, TimerStateEnum state) override;
  void OnDecreasingTimer(GameEntity& player, float seconds) override;
  void OnDecreasingTimerRemoved(GameEntity&) override;
  void OnConnectionState(GameEntity& player, PlayerConnectionState state) override;
  void OnPing(GameEntity&, int milliseconds) override;
  void OnCustomProperties(GameEntity& player, const std::shared_ptr<PropertyTable>& card) override;
  void OnAnyOnMainMenu(CoreEntity&) override;

  void Create() override;
  void ShowPerson(const PropertyTable& card) const;
  void DressPieces(const PropertyTable& card) const;
  void SetOnFaces(const char* property, const SceneValue& value) const;
  void ShowTurn(bool on_turn);

  // What the clocks show, in the steps in which they are drawn.
  struct ClockFace {
    int ring;
    // None outside the reserve.
    int reserve_tint;
    int seconds;
  };

  // Eases the card's `onTurn`.
  Tween turn_;
  const Gauge turn_timer_ = Field("turnTimer");
  const Text turn_timer_text_ = Field("turnTimerText");
  const Gauge extra_timer_ = Field("extraTimer");
  // Written in every frame of a turn.
  const Property turn_fill_{turn_timer_, "fill"};
  const Property extra_fill_{extra_timer_, "fill"};
  const Property extra_tint_{extra_timer_, "color"};
  const Property seconds_shown_{turn_timer_text_, "seconds"};
  const Node disconnect_sign_ = Field("disconnectSign");
  const Text ping_text_ = Field("pingText");
  const std::vector<Image> flags_ = Field("flags");
  // The seconds that a full ring stands for.
  float time_cap_ = 1;
  // As last written; none after something else has written them.
  std::optional<ClockFace> shown_;
};

// The two cards, and where each side of the screen has its own.
class PlayersService final : public Service<PlayersService> {
 public:
  struct Side {
    Node beside_board;
    Node on_score_screen;
    Node on_matchmaking;
  };

  PlayerView& CardOf(Seat seat) const { return *cards_[SeatId(seat) - 1].operator->(); }

  const Side left{Field("leftCard"), Field("leftScore"), Field("leftMatchmaking")};
  const Side right{Field("rightCard"), Field("rightScore"), Field("rightMatchmaking")};

 private:
  const std::vector<Ref<PlayerView>> cards_ = Field("cards");
};

}  // namespace dicehaven

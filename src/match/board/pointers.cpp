#include "match/board/pointers.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "app/game_controller.h"
#include "base/log.h"
#include "base/numbers.h"
#include "kit/audio/audio_service.h"
#include "match/board/backgammon_service.h"
#include "match/board/board_features.h"
#include "match/board/checker_view.h"
#include "match/board/pointer_view.h"
#include "match/match_room.h"
#include "net/client/in_room_messages.h"

namespace dicehaven {
namespace {

// Whoever sits at the board sees their own home at the bottom right.
void CreatePointersSeenBy(Seat seat) {
  Game().GetGroup(GameMatcher::Pointer).DestroyAll();
  for (Place place = kFirstPlace; place <= kLastPlace; ++place) {
    GameEntity& pointer = Game().CreateEntity();
    pointer.isPointer(true);
    pointer.AddId(place);
    BackgammonSerivce::instance->GetPointerView(seat == Seat::One ? place : Mirrored(place))->Link(pointer);
  }
  CountCheckersOnPointers();
}

class CreatePointersSystem final : public InitializeSystem {
 public:
  using InitializeSystem::InitializeSystem;
  void Initialize() override { CreatePointersSeenBy(Seat::One); }
};

class CreatePointersWithPlayerSystem final : public GameReactiveSystem {
 public:
  explicit CreatePointersWithPlayerSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::Player)) {}

 private:
  bool Filter(const GameEntity& player) const override { return player.isPlayer(); }
  void ExecuteBatch(Batch<GameEntity>) override {
    const auto is_seated = [this] { return game.isPlayer1() && game.isPlayer2() && OwnSeat(); };
    GameController::instance->DoActionWithDelay(is_seated, [this] {
      CreatePointersSeenBy(*OwnSeat());
      // Each pile from the bottom: the checkers of a place land in their slots from the lowest place up, the top one
      // of a pile first.
      std::vector<GameEntity*> checkers;
      for (GameEntity& checker : game.GetGroup(GameMatcher::Checker)) checkers.push_back(&checker);
      std::ranges::stable_sort(checkers, {}, [](const GameEntity* checker) {
        return std::pair(checker->positionX().Pos, -checker->positionY().Pos);
      });
      for (GameEntity* checker : checkers) checker->isRecheckPositions(true);
    });
  }
};

class ProcessOnPointerClickedSystem final : public GameReactiveSystem {
 public:
  explicit ProcessOnPointerClickedSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::Clicked)) {}

 private:
  bool Filter(const GameEntity& pointer) const override { return pointer.isClicked() && pointer.isPointer(); }
  void Execute(GameEntity& pointer) override {
    const GameEntityRef selected = game.targetCheckerOfHighlightedPointerEntity();
    if (selected && pointer.isHighlighted()) {
      selected->isClicked(true);
      selected->ReplaceGotClickedFromPointer(pointer.id().id);
      return;
    }
    pointer.isPlayDirtAnimation(true);
    AudioService::instance->PlaySound(Clips::Checker_DeSelect);
    DropSelection();
  }
};

class AddOrRemoveHoveringToPointersWithDragSystem final : public GameReactiveSystem {
 public:
  explicit AddOrRemoveHoveringToPointersWithDragSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, AddedOrRemoved(GameMatcher::Dragging)) {}

 private:
  void Execute(GameEntity& checker) override {
    for (const PointerView* view : BackgammonSerivce::instance->pointerViews) {
      view->LinkedEntity->isHovering(checker.hasDragging() && view->node().Contains(checker.dragging().pos));
    }
  }
};

// A checker that changes place leaves no point marked as under a finger, even while another drag goes on.
class RemoveHoverWithPositionXSystem final : public GameReactiveSystem {
 public:
  explicit RemoveHoverWithPositionXSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::PositionX)) {}

 private:
  bool Filter(const GameEntity& checker) const override { return checker.hasPositionX(); }
  void ExecuteBatch(Batch<GameEntity>) override {
    for (GameEntity& pointer : game.GetGroup(GameMatcher::Pointer)) pointer.isHovering(false);
  }
};

// The rival's idle tap. It names the view that was tapped, and the rival sits opposite.
class PlayDirtWithOnlineMessageSystem final : public OnlineMessageSystem {
 public:
  explicit PlayDirtWithOnlineMessageSystem(Contexts& contexts) : OnlineMessageSystem(contexts, OpCodes::NewDirt) {}

 private:
  void OnMessage(const std::string& text) override {
    const std::optional<int> id = ParseInt(text);
    if (!id || !IsPlace(*id)) return Log::Warning("A tap on no place of the board is ignored");
    const BackgammonSerivce& match = *BackgammonSerivce::instance;
    if (match.PlayDirt(match.GetPointerView(Mirrored(*id))->node().WorldPosition())) {
      AudioService::instance->PlayRandomSoundFromList(Clips::Dirt);
    }
  }
};

}  // namespace

namespace {

// The top checker of each place, as `Board::Top` finds it, in one pass.
std::array<const CheckerRecord*, kPlaceCount> TopsOf(const Board& board) {
  std::array<const CheckerRecord*, kPlaceCount> tops{};
  for (const CheckerRecord& checker : board.checkers()) {
    const CheckerRecord*& top = tops[checker.place - kFirstPlace];
    if (!top || checker.stack_index >= top->stack_index) top = &checker;
  }
  return tops;
}

}  // namespace

// A pointer is written only when its pile is not as it was: a move changes two or three of the 28, and each count
// written tells the place's view and the danger of the blots. Its owner is only read, and written when it changes.
void CountCheckersOnPointers(const Board* before) {
  const Board& board = BackgammonSerivce::instance->board;
  const auto tops = TopsOf(board);
  const auto tops_before = before ? TopsOf(*before) : decltype(tops){};
  const auto same_pile = [&](const CheckerRecord* top, const CheckerRecord* was) {
    if (!top || !was) return top == was;
    return top->owner == was->owner && top->stack_index == was->stack_index &&
           board.Count(top->place, top->owner) == before->Count(was->place, was->owner);
  };
  for (GameEntity& pointer : Game().GetGroup(GameMatcher::Pointer)) {
    const Place place = pointer.id().id;
    const CheckerRecord* top = IsPlace(place) ? tops[place - kFirstPlace] : nullptr;
    if (before && pointer.hasNumberOfCheckers() &&
        same_pile(top, IsPlace(place) ? tops_before[place - kFirstPlace] : nullptr)) {
      continue;
    }
    pointer.ReplaceNumberOfCheckers(top ? board.Count(top->place, top->owner) : 0);
    const int owner = top ? SeatId(top->owner) : 0;
    if (!pointer.hasOwnerId() || pointer.ownerId().playerId != owner) pointer.ReplaceOwnerId(owner);
  }
}

void Select(GameEntity& checker, const std::vector<Place>& destinations) {
  DropSelection();
  checker.isTargetCheckerOfHighlightedPointer(true);
  CheckerView::Of(checker).ShowSelected(true);
  for (const Place place : destinations) BackgammonSerivce::instance->GetEntityWithPointer(place)->isHighlighted(true);
}

void DropSelection() {
  for (GameEntity& pointer : Game().GetGroup(GameMatcher::Pointer)) pointer.isHighlighted(false);
  if (const GameEntityRef selected = Game().targetCheckerOfHighlightedPointerEntity()) {
    selected->isTargetCheckerOfHighlightedPointer(false);
    CheckerView::Of(*selected).ShowSelected(false);
  }
}

BackgammonPointersFeature::BackgammonPointersFeature(Contexts& contexts) : Feature("PointersFeature") {
  Add<CreatePointersSystem>(contexts);
  Add<CreatePointersWithPlayerSystem>(contexts);
  Add<ProcessOnPointerClickedSystem>(contexts);
  Add<AddOrRemoveHoveringToPointersWithDragSystem>(contexts);
  Add<RemoveHoverWithPositionXSystem>(contexts);
  Add<PlayDirtWithOnlineMessageSystem>(contexts);
}

}  // namespace dicehaven

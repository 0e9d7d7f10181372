#include "kit/windows/over_screen.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "app/ad_networks/ad_player.h"
#include "base/per_run.h"
#include "ecs/ecs.h"
#include "engine/clock.h"
#include "engine/view.h"
#include "values/game_pages.h"

namespace dicehaven {
namespace {

// The screen a thing asked on: the page, whether the score screen is up, and how often the screen has turned in
// place since the start.
struct Screen {
  int page = 0;
  bool scoring = false;
  int turns = 0;
  bool operator==(const Screen&) const = default;
};

struct Place {
  int id;
  OverScreenAsk ask;
  Screen screen;
  // An answer to a tap came while it showed.
  bool gave_way = false;
  // It began while the player waited for a remote answer under the busy cover.
  bool began_busy = false;
};

struct Order {
  int next_id = 1;
  // In the order they asked; the one showing among them.
  std::vector<Place> line;
  int showing = 0;
  int open_dialogs = 0;
  int turns = 0;
};

Order& TheOrder() { return PerRun<Order>(); }

// A match of the player's that has its winner and not yet its score screen, which comes a moment later, over the same
// page: what it brings in its last frames, the count of a quest it won or the news of its prize, belongs to that
// screen.
bool AwaitsTheScoreScreen() {
  const CoreContext& core = Core();
  if (!Game().isWinner() || core.isOnScoringSectionState() || !core.hasWhatIsPlayerDoing()) return false;
  using enum GamePagesToBrows;
  const auto page = core.whatIsPlayerDoing().BrowsingPage;
  return page == InOfflineGame || page == InOnlineQM || page == InOnlineFM || page == InOnlineRM;
}

Screen ScreenNow() {
  const CoreContext& core = Core();
  return {.page = core.hasWhatIsPlayerDoing() ? static_cast<int>(core.whatIsPlayerDoing().BrowsingPage) : 0,
          .scoring = core.isOnScoringSectionState() || AwaitsTheScoreScreen(),
          .turns = TheOrder().turns};
}

Place* Find(int id) {
  Order& order = TheOrder();
  const auto place = std::ranges::find(order.line, id, &Place::id);
  return place == order.line.end() ? nullptr : &*place;
}

// The busy cover is up: the player waits for a remote answer.
bool Busy() { return Core().isGlobalLoading(); }

// An answer to a tap goes when the player begins to wait for something newer, as a report sent after an empty one.
bool IsGone(const Place& place) {
  const Order& order = TheOrder();
  if (place.gave_way || (place.ask.with_its_screen && place.screen != ScreenNow())) return true;
  if (order.showing != place.id) return false;
  return (place.ask.answers_a_tap && Busy() && !place.began_busy) ||
         (!place.ask.clear_of_dialogs && order.open_dialogs > 0);
}

bool IsGone(int id) {
  const Place* place = Find(id);
  return !place || IsGone(*place);
}

// Whether it could begin now, were it first in line. Nothing begins between a match's end and its score screen.
bool MayBegin(const Place& place) {
  return !IsGone(place) && !AwaitsTheScoreScreen() && (place.ask.clear_of_dialogs || TheOrder().open_dialogs == 0);
}

bool TakesTurn(int id) {
  Order& order = TheOrder();
  Place* place = Find(id);
  if (!place || IsGone(*place)) return false;
  if (order.showing == id) return true;
  // One that went stays in its turn until it has hidden.
  if (order.showing != 0 || AnAdCoversTheGame() || !MayBegin(*place)) return false;
  place->began_busy = Busy();
  // One before it in line that could begin now has the turn first; one that waits for a dialog lets it go by. An
  // answer to a tap goes before them all.
  if (place->ask.answers_a_tap) {
    order.showing = id;
    return true;
  }
  if (std::ranges::any_of(order.line, [](const Place& other) { return other.ask.answers_a_tap && MayBegin(other); }))
    return false;
  for (const Place& before : order.line) {
    if (before.id == id) break;
    if (MayBegin(before)) return false;
  }
  order.showing = id;
  return true;
}

void Leave(int id) {
  if (id == 0) return;
  Order& order = TheOrder();
  std::erase_if(order.line, [id](const Place& place) { return place.id == id; });
  if (order.showing == id) order.showing = 0;
}

// Each `Dialog` of the kit holds one, which tells the order as it opens and closes.
class DialogInTheOrder final : public View {
  void Create() override {
    dialog_.OnShowStart(WhileAlive([this] { Follow(true); }));
    dialog_.OnHideStart(WhileAlive([this] { Follow(false); }));
  }
  void Follow(bool open) {
    if (std::exchange(open_, open) != open) TheOrder().open_dialogs += open ? 1 : -1;
  }

  Panel dialog_ = node().As<Panel>();
  bool open_ = false;
};
REGISTER_VIEW(DialogInTheOrder);

}  // namespace

OverScreenTurn::OverScreenTurn(OverScreenAsk ask) {
  Order& order = TheOrder();
  id_ = order.next_id++;
  if (ask.answers_a_tap) {
    for (Place& place : order.line) {
      if (place.id == order.showing && !place.ask.answers_a_tap) place.gave_way = true;
    }
  }
  order.line.push_back({.id = id_, .ask = ask, .screen = ScreenNow()});
}

OverScreenTurn::OverScreenTurn(OverScreenTurn&& other) noexcept : id_(std::exchange(other.id_, 0)) {}

OverScreenTurn& OverScreenTurn::operator=(OverScreenTurn&& other) noexcept {
  if (this != &other) {
    End();
    id_ = std::exchange(other.id_, 0);
  }
  return *this;
}

OverScreenTurn::~OverScreenTurn() { End(); }

bool OverScreenTurn::Showing() const { return TakesTurn(id_); }
bool OverScreenTurn::Gone() const { return IsGone(id_); }

void OverScreenTurn::End() { Leave(std::exchange(id_, 0)); }

Wait TurnComes(const OverScreenTurn& turn) {
  return Until([&turn] { return turn.Showing() || turn.Gone(); });
}

Wait Stay(const OverScreenTurn& turn, float seconds) {
  return Until([&turn, due = Clock::Now() + seconds - 1e-4] { return Clock::Now() >= due || turn.Gone(); });
}

void TurnOfTheScreen() { ++TheOrder().turns; }

bool OnAMatchBoard() {
  const CoreContext& core = Core();
  if (core.isOnScoringSectionState() || !core.hasWhatIsPlayerDoing()) return false;
  using enum GamePagesToBrows;
  const auto page = core.whatIsPlayerDoing().BrowsingPage;
  return page == InOfflineGame || page == InOnlineQM || page == InOnlineFM || page == InOnlineRM || page == Spectating;
}

int OpenDialogs() { return TheOrder().open_dialogs; }

}  // namespace dicehaven

#include "rules/moves.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace dicehaven {
namespace {

std::vector<int> IdsOfDiceLeft(const Roll& roll) {
  std::vector<int> ids;
  for (int id = 1; id <= kDiceCount; ++id) {
    if (roll.CanPlay(id)) ids.push_back(id);
  }
  return ids;
}

bool IsOpenPoint(const Board& board, Place place, Seat mover) {
  return IsPoint(place) && !IsBlocked(board, place, mover);
}

// Several dice in one go are not offered while bearing off, nor from the bar, except to seat 2's last checker there.
bool MayCombineDice(const Board& board, Seat seat, Place from) {
  if (IsBar(from)) return seat == Seat::Two && CheckersOnBar(board, seat) == 1;
  return CheckersOnBar(board, seat) == 0 && !IsHome(board, seat);
}

// The first `count` of `ids`, played one after the other; no steps if a point on the way is not open.
Steps Route(const Board& board, Seat seat, Place from, const Roll& roll, const std::vector<int>& ids, size_t count) {
  Steps steps;
  for (size_t i = 0; i < count; ++i) {
    from = Ahead(seat, from, roll[ids[i]].number);
    if (!IsOpenPoint(board, from, seat)) return {};
    steps.push_back({from, ids[i]});
  }
  return steps;
}

// The second die goes first, unless only the other order is open or the first die hits.
Steps RouteOfTwoDice(const Board& board, Seat seat, Place from, const Roll& roll, int first, int second) {
  const Steps in_order = Route(board, seat, from, roll, {first, second}, 2);
  const Steps reversed = Route(board, seat, from, roll, {second, first}, 2);
  const bool first_die_hits = !in_order.empty() && IsBlot(board, in_order.front().dest, Rival(seat));
  return first_die_hits || reversed.empty() ? in_order : reversed;
}

// Every move offered to the checker on `from`. Where several end on one place, the one to play comes first.
std::vector<Steps> Offers(const Board& board, Seat seat, Place from, const Roll& roll) {
  const std::vector<int> ids = IdsOfDiceLeft(roll);

  // A checker is borne off with the exact die if there is one, else with the highest.
  std::vector<int> by_preference = ids;
  std::ranges::stable_sort(by_preference, std::greater{},
                           [&](int id) { return std::pair(roll[id].number == PipsToGo(seat, from), roll[id].number); });
  std::vector<Steps> offers;
  for (const int id : by_preference) {
    if (const auto landing = Landing(board, seat, from, roll[id].number)) offers.push_back({{*landing, id}});
  }
  if (offers.empty() || !MayCombineDice(board, seat, from)) return offers;

  for (size_t count = 2; count <= ids.size(); ++count) {
    Steps route = count == 2 ? RouteOfTwoDice(board, seat, from, roll, ids[0], ids[1])
                             : Route(board, seat, from, roll, ids, count);
    if (!route.empty()) offers.push_back(std::move(route));
  }
  return offers;
}

}  // namespace

std::optional<Place> Landing(const Board& board, Seat seat, Place from, int number) {
  if (IsTray(from) || board.Count(from, seat) == 0) return std::nullopt;
  if (from != BarOf(seat) && CheckersOnBar(board, seat) > 0) return std::nullopt;

  const int way = PipsToGo(seat, from);
  if (number < way) {
    const Place point = Ahead(seat, from, number);
    return IsBlocked(board, point, seat) ? std::nullopt : std::optional(point);
  }
  // A die that is too large bears off only the hindmost checker.
  const bool bears_off = IsHome(board, seat) && (number == way || way == LongestWayToGo(board, seat));
  return bears_off ? std::optional(TrayOf(seat)) : std::nullopt;
}

std::vector<Place> Sources(const Board& board, Seat seat, const Roll& roll) {
  const std::vector<int> ids = IdsOfDiceLeft(roll);
  std::vector<Place> sources;
  for (Place place = kFirstPlace; place <= kLastPlace; ++place) {
    const auto can_use = [&](int id) { return Landing(board, seat, place, roll[id].number).has_value(); };
    if (std::ranges::any_of(ids, can_use)) sources.push_back(place);
  }
  return sources;
}

std::vector<Place> Destinations(const Board& board, Seat seat, Place from, const Roll& roll) {
  std::vector<Place> places;
  for (const Steps& offer : Offers(board, seat, from, roll)) places.push_back(offer.back().dest);
  std::ranges::sort(places);
  places.erase(std::unique(places.begin(), places.end()), places.end());
  return places;
}

Steps StepsTo(const Board& board, Seat seat, Place from, Place to, const Roll& roll) {
  for (const Steps& offer : Offers(board, seat, from, roll)) {
    if (offer.back().dest == to) return offer;
  }
  return {};
}

Steps StepWithHighestDie(const Board& board, Seat seat, Place from, const Roll& roll) {
  std::vector<int> ids = IdsOfDiceLeft(roll);
  std::ranges::stable_sort(ids, std::greater{}, [&](int id) { return roll[id].number; });
  for (const int id : ids) {
    if (const auto landing = Landing(board, seat, from, roll[id].number)) return {{*landing, id}};
  }
  return {};
}

Board AfterSteps(Board board, Place from, const Steps& steps) {
  for (const TempoMoveOpt& step : steps) board.Move(std::exchange(from, step.dest), step.dest);
  return board;
}

}  // namespace dicehaven

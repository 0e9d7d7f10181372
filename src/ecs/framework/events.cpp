/*
 * Turns component changes into calls to listeners, and clears away components that last one frame.
 * Each event has a collector that raises the event's flag; RunFrame visits the raised flags in
 * table order and tells the listeners about each entity that still fits. CleanupSystems goes by
 * groups instead, then sweeps the context.
 */
#include "ecs/framework/events.h"

#include <utility>

#include "base/guard.h"

namespace dicehaven::ecs {
namespace {

// Something added and removed again before the run is no longer held, so its Added event is
// dropped. A destroyed entity holds no listeners, so its removals reach only those of an `any`
// event.
bool StillApplies(const Event& event, const Entity& entity) {
  return entity.Holds(event.component) == (event.change == Change::Added) && (event.any || entity.Holds(event.holder));
}

}  // namespace

EventSystems::EventSystems(Context& context, std::span<const Event> events)
    : context_(context), events_(events), changes_(events.size()) {
  // Groups keep raw pointers to these collectors, so changes_ has its full size from the start and
  // must not grow. Flags are added in table order because RunFrame uses a flag's number as the
  // event's index.
  for (size_t i = 0; i < events.size(); ++i) {
    changes_[i].Watch(context.GroupOf(events[i].component), events[i].change);
    changes_[i].RaiseOnCollect(changed_since_, changed_since_.Add());
  }
}

bool EventSystems::WakeThrough(WakeFlags& flags, size_t index) {
  changed_since_.StandFor(flags, index);
  return true;
}

void EventSystems::RunFrame() {
  for (size_t i = changed_since_.NextUp(0); i < events_.size(); i = changed_since_.NextUp(i + 1)) {
    // Lowered before the listeners run, so that a change they cause raises it anew. If event 3
    // causes events 1 and 5, 5 is told in this run and 1 in the next.
    changed_since_.Lower(i);
    Announce(events_[i], changes_[i]);
  }
}

void EventSystems::Announce(const Event& event, Collector& changes) {
  changes.TakeInto(changed_);
  std::erase_if(changed_, [&](const auto& entity) { return !StillApplies(event, *entity); });
  for (const auto& entity : changed_) {
    // A listener of an earlier entity may have changed this one.
    if (StillApplies(event, *entity)) TellAbout(event, *entity);
  }
  changed_.clear();
}

void EventSystems::TellAbout(const Event& event, Entity& entity) {
  // Pinned, because a listener may destroy the entity and go on to use its arguments.
  Record* record = event.change == Change::Added ? entity.RecordAt(event.component) : nullptr;
  // Null for a removal and for a flag.
  void* values = record ? record->values : nullptr;
  if (record) ++record->pins;
  if (event.any) {
    for (const Entity& holder : Group<Entity>(context_.GroupOf(event.holder)))
      TellListenersOn(holder, event, entity, values);
  } else {
    TellListenersOn(entity, event, entity, values);
  }
  if (record) --record->pins;
}

void EventSystems::TellListenersOn(const Entity& holder, const Event& event, Entity& entity, void* values) {
  // A copy, because listeners may register and unregister.
  listeners_ = holder.Listeners(event.holder).entries;
  for (const auto& listener : listeners_) {
    if (!listener.alive.expired()) Guarded(event.name, [&] { event.call(listener.interface, entity, values); });
  }
}

CleanupSystems::CleanupSystems(Context& context, std::span<const CleanupRule> rules)
    : context_(context), rules_(rules) {
  for (const CleanupRule& rule : rules) added_.Watch(context.GroupOf(rule.component), Change::Added);
}

void CleanupSystems::Cleanup() {
  // Even with nothing to clean up, destroyed entities must be released.
  if (!std::exchange(first_, false) && added_.IsEmpty()) return context_.Sweep();
  // What comes while this runs is cleaned up in the next frame.
  added_.TakeInto(taken_);
  // Only the fact that something came matters; the holders are read from the groups.
  taken_.clear();
  for (const CleanupRule& rule : rules_) {
    GroupBase& holders = context_.GroupOf(rule.component);
    if (holders.Count() == 0) continue;
    // Destroying an entity also takes it out of the groups of later rules, so no later Drop meets
    // it.
    for (Entity& entity : Group<Entity>(holders)) rule.destroys_entity ? entity.Destroy() : entity.Drop(rule.component);
  }
  context_.Sweep();
}

}  // namespace dicehaven::ecs

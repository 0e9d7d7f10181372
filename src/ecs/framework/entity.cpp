/*
 * Stores an entity's components as a list of slots beside a bitset that answers Holds without a
 * search. A write goes through Prepare, which checks it and offers a spare record, then Install,
 * which fills the slot and tells the context; Drop undoes this. Both bring slots_ and components_
 * up to date before OnChanged, because the groups judge by them. Listeners are kept in components
 * too, so registering one is an ordinary write that groups can see.
 */
#include "ecs/framework/entity.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/text.h"
#include "ecs/framework/context.h"

namespace dicehaven::ecs {

Listener::Listener() = default;
Listener::~Listener() = default;
void Listener::Implements(int context, int holder, void* interface) {
  interests_.push_back({context, holder, interface});
}

// Entries of dead listeners stay in the list until a later Register clears them out, so they are
// skipped here.
void* ListenerList::First() const {
  const auto living = std::ranges::find_if(entries, [](const Entry& entry) { return !entry.alive.expired(); });
  return living == entries.end() ? nullptr : living->interface;
}

Entity::~Entity() = default;

std::string Entity::ToString() const {
  std::vector<std::string> names;
  for (const Slot& slot : slots_) names.emplace_back(context_.Info().component_names[slot.component]);
  return fmt::format("{} entity {} ({})", context_.Info().name, creation_index_,
                     alive_ ? Join(names, ", ") : "destroyed");
}

void Entity::Fail(const char* cannot, int component, const char* because) const {
  throw Error(
      fmt::format("cannot {} {} of {}: {}", cannot, context_.Info().component_names[component], ToString(), because));
}

// Gives null for a raised flag, which has a slot but no record.
Record* Entity::RecordAt(int component) const {
  for (const Slot& slot : slots_) {
    if (slot.component == component) return slot.record;
  }
  Fail("read", component, "it is absent");
}

// A spare still carries the values of its last holder; Put overwrites them before Install.
Record* Entity::Prepare(int component, IfPresent if_present) {
  if (!alive_) Fail("set", component, "it is too late");
  if (if_present == IfPresent::Fail && Holds(component)) Fail("add", component, "it is there already");
  return context_.TakeSpare(component);
}

void Entity::Install(int component, Record* record) {
  const bool replaced = Holds(component);
  if (replaced) {
    Slot& slot = *std::ranges::find(slots_, component, &Slot::component);
    // The old record becomes a spare only after the new one was chosen, so the two differ and the
    // old values last until a later write takes the record.
    context_.spares_[component].emplace_back(std::exchange(slot.record, record));
  } else {
    slots_.push_back({component, record});
    components_[component] = true;
  }
  context_.OnChanged(*this, component, replaced);
}

void Entity::Drop(int component) {
  if (!Holds(component)) Fail("remove", component, "it is absent");
  // From the back, where a destroyed entity takes its components from.
  const auto slot = std::ranges::find(slots_.rbegin(), slots_.rend(), component, &Slot::component);
  // A flag has no record.
  if (slot->record) context_.spares_[component].emplace_back(slot->record);
  slots_.erase(std::next(slot).base());
  components_[component] = false;
  context_.OnChanged(*this, component, false);
}

// Asking for the state that is already there does nothing and notifies nobody, whereas Drop would
// fail on an absent component.
void Entity::SetFlag(int component, bool raised) {
  if (raised == Holds(component)) return;
  if (!raised) return Drop(component);
  Install(component, Prepare(component, IfPresent::Fail));
}

// A second call does nothing. OnDestroyed comes last because it passes on the emptied slots.
void Entity::Destroy() {
  // Dead first, so that losing a component cannot take it into a group that excludes that component.
  if (!std::exchange(alive_, false)) return;
  while (!slots_.empty()) Drop(slots_.back().component);
  context_.OnDestroyed(*this);
}

void Entity::Listen(const Listener& listener) {
  for (const auto& [context, holder, interface] : listener.ListenerInterests()) {
    if (context == context_.Info().id) Register(holder, listener, interface);
  }
}

// If the interface is there already, the stored list stays as it was, expired entries included,
// and no change is reported.
void Entity::Register(int holder, const Listener& listener, void* interface) {
  ListenerList list = Holds(holder) ? Listeners(holder) : ListenerList();
  std::erase_if(list.entries, [](const auto& entry) { return entry.alive.expired(); });
  // Once, however often it asks: a listener that listens again as it hears would otherwise double at every event.
  if (std::ranges::find(list.entries, interface, &ListenerList::Entry::interface) != list.entries.end()) return;
  list.entries.push_back({listener.WatchListener(), interface});
  Put(holder, IfPresent::Replace, std::move(list));
}

// Fails if the entity lacks the holder component. Expired entries still count, so a list of dead
// listeners alone is not empty and keeps the component.
void Entity::Unregister(int holder, void* interface, bool remove_when_empty) {
  ListenerList list = Listeners(holder);
  const auto first = std::ranges::find(list.entries, interface, &ListenerList::Entry::interface);
  if (first != list.entries.end()) list.entries.erase(first);
  if (remove_when_empty && list.entries.empty()) return Drop(holder);
  Put(holder, IfPresent::Replace, std::move(list));
}

}  // namespace dicehaven::ecs

#pragma once

#include "ecs/framework/system.h"

// The event and cleanup systems of a context differ only in a few numbers, so the generator writes them as tables.
namespace dicehaven::ecs {

struct Event {
  const char* name;
  int component;
  int holder;
  // Heard by the listeners on every entity, not only by those on the one that changed.
  bool any;
  Change change;
  void (*call)(void* listener, Entity& entity, void* values);
};

// Tells listeners what has changed since the last frame, one kind of event after another.
class EventSystems : public System {
 public:
  void RunFrame() final;
  bool WakeThrough(WakeFlags& flags, size_t index) final;
  std::span<const Event> Events() const { return events_; }

 protected:
  EventSystems(Context& context, std::span<const Event> events);

 private:
  void Announce(const Event& event, Collector& changes);
  void TellAbout(const Event& event, Entity& entity);
  void TellListenersOn(const Entity& holder, const Event& event, Entity& entity, void* values);

  Context& context_;
  std::span<const Event> events_;
  std::vector<Collector> changes_;
  // By event: up once its collector has gathered something, so that the rest need not be looked at.
  WakeFlags changed_since_;
  std::vector<EntityRef<Entity>> changed_;
  std::vector<ListenerList::Entry> listeners_;
};

// One row of a context's cleanup: each stands for one of the cleanup's systems, and is named as that system is,
// "Destroy" or "Remove", the component and the context, then "System" (`DestroyStartGameGameSystem`), so that a search
// for the name finds its row in the generated tables.
struct CleanupRule {
  int component;
  // Else only the component is removed.
  bool destroys_entity;
  const char* name;
};

// Ends the requests and reports of the frame.
class CleanupSystems : public System {
 public:
  void Cleanup() final;
  std::span<const CleanupRule> Rules() const { return rules_; }

 protected:
  CleanupSystems(Context& context, std::span<const CleanupRule> rules);

 private:
  Context& context_;
  std::span<const CleanupRule> rules_;
  // What has come since the last cleanup: in most frames nothing, and then no group need be looked at.
  Collector added_;
  // Holders may be there before it is.
  bool first_ = true;
  std::vector<EntityRef<Entity>> taken_;
};

}  // namespace dicehaven::ecs

/*
 * Keeps the entities, groups and spare records of one context in step. A change to an entity
 * arrives at OnChanged, which has the groups that watch the component update themselves and tell
 * their collectors. Destruction takes two stages: the entity is emptied and queued in destroyed_,
 * and Sweep later gives up the context's reference, which deletes it unless an EntityRef still
 * holds it.
 */
#include "ecs/framework/context.h"

#include <fmt/core.h>

#include "base/text.h"

namespace dicehaven::ecs {

Context::Context(const ContextInfo& info)
    : info_(info), watchers_(info.component_names.size()), spares_(info.component_names.size()) {
  // GroupOf, SingleHolder and OnChanged rely on a component's own group being at the front of its
  // list, so these go in before GroupFor can add others.
  for (int component = 0; component < std::ssize(watchers_); ++component) {
    Rule rule;
    rule.all_of.Insert(component);
    watchers_[component].push_back(groups_.emplace_back(std::make_unique<GroupBase>(rule)).get());
  }
}

Context::~Context() {
  Reset();
  Sweep();
}

void Context::Reset() {
  for (Entity& entity : Group<Entity>(everyone_)) entity.Destroy();
}

void Context::Sweep() {
  for (Entity* entity : destroyed_) entity->Release();
  destroyed_.clear();
}

GroupBase& Context::GroupFor(const Rule& rule) {
  // A group is listed under every component its rule names, so searching one required component is
  // enough: a group for all of {3, 5} is found under either.
  const ComponentSet& required = rule.all_of.size() > 0 ? rule.all_of : rule.any_of;
  if (required.size() == 0) throw Error("a matcher must ask for some component");
  for (GroupBase* known : watchers_[*required.begin()]) {
    if (known->rule() == rule) return *known;
  }

  GroupBase& group = *groups_.emplace_back(std::make_unique<GroupBase>(rule));
  for (const ComponentSet* set : {&rule.all_of, &rule.any_of, &rule.none_of}) {
    for (const int component : *set) watchers_[component].push_back(&group);
  }
  // A late group must take in the entities that match already. It has no observers yet, so no
  // collector hears of them.
  for (Entity& entity : Group<Entity>(everyone_)) group.Reconsider(entity, false);
  return group;
}

Entity* Context::SingleHolder(int component) const {
  const GroupBase& holders = *watchers_[component].front();
  if (holders.Count() > 1) {
    throw Error(fmt::format("{} is unique, but {} {} entities hold it", info_.component_names[component],
                            holders.Count(), info_.name));
  }
  return holders.First();
}

Entity& Context::RequiredHolder(int component) const {
  if (Entity* holder = SingleHolder(component)) return *holder;
  throw Error(fmt::format("no {} entity holds {}", info_.name, info_.component_names[component]));
}

void Context::RequireNoHolder(int component) const {
  if (!SingleHolder(component)) return;
  const std::string name = info_.component_names[component];
  throw Error(fmt::format(
      "Could not set {0}!\n{1} already has an entity with {0}Component!\n"
      "You should check if the context already has a {2}Entity before setting it or use context.Replace{0}().",
      name, info_.name, ToLower(name.substr(0, 1)) + name.substr(1)));
}

void Context::OnChanged(Entity& entity, int component, bool replaced) {
  const std::vector<GroupBase*>& watchers = watchers_[component];
  // The component's own group need not look for the entity among its members: the entity is one if it held the
  // component before, and is to be one if it holds it now.
  GroupBase& own = *watchers.front();
  if (!entity.Holds(component)) {
    own.Reconsider(entity, false);
  } else if (replaced) {
    own.Notify(entity, Change::AddedOrRemoved);
  } else {
    // Enter checks no rule; Prepare has already refused dead entities.
    own.Enter(entity);
  }
  for (auto group = std::next(watchers.begin()); group != watchers.end(); ++group)
    (*group)->Reconsider(entity, replaced);
}

void Context::Adopt(Entity& entity) {
  if (!spare_lists_.empty()) {
    entity.slots_ = std::move(spare_lists_.back().slots);
    entity.memberships_ = std::move(spare_lists_.back().memberships);
    spare_lists_.pop_back();
  }
  everyone_.Reconsider(entity, false);
}

// The entity is dead by now, so even the empty rule of everyone_ rejects it. Leaving that group
// empties memberships_, which must happen before the lists are handed on, because Adopt takes them
// as they are.
void Context::OnDestroyed(Entity& entity) {
  everyone_.Reconsider(entity, false);
  destroyed_.push_back(&entity);
  // As many as a turn of the computer makes.
  constexpr size_t kMostSpareLists = 512;
  if (spare_lists_.size() < kMostSpareLists)
    spare_lists_.push_back({std::move(entity.slots_), std::move(entity.memberships_)});
}

// Takes the newest record that is not pinned; a pinned one is still being read by listeners. Null
// tells Put to make a new record.
Record* Context::TakeSpare(int component) {
  auto& spares = spares_[component];
  const auto spare = std::find_if(spares.rbegin(), spares.rend(), [](const auto& record) { return record->pins == 0; });
  if (spare == spares.rend()) return nullptr;
  Record* record = spare->release();
  // A reverse iterator's base lies one past its element, hence the step: for the record at index
  // 1, next(spare).base() points to index 1.
  spares.erase(std::next(spare).base());
  return record;
}

}  // namespace dicehaven::ecs

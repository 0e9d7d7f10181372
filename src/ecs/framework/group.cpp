/*
 * Keeps the member lists of groups true to their rules and reports changes to collectors.
 * Reconsider and Enter update members_, the entity's memberships_ and count_ together before they
 * notify. A leaving member only blanks its position, so a Cursor can walk a group while entities
 * come and go. Collectors gather entities until TakeInto hands over the batch.
 */
#include "ecs/framework/group.h"

namespace dicehaven::ecs {

// A dead entity matches nothing; an empty rule matches every living one.
bool Rule::Matches(const Entity& entity) const {
  const auto held = [&](int component) { return entity.Holds(component); };
  return entity.IsAlive() && std::ranges::all_of(all_of, held) &&
         (any_of.size() == 0 || std::ranges::any_of(any_of, held)) && std::ranges::none_of(none_of, held);
}

Entity* GroupBase::First() const {
  if (count_ == 0) return nullptr;
  return *std::ranges::find_if(members_, [](const Entity* member) { return member != nullptr; });
}

void GroupBase::Reconsider(Entity& entity, bool replaced) {
  // From the back, where a destroyed entity leaves its groups from.
  const auto membership =
      std::ranges::find(entity.memberships_.rbegin(), entity.memberships_.rend(), this, &Entity::Membership::group);
  const bool was_member = membership != entity.memberships_.rend();
  if (was_member == rule_.Matches(entity)) {
    if (was_member && replaced) Notify(entity, Change::AddedOrRemoved);
  } else if (was_member) {
    members_[membership->position] = nullptr;
    entity.memberships_.erase(std::next(membership).base());
    --count_;
    CloseGaps();
    Notify(entity, Change::Removed);
  } else {
    Enter(entity);
  }
}

// The entity must not be a member yet. Its position is read after CloseGaps, which may shorten
// members_.
void GroupBase::Enter(Entity& entity) {
  CloseGaps();
  entity.memberships_.push_back({this, members_.size()});
  members_.push_back(&entity);
  ++count_;
  Notify(entity, Change::Added);
}

// Only once the gaps outnumber the members, so that leaving costs the same in a group of any size.
void GroupBase::CloseGaps() {
  // With 3 members, 6 positions are left alone and 7 are closed up. An active cursor puts this
  // off, since moving members would upset its index.
  if (cursors_ > 0 || std::ssize(members_) <= 2 * count_) return;
  std::erase(members_, nullptr);
  for (size_t position = 0; Entity * member : members_) {
    std::ranges::find(member->memberships_, this, &Entity::Membership::group)->position = position++;
  }
}

void GroupBase::Notify(Entity& entity, Change change) const {
  for (const Observer& observer : observers_) {
    if (static_cast<int>(observer.change) & static_cast<int>(change)) observer.collector->Collect(entity);
  }
}

// The end is fixed here, so members that enter during the walk are not visited.
GroupBase::Cursor::Cursor(GroupBase& group) : group_(group), end_(group.members_.size()) {
  ++group_.cursors_;
  Advance();
}

void GroupBase::Cursor::Advance() {
  at_ = nullptr;
  while (!at_ && next_ < end_) at_ = group_.members_[next_++];
}

// Watched groups must still exist here, and collected entities must forget this collector or they
// would keep a dangling pointer.
Collector::~Collector() {
  for (GroupBase* group : watched_) {
    std::erase_if(group->observers_, [this](const auto& observer) { return observer.collector == this; });
  }
  for (const auto& entity : collected_) entity->Forget(this);
}

void Collector::Watch(GroupBase& group, Change change) {
  group.observers_.push_back({this, change});
  watched_.push_back(&group);
}

// An entity is gathered once per batch, however many changes it has. The reference keeps it
// readable even if it is destroyed meanwhile.
void Collector::Collect(Entity& entity) {
  if (std::ranges::find(entity.collected_by_, this) != entity.collected_by_.end()) return;
  entity.collected_by_.push_back(this);
  collected_.emplace_back(entity);
  if (flags_) flags_->Raise(flag_);
}

void Collector::TakeInto(std::vector<EntityRef<Entity>>& batch) {
  // The batch should arrive empty, because its old contents become the collector's. Forgetting
  // then lets the same entities be collected again.
  batch.swap(collected_);
  for (const auto& entity : batch) entity->Forget(this);
}

}  // namespace dicehaven::ecs

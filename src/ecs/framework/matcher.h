/*
 * Describes which entities a group takes, as three small sets of component indices that can be
 * built in constant expressions. A Component converts to a Matcher, each builder call returns a
 * widened copy, and the Rule inside is what gets tested against an entity. E only keeps the
 * components of one kind of entity out of the matchers of another; the Rule no longer knows it.
 */
#pragma once

#include <algorithm>
#include <array>
#include <initializer_list>

#include "ecs/framework/entity.h"

namespace dicehaven::ecs {

// A few component indices, ascending and each once.
class ComponentSet {
 public:
  constexpr void Insert(int component) {
    if (std::find(begin(), end(), component) != end()) return;
    // Larger indices move up one slot to make room: 5 put into {2, 7} shifts 7 to slot 2 and lands
    // in slot 1. A 33rd index is out of range for at(), which throws, or stops the build in a
    // constant expression.
    size_t place = size_++;
    for (; place > 0 && indices_[place - 1] > component; --place) indices_.at(place) = indices_[place - 1];
    indices_.at(place) = static_cast<int16_t>(component);
  }

  constexpr const int16_t* begin() const { return indices_.data(); }
  constexpr const int16_t* end() const { return indices_.data() + size_; }
  constexpr size_t size() const { return size_; }
  constexpr bool operator==(const ComponentSet&) const = default;

 private:
  // Slots past size_ stay zero, as nothing is taken out again. The defaulted comparison goes over
  // all 32 and relies on that.
  std::array<int16_t, 32> indices_{};
  uint8_t size_ = 0;
};

struct Rule {
  ComponentSet all_of, any_of, none_of;

  bool Matches(const Entity& entity) const;
  // The sets are sorted, so two rules that name the same components in a different order are
  // equal.
  constexpr bool operator==(const Rule&) const = default;
};

// One component of the entities E: `GameMatcher::Dice`.
template <class E>
struct Component {
  int index;
  constexpr bool operator==(const Component&) const = default;
};

// Selects entities by their components: `GameMatcher::AllOf(GameMatcher::Dice).NoneOf(GameMatcher::Rolling)`.
template <class E>
struct Matcher {
  constexpr Matcher() = default;
  // Implicit, so that a bare component will do where a matcher is wanted.
  constexpr Matcher(Component<E> component) { rule.all_of.Insert(component.index); }

  constexpr Matcher AllOf(std::same_as<Component<E>> auto... each) const { return With(&Rule::all_of, {each...}); }
  constexpr Matcher AnyOf(std::same_as<Component<E>> auto... each) const { return With(&Rule::any_of, {each...}); }
  constexpr Matcher NoneOf(std::same_as<Component<E>> auto... each) const { return With(&Rule::none_of, {each...}); }

  Rule rule;

 private:
  constexpr Matcher With(ComponentSet Rule::*set, std::initializer_list<Component<E>> components) const {
    Matcher wider = *this;
    // Adds to what the set holds already: a second AllOf widens the first and does not replace it.
    for (const Component<E> component : components) (wider.rule.*set).Insert(component.index);
    return wider;
  }
};

template <class E>
struct MatcherBuilders {
  static constexpr Matcher<E> AllOf(auto... components) { return Matcher<E>().AllOf(components...); }
  static constexpr Matcher<E> AnyOf(auto... components) { return Matcher<E>().AnyOf(components...); }
};

enum class Change { Added = 1, Removed = 2, AddedOrRemoved = 3 };

// When a reactive system wakes. A replacement counts as a removal and an addition.
template <class E>
struct Trigger {
  Matcher<E> matcher;
  Change change;
};

// Deduction looks through no conversions, so Selector stands for either Component or Matcher; a
// component becomes a matcher in the braces below.
template <class E, template <class> class Selector>
constexpr Trigger<E> Added(const Selector<E>& matcher) {
  return {matcher, Change::Added};
}
template <class E, template <class> class Selector>
constexpr Trigger<E> Removed(const Selector<E>& matcher) {
  return {matcher, Change::Removed};
}
template <class E, template <class> class Selector>
constexpr Trigger<E> AddedOrRemoved(const Selector<E>& matcher) {
  return {matcher, Change::AddedOrRemoved};
}

}  // namespace dicehaven::ecs

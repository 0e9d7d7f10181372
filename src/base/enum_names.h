#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

// Many stored and sent texts hold an enumerator by its name. These work for any `enum class` whose values run without
// gaps; the names come from the compiler, so no list has to be kept in step.
//
//   EnumName(WinType::gammon)            "gammon"
//   ParseEnum<WinType>("gammon")         WinType::gammon, or nothing for an unknown name
//   EnumFromNumber<WinType>(1)           WinType::gammon, or nothing for an unknown number
//   for (WinType type : EnumValues<WinType>()) …
namespace dicehaven {

// Specialised by an enumeration that does not start at 0.
template <class Enum>
inline constexpr int kFirstEnumNumber = 0;

namespace enum_names_internal {

// The compiler's name for this function ends in "= Enum::Name]", or in "= (Enum)7]" for a value without a name.
template <auto kValue>
constexpr auto NameOf() {
  std::string_view text = __PRETTY_FUNCTION__;
  text.remove_suffix(1);
  text.remove_prefix(text.find_last_of(":) ") + 1);
  return text.front() > '9' ? text : std::string_view();
}

template <class Enum>
constexpr Enum ValueAt(int position) {
  return static_cast<Enum>(kFirstEnumNumber<Enum> + position);
}

template <class Enum, int... kPositions>
constexpr auto CollectNames() {
  constexpr int kCount = sizeof...(kPositions);
  if constexpr (NameOf<ValueAt<Enum>(kCount)>().empty()) {
    return std::array<std::string_view, kCount>{NameOf<ValueAt<Enum>(kPositions)>()...};
  } else {
    return CollectNames<Enum, kPositions..., kCount>();
  }
}

template <class Enum>
inline constexpr auto kNames = CollectNames<Enum>();

}  // namespace enum_names_internal

template <class Enum>
inline constexpr int kEnumCount = static_cast<int>(enum_names_internal::kNames<Enum>.size());

template <class Enum>
constexpr std::array<Enum, kEnumCount<Enum>> EnumValues() {
  std::array<Enum, kEnumCount<Enum>> values{};
  for (int i = 0; i < kEnumCount<Enum>; ++i) values[i] = enum_names_internal::ValueAt<Enum>(i);
  return values;
}

template <class Enum>
constexpr std::optional<Enum> EnumFromNumber(int number) {
  if (number < kFirstEnumNumber<Enum> || number >= kFirstEnumNumber<Enum> + kEnumCount<Enum>) return std::nullopt;
  return static_cast<Enum>(number);
}

// Empty for a value that has no name.
template <class Enum>
constexpr std::string_view EnumName(Enum value) {
  const int number = static_cast<int>(value);
  if (!EnumFromNumber<Enum>(number)) return {};
  return enum_names_internal::kNames<Enum>[number - kFirstEnumNumber<Enum>];
}

// The name must match letter for letter.
template <class Enum>
constexpr std::optional<Enum> ParseEnum(std::string_view name) {
  for (const Enum value : EnumValues<Enum>()) {
    if (EnumName(value) == name) return value;
  }
  return std::nullopt;
}

}  // namespace dicehaven

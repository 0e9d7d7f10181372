#pragma once

#include <string>

namespace dicehaven {

// A picture, by name: "avatars/falconer" is drawn from assets/art/avatars/falconer.svg. Nothing is decoded until an
// image shows it. The empty sprite shows nothing.
struct Sprite {
  std::string name;

  explicit operator bool() const { return !name.empty(); }
  friend bool operator==(const Sprite&, const Sprite&) = default;
};

}  // namespace dicehaven

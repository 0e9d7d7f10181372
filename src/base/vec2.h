#pragma once

#include <cmath>

namespace dicehaven {

// A position or size on the canvas: x to the right, y down.
struct Vec2 {
  float x = 0;
  float y = 0;

  float Length() const { return std::hypot(x, y); }

  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
  friend constexpr Vec2 operator/(Vec2 a, float divisor) { return {a.x / divisor, a.y / divisor}; }
  friend constexpr bool operator==(Vec2, Vec2) = default;
};

}  // namespace dicehaven

/*
 * Defines a colour of four float channels, with makers for a hex value and for common colours, all
 * usable in constant expressions.
 */
#pragma once

#include <cstdint>

namespace dicehaven {

// A colour; each channel runs from 0 to 1.
struct Rgba {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 1;

  static constexpr Rgba FromHex(uint32_t rgb) {
    // 0xFF8000 gives r = 1, g = 128/255, about 0.502, and b = 0. Bits above the lowest 24 are
    // ignored, and alpha keeps its default of 1.
    return {(rgb >> 16 & 0xFF) / 255.f, (rgb >> 8 & 0xFF) / 255.f, (rgb & 0xFF) / 255.f};
  }
  static constexpr Rgba White() { return {1, 1, 1}; }
  static constexpr Rgba Black() { return {0, 0, 0}; }
  static constexpr Rgba Grey() { return {0.5f, 0.5f, 0.5f}; }
  static constexpr Rgba Red() { return {1, 0, 0}; }
  static constexpr Rgba Green() { return {0, 1, 0}; }
  static constexpr Rgba Blue() { return {0, 0, 1}; }
  static constexpr Rgba Yellow() { return {1, 0.92156863f, 0.015686275f}; }
  static constexpr Rgba Cyan() { return {0, 1, 1}; }
  static constexpr Rgba Magenta() { return {1, 0, 1}; }

  constexpr Rgba WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  friend constexpr bool operator==(Rgba, Rgba) = default;
};

}  // namespace dicehaven

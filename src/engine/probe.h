#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/vec2.h"

// A player's eyes and fingers, for a headless engine. Positions are on the canvas.
namespace dicehaven::Probe {

// A box on the canvas.
struct Box {
  Vec2 top_left;
  Vec2 size;
  // Boxes that only touch do not.
  bool Overlaps(const Box& other) const;
};
// The names of the controls that a finger would reach now.
std::vector<std::string> Controls();
// Where a finger reaches the control; nothing when it is hidden, covered or switched off.
std::optional<Vec2> Reach(std::string_view control);
// The middle of a control that is shown, reachable or not.
std::optional<Vec2> Locate(std::string_view control);
// The box of such a control, as far as it is in sight.
std::optional<Box> Bounds(std::string_view control);
// The texts in sight, as they were set.
std::vector<std::string> Texts();
// The texts in sight that their boxes do not hold: cut short by an ellipsis or a line limit, or running past the box's
// width or height. A player's own words (a name, a chat line), which may be cut by design, are left out.
std::vector<std::string> TextsCutShort();
// The middle of the box of a text in sight, as it was set.
std::optional<Vec2> LocateText(std::string_view text);
// The boxes of all the texts in sight that read so.
std::vector<Box> TextBounds(std::string_view text);

void Press(Vec2 position);
void Move(Vec2 position);
void Release(Vec2 position);
void Type(std::string_view text);
void PressEscape();

// Draws the window into a PNG file. Throws when it cannot be written.
void SaveScreenshot(const std::string& path);
// Draws what has changed and keeps nothing, for measuring.
void DrawFrame();
// Whether anything has changed since the last drawing, so that a real window would draw again.
bool NeedsDrawing();
// The pictures' textures alive now: how many, and their bytes.
struct Textures {
  int count;
  int64_t bytes;
};
Textures TexturesInMemory();
// The items that the next drawing shows changed, one line each: the item's type, its file, what changed in it and, for
// a picture or a text, its sprite or words. For measuring what a drawing costs.
std::vector<std::string> DirtyItems();
// Hears of each frame that a real window has drawn.
void OnFrameDrawn(std::function<void()> listener);

}  // namespace dicehaven::Probe

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/vec2.h"
#include "engine/sprite.h"

namespace dicehaven {

inline constexpr Vec2 kCanvasSize = {2560, 1440};

namespace Device {

// Made at the first start and kept in the profile; read once the disk holds it. It is all a login needs, so never log
// it.
const std::string& Id();
std::string Model();
// A random one, as "8f14e45f-ceea-467f-a0e6-8d2b6a1c9e30".
std::string NewUuid();
// A file in the profile folder.
std::string ProfilePath(std::string_view name);

// The window in pixels, and the part of it that the canvas fills; the rest is black bars.
Vec2 ScreenSize();
Vec2 ViewportSize();
void SetTargetFrameRate(int frames_per_second);
int TargetFrameRate();

std::string Clipboard();
void SetClipboard(std::string_view text);
void OpenUrl(std::string_view url);
void Quit();

}  // namespace Device

// Makes a sprite of a downloaded picture file; nothing when the bytes are no picture.
std::optional<Sprite> DecodeSprite(std::string_view bytes);
// Whether the build has drawn a picture of this name.
bool SpriteExists(const Sprite& sprite);

}  // namespace dicehaven

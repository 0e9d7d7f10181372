#pragma once

#include <string>
#include <string_view>

namespace dicehaven {

// What Qt must be given to draw a text element's text. Shaped Persian and Arabic is already in its final order, and so
// are numbers in Arabic-Indic digits alone; Qt would reorder them, so such text gets direction overrides. Nothing reads
// the result back.
std::string ForDisplay(std::string_view text, bool right_to_left);

}  // namespace dicehaven

#pragma once

#include <optional>
#include <string_view>

#include "base/localized_text.h"

namespace dicehaven {

// The language that the interface offers a player in the country, if it offers one: Arabic, Russian or Turkish where
// they are spoken. The two-letter code decides; the name only when there is no code.
std::optional<GameLanguage> OfferedLanguage(std::string_view country, std::string_view code);

}  // namespace dicehaven

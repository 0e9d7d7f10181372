#pragma once

namespace dicehaven {

enum class CheckerColor { Black, White };

}  // namespace dicehaven

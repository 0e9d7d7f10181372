#pragma once

namespace dicehaven {

// A change brings up the patch notes once.
inline constexpr char kGameVersion[] = "1.0.0";

}  // namespace dicehaven

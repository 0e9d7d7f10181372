#pragma once

namespace dicehaven {

// Opens the game's page in the store, `[links] store_page` of the settings, in every build. The built-in server's
// review form starts from the stars given, when there are any.
void OpenStorePage(int stars);

}  // namespace dicehaven

#pragma once

namespace dicehaven {

// Opens the game's page in the store, `[links] store_page` of the settings, in every build.
void OpenStorePage();

}  // namespace dicehaven

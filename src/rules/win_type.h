/*
 * The three grades a won game of backgammon can have.
 */
#pragma once

namespace dicehaven {

enum class WinType { normal, gammon, backgammon };

}  // namespace dicehaven

#pragma once

namespace dicehaven {

// A fake player is a bot that is shown as a person.
enum class BotType { FakePlayer, Bot };
enum class BotPlayMode { Defensive, Normal, Aggressive };
// Which set of weights scores the bot's candidate moves.
enum class BotModeEnum { Normal, Aggressive, Deffensive };

}  // namespace dicehaven

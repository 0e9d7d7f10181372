#pragma once

namespace dicehaven {

// Who may be an online opponent.
enum class OnlinePvpModes { PlayerAndBot, BotOnly, PlayerOnly };
enum class ReconnectStateEnum { Possible, Trying, Reconnected, Failed, Impossible };
enum class SpectatorWinnerType { normal, gammon, backgammon };
enum class Nationality { Foreign, Iranian };

}  // namespace dicehaven

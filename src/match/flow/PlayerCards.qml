import QtQuick
import Dicehaven

// The two players, each beside the board.
Item {
    id: players

    required property ScoreScreen scoreScreen
    // The search's panel, whose two faces stand on the sides of the cards.
    required property Item search

    View {
        type: "PlayersService"
        property list<Item> cards: [seatOne, seatTwo]
        property Item leftScore: players.scoreScreen.leftSide
        property Item rightScore: players.scoreScreen.rightSide
        property Item leftMatchmaking: players.search.leftFlag
        property Item rightMatchmaking: players.search.rightFlag
    }

    MatchArea {
        id: rightCard
        place: MatchLayout.ownCard

        PlayerCard { id: seatOne; seat: 1; scoreFace: players.scoreScreen.seatOneFace }
    }
    MatchArea {
        id: leftCard
        place: MatchLayout.rivalCard

        PlayerCard { id: seatTwo; seat: 2; scoreFace: players.scoreScreen.seatTwoFace }
    }
    RivalTableBadges {}
}

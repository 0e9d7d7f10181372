import QtQuick
import Dicehaven

// Below the rival's card, the rival's badge of each table; those the rival has come first.
MatchArea {
    place: Qt.rect(20, 950, 340, 180)

    Grid {
        anchors.centerIn: parent
        columns: 5
        spacing: 4
        layoutDirection: Language.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight

        RivalTableBadge { tableId: 1 }
        RivalTableBadge { tableId: 2 }
        RivalTableBadge { tableId: 3 }
        RivalTableBadge { tableId: 4 }
        RivalTableBadge { tableId: 5 }
        RivalTableBadge { tableId: 6 }
        RivalTableBadge { tableId: 7 }
        RivalTableBadge { tableId: 8 }
        RivalTableBadge { tableId: 9 }
        RivalTableBadge { tableId: 10 }
    }
}

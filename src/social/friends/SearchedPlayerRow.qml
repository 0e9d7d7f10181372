import QtQuick
import Dicehaven
import Dicehaven.Texts

// A player near this one, to pick and befriend.
Tile {
    id: row

    required property int index
    property int placeIndex: 0
    property bool inIran: true
    // In each language: { en, fa, … }.
    property var country: ({})

    width: 560
    height: 192
    selected: border.visible
    name: "player" + row.index
    handler: selected ? "DeSelectMe" : "SelectMe"
    visible: false

    View {
        type: "SearchedFriendObject"
        property Item myAvatar: avatar
        property Item maleGameObject: male
        property Item feMaleGameObject: female
        property Item selectedBorder: border
    }

    Item { id: border; visible: false }
    PressButton {
        x: Language.fromStart(24, width, row.width)
        anchors.verticalCenter: parent.verticalCenter
        width: 128
        height: 128
        name: "player" + row.index + ":card"
        handler: "OnShowMyProfileClicked"

        AvatarFrame { id: avatar; anchors.fill: parent }
    }
    NameLabel { id: nameText; x: Language.fromStart(172, width, row.width); y: 16; width: row.width - 196; leading: true }
    Icon { id: male; x: Language.fromStart(172, width, row.width); y: 88; icon: "male"; size: 48; color: Theme.muted; visible: false }
    Icon { id: female; x: Language.fromStart(172, width, row.width); y: 88; icon: "female"; size: 48; color: Theme.muted; visible: false }
    // A long country takes a second line, then shrinks, and only a name too long even then ends in an ellipsis.
    Paragraph {
        id: place
        x: Language.fromStart(232, width, row.width)
        y: 84
        width: row.width - 256
        height: 92
        size: Theme.captionSize
        maximumLineCount: 2
        elide: Text.ElideRight
        verticalAlignment: Text.AlignTop
        color: Theme.muted
        leading: true
        words: row.inIran ? (ProfileTexts.provinces[row.placeIndex] ?? "") : row.country
    }
}

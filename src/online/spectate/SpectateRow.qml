import QtQuick
import Dicehaven

// A running match: its two players, and between them the table and the time played.
Tile {
    name: "spectate:match"
    width: parent.width
    height: 170
    handler: "OnClicked"

    View { type: "SpectateElement" }

    AvatarFrame { id: firstAvatar; x: 70; y: 16; width: 100 }
    NameLabel { id: firstName; x: 10; y: 120; width: 220; size: 28 }
    AvatarFrame { id: secondAvatar; x: parent.width - 170; y: 16; width: 100 }
    NameLabel { id: secondName; x: parent.width - 230; y: 120; width: 220; size: 28 }

    Picture { id: tablePicture; x: parent.width / 2 - 200; y: 20; width: 190; height: 130 }
    Label { id: tableName; x: parent.width / 2; y: 36; width: 220; bold: true }
    Label { id: timer; x: parent.width / 2; y: 90; width: 220 }
    Spinner { id: loading; anchors.centerIn: parent }
}

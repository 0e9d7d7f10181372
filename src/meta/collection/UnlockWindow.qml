import QtQuick
import Dicehaven
import Dicehaven.Texts

// Tells how a locked item comes out of boxes, and how near the player is; for an item of the festivals, the way to
// the battle pass.
Dialog {
    id: window

    // Written by its view.
    property bool festival: false

    name: "unlock"
    title: festival ? CollectionTexts.festival : CollectionTexts.foundInBoxes
    width: 1200
    height: 1120
    hideHooks: [Handler { name: "ClickOnCancel" }]

    View { type: "UnlockCollectionItemView" }
    Halo { anchors.centerIn: face; width: 560; color: face.qualityColor }
    ItemFace { id: face; anchors.horizontalCenter: parent.horizontalCenter; y: 230; width: 680; height: 340 }
    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 596
        width: 600
        words: CollectionTexts.qualities[face.quality]
        color: face.qualityColor
        bold: true
    }
    PieceBar { id: pieceBar; anchors.horizontalCenter: parent.horizontalCenter; y: 684; width: 480 }
    // A festival's item says where it comes from in a pop-up of its own.
    Paragraph { x: 110; y: 760; width: window.width - 2 * x; height: 150; visible: !window.festival; words: CollectionTexts.collectPieces }
    DialogButtons {
        ActionButton { name: "unlock:vouchers"; tone: "night"; sprite: "ui/voucher"; words: VoucherTexts.useVouchers; handler: "OnUseVoucherOnThisItemClicked" }
        ActionButton { name: "unlock:ok"; visible: !window.festival; words: CommonTexts.ok; handler: "ClickOnCancel" }
        ActionButton { name: "unlock:battlePass"; visible: window.festival; icon: "pass"; words: BattlePassTexts.pass; handler: "OnBattlePassButtonClicked" }
    }
}

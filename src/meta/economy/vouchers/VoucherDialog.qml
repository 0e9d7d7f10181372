import QtQuick
import Dicehaven
import Dicehaven.Texts

// Spends vouchers on the pieces of a locked item, over the window that tells how to win it.
Dialog {
    id: dialog

    // Written by its views: the vouchers held from common to legendary, and the item's quality and pieces.
    property var counts: [0, 0, 0, 0]
    property int quality: 0
    property int pieces: 0
    property int piecesNeeded: 1
    property bool won: false
    readonly property int held: counts[quality]
    readonly property color qualityColor: ItemStyle.qualityColors[quality]

    name: "voucher"
    title: VoucherTexts.title
    // Wide enough for its three buttons side by side.
    width: 1640
    height: 1180
    hideHooks: [Handler { name: "OnExitCandidatePanelClicked" }]

    View { type: "VouchersView" }
    View { type: "VoucherConsumptionView" }

    Halo { anchors.centerIn: face; width: 540; color: dialog.qualityColor }
    ItemFace { id: face; anchors.horizontalCenter: parent.horizontalCenter; y: 220; width: 640; height: 320 }
    ProgressBar { id: pieceBar; anchors.horizontalCenter: parent.horizontalCenter; y: 580; width: 480; height: 52 }
    Label {
        id: pieceWords
        anchors.centerIn: pieceBar
        width: 560
        words: dialog.won ? VoucherTexts.unlocked : dialog.pieces + "/" + dialog.piecesNeeded
        size: Theme.captionSize
        bold: true
        style: Text.Outline
        styleColor: Theme.night
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 666
        spacing: 20
        layoutDirection: Language.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight

        Picture { width: 96; height: 96; sprite: "ui/voucher"; color: dialog.qualityColor }
        Label {
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, 760)
            words: VoucherTexts.youHold(dialog.held, CollectionTexts.qualities[dialog.quality])
            bold: true
            color: dialog.qualityColor
        }
    }
    Paragraph { x: 110; y: 790; width: dialog.width - 2 * x; height: 120; words: VoucherTexts.howItWorks }
    DialogButtons {
        ActionButton {
            name: "voucher:unlock"
            tone: "night"
            sprite: "ui/voucher"
            words: VoucherTexts.unlockWithOne
            handler: "UseVoucherOnThisItem"
        }
        ActionButton {
            name: "voucher:one"
            tone: "night"
            sprite: "ui/voucher"
            words: VoucherTexts.onePiece
            handler: "OnUseOneVoucherOnThisClicked"
        }
        ActionButton {
            name: "voucher:rest"
            width: 520
            words: dialog.won ? VoucherTexts.unlockNow : VoucherTexts.unlockFor(dialog.piecesNeeded - dialog.pieces)
            sprite: "ui/voucher"
            handler: "OnUseEnoughVoucherToUnlockOnThisClicked"
        }
    }
    Firework { id: sparks; x: dialog.width / 2; y: pieceBar.y }
}

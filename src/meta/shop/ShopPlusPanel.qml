import QtQuick
import Dicehaven
import Dicehaven.Texts

// The shop's Plus tab. The shop sells no membership: it tells what Plus brings and that it comes from gift codes and
// from other players' gifts, with the way to the field where a code is typed.
Flickable {
    id: panel

    property int tab

    anchors.fill: parent
    visible: false
    interactive: false

    Card {
        anchors { fill: parent; topMargin: 24; bottomMargin: 24 }
        tone: "well"
    }
    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width - 160, 1500)
        spacing: 40

        Icon { anchors.horizontalCenter: parent.horizontalCenter; icon: "crown"; size: 170; color: Theme.brass }
        Heading { width: parent.width; size: Theme.headingSize; words: ShopTexts.plusHeading }
        Paragraph { width: parent.width; height: 240; words: PlusTexts.perks }
        Paragraph { width: parent.width; height: 140; words: PlusTexts.howToJoin; color: Theme.brass }
        ActionButton {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 640
            name: "shop:plusCode"
            icon: "gift"
            words: ShopTexts.typeACode
            event: "Open_Settings"
        }
    }
}

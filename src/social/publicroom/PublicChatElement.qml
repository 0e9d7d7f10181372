import QtQuick
import Dicehaven
import Dicehaven.Texts

// One message of the public chat room: the sender's avatar and badges, the name with the time it came, and the text
// or the sticker. The bubble is as wide as its words, up to three quarters of the list.
Item {
    id: element

    // Set by the view: how many spaces the name stands from where the line begins, and the house's notices.
    property int indent: 0
    property bool isHouseNotice: false
    // The width of a space of the indent.
    readonly property real spaceWidth: 19
    readonly property real widest: width * 0.75
    // A notice of the house has no avatar to keep clear of: its name line starts where its words do.
    readonly property real nameStart: isHouseNotice ? 40 : indent * spaceWidth + 24

    width: parent ? parent.width : 0
    height: bubble.height + 8

    LayoutMirroring.enabled: Language.rightToLeft
    LayoutMirroring.childrenInherit: true

    View { type: "PublicChatElement" }

    PressButton {
        id: bubble

        name: "chatroom:message"
        anchors.left: parent.left
        width: Math.min(element.widest, Math.max(element.nameStart + nameText.implicitWidth + 40,
                                                 body.start + messageWidth.implicitWidth + 40,
                                                 sticker.visible ? body.start + sticker.width + 60 : 0,
                                                 copyButton.visible ? body.start + messageWidth.implicitWidth + copyButton.width + 60 : 0))
        height: Math.max(avatar.visible ? 170 : 0, body.y + body.height + 24)
        handler: "OnClicked"

        CardSkin { tone: element.isHouseNotice ? "well" : "night" }
        AvatarFrame { id: avatar; anchors { left: parent.left; top: parent.top; margins: 24 } width: 120 }
        Item { id: avatarRing; visible: avatar.visible }
        Row {
            anchors { left: parent.left; leftMargin: avatar.visible ? 160 : 24; top: parent.top; topMargin: 8 }
            PublicBadge { id: giftBadge }
            PublicBadge { id: plusBadge }
            PublicBadge { id: specialBadge }
            PublicBadge { id: moderatorBadge }
            PublicBadge { id: championBadge }
        }
        NameLabel {
            id: nameText
            x: Language.rightToLeft ? bubble.width - width - element.nameStart : element.nameStart
            anchors.top: parent.top
            anchors.topMargin: 36
            // As wide as it may grow, its lines beginning where the language's do: a width that followed the name's own
            // would loop through the shortening of a long name.
            width: element.widest - element.nameStart - 40
            size: Theme.captionSize
            bold: false
            leading: true
        }
        Item {
            id: body

            readonly property real start: avatar.visible ? 160 : 40

            // Clear of the copy button, which stands at the bubble's end beside the words' last line.
            anchors { left: parent.left; leftMargin: start; right: parent.right; rightMargin: copyButton.visible ? copyButton.width + 20 : 40 }
            y: 120
            height: sticker.visible ? 300 : messageText.height

            // Aligned by its own script, which the element's mirroring must not turn round again.
            Paragraph { id: messageText; width: parent.width; leading: true; size: Theme.bodySize; LayoutMirroring.enabled: false }
            // The words at their full size, each line unbroken: the bubble takes their width. The paragraph wraps and
            // shrinks its words to the width that the bubble leaves it, so its own size may not decide the bubble's.
            Text { id: messageWidth; visible: false; text: messageText.text; font: messageText.font; textFormat: Text.PlainText }
            Picture { id: sticker; anchors.left: parent.left; width: 300; height: 300; fit: Picture.Contain; visible: false }
            Rectangle {
                id: goldenFrame
                anchors { fill: sticker; margins: -12 }
                radius: 24
                color: "transparent"
                border { color: Theme.brass; width: 8 }
                visible: false
            }
        }
        IconButton {
            id: copyButton
            anchors { right: parent.right; bottom: parent.bottom }
            name: "chatroom:copy"
            icon: "copy"
            handler: "CopyMyMessage"
            visible: false
        }
        Pill {
            id: copiedNotice
            anchors { right: copyButton.left; verticalCenter: copyButton.verticalCenter }
            words: PublicChatTexts.copied
            visible: false
        }
    }
    Particles {
        id: celebration
        anchors.centerIn: bubble
        sprites: ["ui/spark"]; colors: [Theme.brass, Theme.cream, Theme.turquoise]
        count: 36; size: 60; life: 1.2; distance: 600
    }
}

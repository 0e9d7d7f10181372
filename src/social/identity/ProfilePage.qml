import QtQuick
import Dicehaven
import Dicehaven.Texts

// The player as others see them, beside the details and the statistics.
Page {
    id: page

    required property ProfileChip chip
    readonly property alias badges: badges
    property bool isFemale: false
    property string savedEmail

    name: "profile"
    title: ProfileTexts.title
    showOn: ["Open_Profile"]
    hideOn: ["Close_Profile", "Start_Game"]
    showHooks: Handler { name: "OnProfileButtonClicked" }
    enterHooks: Handler { name: "SetMyPage"; argument: 1012 }

    View {
        type: "ProfileView"
        property list<Item> nameTexts: [nameText, page.chip.nameText]
        property Item nameInputField: details.nameField
        property Item mailInputField: details.mailField
        property Item pleasePutRightEmailPanel: details.wrongEmailNote
        property Item playfabIdText: details.idText
        property Item copyButton: details.copyButton
        property Item copiedPanel: details.copiedNote
        property Item estatesDropdown: details.provinces
        property Item countryText: details.countryText
    }

    // The card leads the line: on the left in English, on the right where the language reads from the right.
    Card {
        id: portrait
        anchors { left: page.body.left; top: page.body.top; bottom: page.body.bottom }
        LayoutMirroring.enabled: Language.rightToLeft
        width: 760

        Halo { anchors.centerIn: avatar; width: 700; opacity: 0.35; turns: false }
        MyAvatar {
            id: avatar
            anchors.horizontalCenter: parent.horizontalCenter
            y: 104
            width: 380

            MyLeagueFrame { GoldenRing { anchors.margins: 0; visible: avatar.golden } }
        }
        // On the portrait's corner where the line begins; the card's mirroring moves anchors only.
        MyFlag { x: Language.fromStart(126, width, portrait.width); y: 380; width: 170 }
        Label { id: pingText; x: 560; y: 24; width: 170; size: Theme.smallestSize; visible: false }
        NameLabel { id: nameText; x: 40; y: 530; width: parent.width - 2 * x; size: 68 }
        MyTitle { x: 40; y: 626; width: parent.width - 2 * x; size: Theme.bodySize }
        BadgeRow { id: badges; anchors.horizontalCenter: parent.horizontalCenter; y: 710; badgeSize: 96 }
        ExperienceBar { x: 60; y: 840; width: 640; height: 130 }
        ActionButton {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 56 }
            width: 600
            name: "profile:rename"
            icon: "edit"
            words: ProfileTexts.changeName
            event: "Open_ChangeName"
        }
    }

    Tabs {
        id: tabs
        anchors { horizontalCenter: sheets.horizontalCenter; top: page.body.top }
        currentIndex: 1
        layoutDirection: Language.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight

        Tab { index: 0; width: 560; name: "profile:details"; icon: "profile"; words: ProfileTexts.details }
        Tab { index: 1; width: 560; name: "profile:statistics"; icon: "stats"; words: ProfileTexts.statistics }
    }
    Item {
        id: sheets
        anchors { right: page.body.right; bottom: page.body.bottom }
        LayoutMirroring.enabled: Language.rightToLeft
        width: 1660
        height: 1040

        ProfileDetails { id: details; visible: tabs.currentIndex === 0; isFemale: page.isFemale; savedEmail: page.savedEmail }
        StatisticsSheet { visible: tabs.currentIndex === 1 }
    }
}

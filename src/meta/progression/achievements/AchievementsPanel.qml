import QtQuick
import Dicehaven
import Dicehaven.Texts

// The achievements: six pages behind their buttons, each a grid of cards, those won first.
Dialog {
    id: panel

    // The red sign of the menu's button, lit while a reward waits.
    required property Item menuSign

    name: "achievements"
    title: AchievementTexts.achievements
    showOn: ["Open_Achievements"]
    hideOn: ["Close_Achievements", "Start_Game"]
    enterHooks: Handler { name: "SetMyPage"; argument: 1013 }
    width: 2300
    height: 1260

    View {
        type: "AchievementService"
        property string goldRewardSprite: "ui/coins"
        property string titleRewardSprite: "rewards/title"
        property string lootboxRewardSprite: "rewards/box"
        property var creditWords: AchievementTexts.credit
        property var avatarWords: AchievementTexts.avatar
        property var checkerSetWords: AchievementTexts.checkerSet
        property var titleWords: AchievementTexts.title
        property var lootboxWords: AchievementTexts.lootbox
        property Item grid: cards.container
        property list<Item> scrollBars: [cards]
        property list<Item> headers: [statistics, consistency, pvp, festivals, misc, fos]
        property list<Item> headerSigns: [statistics.sign, consistency.sign, pvp.sign, festivals.sign, misc.sign, fos.sign]
        property Item menuSign: panel.menuSign
    }
    View { type: "CurrentProgressView" }

    Row {
        id: headers
        anchors.horizontalCenter: parent.horizontalCenter
        y: panel.body.y
        readonly property real textScale: Math.min(statistics.fit, consistency.fit, pvp.fit, festivals.fit, misc.fit, fos.fit)

        spacing: 20
        layoutDirection: Language.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight

        AchievementHeader { id: statistics; textScale: headers.textScale; page: "Statistics"; icon: "stats"; words: AchievementTexts.pages[0] }
        AchievementHeader { id: consistency; textScale: headers.textScale; page: "Consistency"; icon: "calendar"; words: AchievementTexts.pages[1] }
        AchievementHeader { id: pvp; textScale: headers.textScale; page: "Pvp"; icon: "dice"; words: AchievementTexts.pages[2] }
        AchievementHeader { id: festivals; textScale: headers.textScale; page: "Festivals"; icon: "lantern"; words: AchievementTexts.pages[3] }
        AchievementHeader { id: misc; textScale: headers.textScale; page: "Misc"; icon: "star8"; words: AchievementTexts.pages[4] }
        AchievementHeader { id: fos; textScale: headers.textScale; page: "FOS"; icon: "medal"; words: AchievementTexts.pages[5] }
    }

    ScrollGrid {
        id: cards
        name: "ach:cards"
        anchors { fill: panel.body; topMargin: headers.height + 24 }
        layoutDirection: Language.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight
    }
    StatusNote {
        anchors.centerIn: cards
        status: cards.container.visibleChildren.length === 0 ? "empty" : ""
        emptyWords: AchievementTexts.noneHere
        emptyIcon: "trophies"
    }
    // Where the cards wait while the grid is put in order.
    Item { id: holding; visible: false }

    Component { id: card; AchievementCard {} }
}

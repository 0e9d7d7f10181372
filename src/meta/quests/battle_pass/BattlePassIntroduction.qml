import QtQuick
import Dicehaven
import Dicehaven.Texts

// A season's introduction: its scene, what it pays, and a switch that keeps it away for the rest of the year.
Dialog {
    id: intro

    // "Christmas", "Fall", "Spring" or "Summer".
    required property string season
    required property var words
    required property string switchHandler
    // The season's avatar, checker and dice, as its pass pays them.
    required property list<string> prizes

    name: "bpIntro:" + season
    width: 1800
    height: 1300
    showOn: ["Open_BpIntro_" + season]
    hideOn: ["Start_Game", "Open_BattlePass"]
    showHooks: Handler { name: "OnIntroductionPageOpened" }

    Picture {
        id: scene
        x: intro.body.x
        y: intro.body.y
        width: intro.body.width
        height: 420
        sprite: "backgrounds/loading_" + intro.season.toLowerCase()
        fit: Picture.Cover
        radius: 28
    }
    Row {
        anchors { horizontalCenter: scene.horizontalCenter; verticalCenter: scene.bottom }
        spacing: 60

        Repeater {
            model: intro.prizes

            Item {
                required property string modelData
                width: 200
                height: 200

                Card { anchors.fill: parent; tone: "lit" }
                Picture { anchors { fill: parent; margins: 22 } sprite: parent.modelData; fit: Picture.Contain }
            }
        }
    }
    Paragraph {
        x: intro.body.x
        y: scene.y + scene.height + 125
        width: intro.body.width
        height: 190
        size: 44
        words: intro.words
    }
    SwitchRow {
        name: intro.name + ":hide"
        anchors.horizontalCenter: parent.horizontalCenter
        y: intro.height - 340
        width: 900
        icon: "eye_off"
        words: BattlePassTexts.doNotShow
        handler: intro.switchHandler
    }
    DialogButtons {
        ActionButton { name: intro.name + ":open"; icon: "pass"; words: BattlePassTexts.open; event: "Open_BattlePass" }
    }
}

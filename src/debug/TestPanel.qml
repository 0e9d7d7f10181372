import QtQuick
import Dicehaven

// The developers' panel: a button, slider or switch for each cheat, test and switch for the next start. A run with
// --debug fills it a second after the first login; it stays empty otherwise, and only such a run can open it.
Page {
    id: page

    // Records { kind: "button", "slider" or "toggle", label, name, on, seconds }, in the panel's order.
    property var rows: []
    // Records { sprite }, one for each checker set.
    property var checkerSets: []

    name: "testPanel"
    title: ({
        en: "Test panel", fa: "پنل آزمایش", ar: "لوحة الاختبار", es: "Panel de pruebas", tr: "Test paneli",
        ru: "Панель тестов"
    })
    showOn: ["Open_TestPanel"]
    hideOn: ["Close_TestPanel", "Start_Game"]
    onHideStarted: checkers.visible = false

    View { type: "TestItemsManager"; property Item checkersParentParent: checkers }

    ScrollGrid {
        name: "testPanel:rows"
        anchors { fill: page.body; bottomMargin: 40 }
        layoutDirection: Language.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight

        Repeater {
            model: page.rows

            TestPanelRow {}
        }
    }

    // The checker sets to choose from, over the rows.
    Item {
        id: checkers
        anchors.fill: parent
        visible: false

        Rectangle { anchors.fill: parent; color: Theme.scrim }
        Blocker { anchors.fill: parent }
        Card {
            anchors.centerIn: parent
            width: 1760
            height: 900

            IconButton {
                anchors { right: parent.right; top: parent.top; margins: 24 }
                LayoutMirroring.enabled: Language.rightToLeft
                name: "testPanel:checkers:close"
                icon: "close"
                onTapped: checkers.visible = false
            }
            ScrollGrid {
                anchors { fill: parent; margins: 40; topMargin: 140 }
                layoutDirection: Language.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight

                Repeater {
                    model: page.checkerSets

                    PressButton {
                        required property var modelData
                        required property int index

                        width: 180
                        height: 180
                        name: "testPanel:checkers:" + index
                        handler: "OnCheckerSetPicked"
                        argument: index

                        CardSkin { tone: "row" }
                        Picture { anchors { fill: parent; margins: 24 } sprite: modelData.sprite; fit: Picture.Contain }
                    }
                }
            }
        }
    }
}

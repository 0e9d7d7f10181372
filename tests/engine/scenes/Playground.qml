import QtQuick
import Dicehaven

Item {
    View {
        type: "Playground"
        property list<Item> marks: [box, label]
        property var numbers: [3, 4]
        property color tint: "#ff0000"
    }

    Rectangle { id: box; x: 100; y: 100; width: 200; height: 200; color: "white" }
    TextElement { id: label; y: 400; content: "ready"; color: "white" }
    Picture { id: ring; x: 400; width: 300; height: 300; sprite: "board/checker_white"; fillMethod: Picture.Radial }
    Button { name: "go"; y: 600; width: 200; height: 200; handler: "Note"; argument: "go"; event: "Open_Sheet" }
    Button { id: knob; name: "knob"; x: 400; y: 600; width: 200; height: 200; draggable: true }
    InputElement { id: input; name: "input"; y: 900; width: 600; height: 110 }
    Item { id: shelf; x: 1000; y: 100; width: 400; height: 400; scale: 2; visible: false }
    Component {
        id: tokenPrefab
        Item {
            required property string word
            View { type: "Token" }
        }
    }

    ClipPlayer {
        id: animator
        Clip {
            name: "Wave"
            PauseAnimation { duration: 500 }
            ClipEvent { handler: "Note"; argument: "halfway" }
            NumberAnimation { target: box; property: "rotation"; from: 0; to: 90; duration: 500 }
        }
    }

    SnapList {
        id: cards
        name: "cards"
        y: 1100
        width: 2560
        height: 300
        panelWidth: 500
        Repeater {
            model: 5
            Button { required property int index; name: "card:" + index; width: 500; height: 300 }
        }
    }

    // Cards that rest at the start of a narrower list, with room inside its edges.
    SnapList {
        id: shelfCards
        x: 1520
        y: 150
        width: 1000
        height: 300
        panelWidth: 300
        spacing: 20
        restsAtStart: true
        inset: 40
        Repeater {
            model: 4
            Item { width: 300; height: 220 }
        }
    }

    Panel {
        isPage: true
        startsOpen: true
        modal: false
        hidesOnBack: false
        enterHooks: Handler { name: "Note"; argument: "home" }
    }
    Panel {
        isPage: true
        showOn: ["Open_Sheet"]
        enterHooks: Handler { name: "Note"; argument: "sheet" }
        Button { name: "inside"; width: 200; height: 200 }
    }
}

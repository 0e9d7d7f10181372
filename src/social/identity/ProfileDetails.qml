import QtQuick
import Dicehaven

// What players can say about themselves, and the id by which friends find them.
Card {
    id: details

    property bool isFemale
    property string savedEmail
    readonly property alias nameField: nameEntry.field
    readonly property alias mailField: mailEntry.field
    readonly property alias wrongEmailNote: wrongEmailNote
    readonly property alias provinces: provinces
    readonly property alias countryText: countryText
    readonly property alias idText: idText
    readonly property alias copyButton: copyButton
    readonly property alias copiedNote: copiedNote

    // A caption on the side from which the language is read, and what it names beside it.
    component Line: Row {
        property alias icon: glyph.icon
        property alias words: caption.words
        default property alias content: place.data

        spacing: 28
        layoutDirection: Language.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight

        data: [
            Icon { id: glyph; y: 24 },
            Label { id: caption; width: 330; height: Theme.touchSize; leading: true; color: Theme.muted },
            Item { id: place; width: 1080; height: Theme.touchSize }
        ]
    }
    // A field that is committed by Enter or by the button beside it.
    component Entry: Item {
        id: entry

        property string name
        property string handler
        property bool isSaved: false
        readonly property alias field: field

        anchors.fill: parent

        Handler { id: commit; name: entry.handler }
        TextField { id: field; name: entry.name; width: 936; onAccepted: commit.send() }
        RoundButton {
            anchors.right: parent.right
            name: entry.name + ":save"
            icon: "check"
            tone: entry.isSaved ? "turquoise" : "night"
            handler: entry.handler
        }
    }
    component Note: Pill { y: 116; z: 1; height: 72; visible: false }

    anchors.fill: parent

    Column {
        anchors.centerIn: parent
        spacing: 72

        Line {
            icon: "edit"
            words: ProfileTexts.name

            Entry { id: nameEntry; name: "profile:name"; handler: "OnNameEndValueChanged"; field.hint: ProfileTexts.nameHint }
        }
        Line {
            icon: "mail"
            words: ProfileTexts.email

            Entry {
                id: mailEntry
                name: "profile:email"
                handler: "OnMailEndValueChanged"
                isSaved: field.text !== "" && field.text === details.savedEmail
                field.hint: ProfileTexts.emailHint
            }
            Note { id: wrongEmailNote; width: 936; tone: "madder"; words: ProfileTexts.wrongEmail }
        }
        Line {
            icon: "profile"
            words: ProfileTexts.gender

            Repeater {
                model: ["male", "female"]

                Tab {
                    id: choice

                    required property string modelData

                    // In the order of the model from where the line begins.
                    x: (modelData === "female") !== Language.rightToLeft ? 550 : 0
                    width: 530
                    height: Theme.touchSize
                    name: "profile:" + modelData
                    icon: modelData
                    words: ProfileTexts[modelData]
                    selected: details.isFemale === (modelData === "female")
                    onTapped: if (!selected) flip.send()

                    Handler { id: flip; name: "OnGenderClicked" }
                }
            }
        }
        Line {
            icon: "pin"
            words: provinces.visible ? ProfileTexts.province : ProfileTexts.country

            Label { id: countryText; anchors.fill: parent; words: ProfileTexts.unknown }
            DropDown {
                id: provinces
                width: parent.width
                name: "profile:province"
                options: ProfileTexts.provinces
                visible: false
                onPicked: index => move.send(index)

                Handler { id: move; name: "OnChangeEstate" }
            }
        }
        Line {
            icon: "friends"
            words: ProfileTexts.playerId

            Label { id: idText; width: copyButton.visible ? 936 : parent.width; height: parent.height; words: ProfileTexts.notConnected }
            RoundButton {
                id: copyButton
                anchors.right: parent.right
                name: "profile:copy"
                icon: "copy"
                handler: "OnCopyPlayfabIdClicked"
                visible: false
            }
            Note { id: copiedNote; anchors.right: parent.right; width: 360; tone: "turquoise"; words: ProfileTexts.copied }
        }
    }
}

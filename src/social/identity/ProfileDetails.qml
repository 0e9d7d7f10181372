import QtQuick
import Dicehaven
import Dicehaven.Texts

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

    anchors.fill: parent

    Column {
        anchors.centerIn: parent
        spacing: 72

        ProfileLine {
            icon: "edit"
            words: ProfileTexts.name

            ProfileEntry { id: nameEntry; name: "profile:name"; handler: "OnNameEndValueChanged"; field.hint: ProfileTexts.nameHint }
        }
        ProfileLine {
            icon: "mail"
            words: ProfileTexts.email

            ProfileEntry {
                id: mailEntry
                name: "profile:email"
                handler: "OnMailEndValueChanged"
                isSaved: field.text !== "" && field.text === details.savedEmail
                field.hint: ProfileTexts.emailHint
            }
            ProfileNote { id: wrongEmailNote; width: 936; tone: "madder"; words: ProfileTexts.wrongEmail }
        }
        ProfileLine {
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
        ProfileLine {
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
        ProfileLine {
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
            ProfileNote { id: copiedNote; anchors.right: parent.right; width: 360; tone: "turquoise"; words: ProfileTexts.copied }
        }
    }
}

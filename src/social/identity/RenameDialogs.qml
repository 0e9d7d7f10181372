import QtQuick
import Dicehaven
import Dicehaven.Texts

// Changing one's name, by choice or on demand, and the word that it has worked.
Item {
    anchors.fill: parent

    RenameDialog {
        id: chosen
        name: "rename"
        title: ProfileTexts.changeName
        words: ProfileTexts.nameRule
        showOn: ["Open_ChangeName"]
        hideOn: ["Start_Game"]

        View {
            type: "ChangeYourNameView"
            property list<Item> dialogs: [chosen, demanded]
        }
    }
    RenameDialog {
        id: demanded
        name: "forceRename"
        title: ProfileTexts.chooseName
        words: ProfileTexts.nameRefused
        closable: false

        View { type: "ForceRenameView" }
    }
    MessageDialog {
        id: successPanel
        name: "renamed"
        height: 620
        title: ProfileTexts.renamed
        words: ProfileTexts.renamedNote
        hideHooks: Handler { name: "OnNameChangeAcknowledged" }
    }
}

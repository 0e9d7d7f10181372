import QtQuick
import Dicehaven
import Dicehaven.Texts

// What the operator says when the game may not go on: it cannot be closed, and its one way out quits.
Dialog {
    id: barrier

    closable: false

    DialogButtons { ActionButton { name: barrier.name + ":quit"; words: OperatorTexts.quit; handler: "OnQuitClicked" } }
}

import QtQuick
import Dicehaven
import Dicehaven.Texts

// What a list shows in place of its rows.
Column {
    id: note

    // "loading", "empty", "failed", or "" once there are rows.
    property string status
    property var emptyWords: CommonTexts.empty
    property string emptyIcon: "tea"
    property var failedWords: CommonTexts.failed
    // With a handler, a failure offers to try again.
    property alias retryHandler: retry.handler

    anchors.centerIn: parent
    width: 900
    spacing: Theme.gap
    visible: status !== ""

    Spinner { anchors.horizontalCenter: parent.horizontalCenter; visible: note.status === "loading" }
    Icon {
        anchors.horizontalCenter: parent.horizontalCenter
        visible: note.status !== "loading"
        icon: note.status === "failed" ? "wifi_off" : note.emptyIcon
        size: 140
    }
    Paragraph {
        width: parent.width
        color: Theme.muted
        words: note.status === "loading" ? CommonTexts.loading : note.status === "failed" ? note.failedWords : note.emptyWords
    }
    ActionButton {
        id: retry
        anchors.horizontalCenter: parent.horizontalCenter
        visible: note.status === "failed" && handler !== ""
        name: "retry"
        words: CommonTexts.retry
    }
}

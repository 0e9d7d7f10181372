import QtQuick
import Dicehaven
import Dicehaven.Texts

// Where a bug report is typed, "bugReport:text", and sent, "bugReport:send". Below the field the report shows as the
// game would draw it; the thanks come once the backend has it.
Dialog {
    id: dialog

    // Shown once the backend has the report.
    property Item thanks

    name: "bugReport"
    title: SupportTexts.reportBug
    showOn: ["Open_BugReport"]
    hideOn: ["Close_BugReport"]
    width: 1500
    height: 860
    onShowStarted: field.forceActiveFocus()

    View {
        type: "ReportBugService"
        property Item reportBugInputField: field
        property Item reportText: preview
        property Item thanksForReporting: dialog.thanks
    }
    Handler { id: send; name: "SendReport" }

    Paragraph {
        id: explanation
        anchors { left: dialog.body.left; right: dialog.body.right; top: dialog.body.top }
        height: 120
        size: 42
        color: Theme.muted
        words: SupportTexts.bugExplanation
    }
    TextField {
        id: field
        anchors { left: dialog.body.left; right: dialog.body.right; top: explanation.bottom; topMargin: 20 }
        name: "bugReport:text"
        hint: SupportTexts.bugHint
        maximumLength: 2000
        onAccepted: send.send()
    }
    Paragraph {
        id: preview
        anchors { left: dialog.body.left; right: dialog.body.right; top: field.bottom; topMargin: 16 }
        height: 130
        size: 40
    }
    DialogButtons {
        ActionButton { name: "bugReport:send"; icon: "send"; words: SupportTexts.send; onTapped: send.send() }
    }
}

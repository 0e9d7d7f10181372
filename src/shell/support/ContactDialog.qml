import QtQuick
import Dicehaven
import Dicehaven.Texts

// Settings → Contact: the ways to the makers that this build knows, and the bug report. "contact:email",
// "contact:messenger", "contact:page", "contact:reportPlayer" and "contact:bug".
Dialog {
    id: dialog

    name: "contact"
    title: SupportTexts.contactTitle
    showOn: ["Open_Contact"]
    hideOn: ["Close_Contact", "Open_BugReport"]
    width: 1200
    height: Theme.headerHeight + buttons.height + 110

    View {
        type: "ContactUsService"
        property Item emailButton: email
        property Item messengerButton: messenger
        property Item contactPageButton: page
        property Item reportPlayerButton: reportPlayer
    }

    Column {
        id: buttons
        anchors { horizontalCenter: parent.horizontalCenter; top: dialog.body.top; topMargin: 16 }
        spacing: 24

        ActionButton {
            id: email
            name: "contact:email"; icon: "mail"; words: SupportTexts.email; tone: "night"
            width: 820; handler: "SendEmail"
        }
        ActionButton {
            id: messenger
            name: "contact:messenger"; icon: "send"; words: SupportTexts.messenger; tone: "night"
            width: 820; handler: "OpenTelegram"
        }
        ActionButton {
            id: page
            name: "contact:page"; icon: "chat"; words: SupportTexts.contactPage; tone: "night"
            width: 820; handler: "OpenContactUsPage"
        }
        ActionButton {
            id: reportPlayer
            name: "contact:reportPlayer"; icon: "flag"; words: SupportTexts.reportPlayer; tone: "night"
            width: 820; handler: "OpenReportPage"
        }
        ActionButton {
            name: "contact:bug"; icon: "warning"; words: SupportTexts.reportBug
            width: 820; event: "Open_BugReport"
        }
    }
}

import QtQuick
import Dicehaven

// Settings → Contact, the bug report and its thanks, "bugThanks".
Item {
    anchors.fill: parent

    ContactDialog {}
    BugReportDialog { thanks: thanks }
    MessageDialog { id: thanks; name: "bugThanks"; title: SupportTexts.thanksTitle; words: SupportTexts.thanks }
}

import QtQuick
import Dicehaven
import Dicehaven.Texts

// Settings → Contact, the bug report and its thanks, "bugThanks".
Item {
    anchors.fill: parent

    ContactDialog {}
    BugReportDialog { thanks: thanks }
    MessageDialog { id: thanks; name: "bugThanks"; title: SupportTexts.thanksTitle; words: SupportTexts.thanks }
}

import QtQuick
import Dicehaven

// Reports each tap on the button it stands in to the analytics.
View {
    required property string parentPanelName
    required property string buttonEventName

    type: "NewAnalytics_Button_EventSender"
}

import QtQuick
import Dicehaven

// Tells a player that the operator has switched the log on for them.
Caption {
    anchors { left: parent.left; bottom: parent.bottom; leftMargin: 160; bottomMargin: 4 }
    size: Theme.smallestSize
    words: ({
        en: "Log is on", fa: "گزارش روشن", ar: "السجل مفعل", es: "Registro activo", tr: "Günlük açık", ru: "Журнал включён"
    })
}

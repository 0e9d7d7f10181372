import QtQuick
import Dicehaven

// Tells a player that the operator has switched the log on for them. Its place along the bottom is its parent's to give.
Caption {
    anchors { bottom: parent.bottom; bottomMargin: 4 }
    size: Theme.smallestSize
    words: ({
        en: "Log is on", fa: "گزارش روشن", ar: "السجل مفعل", es: "Registro activo", tr: "Günlük açık", ru: "Журнал включён"
    })
}

import QtQuick
import Dicehaven

// Tells a player that the operator has switched the log on for them.
Caption {
    anchors { right: parent.right; bottom: parent.bottom; rightMargin: 20; bottomMargin: 4 }
    size: Theme.smallestSize
    words: ({
        en: "Log is on", fa: "گزارش روشن", ar: "السجل مفعل", es: "Registro activo", tr: "Günlük açık", ru: "Журнал включён"
    })
}

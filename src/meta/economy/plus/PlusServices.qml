import QtQuick
import Dicehaven

Item {
    View { type: "PlusService" }
    View { type: "PleaseBuyPlusView" }
}

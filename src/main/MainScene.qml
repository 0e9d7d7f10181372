import QtQuick
import Dicehaven

Item {
}

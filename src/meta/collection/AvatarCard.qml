import QtQuick
import Dicehaven

ItemCard {
    View { type: "AvatarView" }
}

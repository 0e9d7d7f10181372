import QtQuick
import Dicehaven

// The country, the flags and the badges.
Item {
    id: services

    required property ProfileChip chip
    required property ProfilePage page

    View { type: "QN_UserIp"; property int timeoutSeconds: 8 }
    View { type: "FlagService"; property string defaultFlagSprite: "badges/no_flag" }
    View {
        type: "BadgesService"
        property Component badgeView: PlayerBadge {}
        property Item selfMenuBadgeGrid: services.chip.badges
        property Item selfProfileBadgeGrid: services.page.badges
    }
}

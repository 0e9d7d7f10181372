import QtQuick
import Dicehaven

// The switches of a build.
View {
    type: "GameController"

    // The store's build, in which friends and the chat room are closed.
    property bool bazaarBuild: false
    // Shows features that are not finished.
    property bool underDevelopment: false
    // Special offers take every day for a weekend day.
    property bool fakeWeekend: false

    // What is in sight only with --debug, only with the stored key "UserDebug", and with either.
    property list<Item> debugItems
    property list<Item> userDebugItems
    property list<Item> logItems
    // Only in the store's build.
    property list<Item> objectsThatNeedToBeOnWhenBazar
    // Only when the settings name a privacy policy.
    property list<Item> privacyPolicyItems

    // The rest counts only with --debug.

    // Logs in as a test player, whose id ends in `pcBuildNewPlayer`.
    property bool pcBuild: false
    property string pcBuildNewPlayer: ""
    // Skips the PlayFab login.
    property bool offlineMode: false
    // Ignores the stored backend preference.
    property bool forceBackend: false
    property bool useLocalServerInstead: false
    property bool useThisServerAddressInstead: false
    property string serverAddressToUseInstead: ""
    // A moderator's private messages go only to the log.
    property bool isServer: false

    property bool noOnlineBot: false
    property bool unlimmittedTurnTime: false
    property bool temporarilyActivateTurbo: false
    property bool doNotAutoMoveTableScroller: false

    // Replaces the game clock's date; the time of day stays. The command line's --fake-date, --festival-day and
    // --fake-pass, which win over these, set the date, the festival month and day and the battle pass's track.
    property bool useFakeDateTime: false
    property int fakeYear: 2025
    property int fakeMonth: 1
    property int fakeDay: 1
    // The festival calendar's month and day, when both are set.
    property int fakeFestivalMonth: 0
    property int fakeFestivalDay: 0
    // 0 forces the free battle pass and 1 the premium one; 2 forces nothing.
    property int fakeBattlePassType: 2

    property bool testShowVideoOfferingAnyways: false
    property bool testShowBundle: false
    property int testBundleId: 0
}

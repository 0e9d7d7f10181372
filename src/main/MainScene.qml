import QtQuick
import Dicehaven
import Dicehaven.Texts

// Everything after the loading screen, in layers from back to front.
Item {
    // What has no look.
    Item {
        id: services

        AppServices {
            controller.debugItems: [ping, settingsPage.testPanelButton]
            controller.userDebugItems: [developerMark]
            controller.logItems: [settingsPage.logButton]
            controller.privacyPolicyItems: [settingsPage.privacyButton]
        }
        BackendServices {}
        Audio {}
        Notifications {}
        RoomServices {}
        ChatServices {}
        BotServices {}
        ProgressionServices {}
        PurseServices { notEnoughTicketPopup: notEnoughTickets; notEnoughCoinsPopup: notEnoughCoins }
        IdentityServices { chip: menu.profileChip; page: profilePage }
        ShopServices {}
        PlusServices {}
        CollectionServices { shop: shopWindow; picker: stickerPicker }
        View { type: "SharedViewService"; property Item battlePassPopUp: battlePassScreens.passPage }
        View { type: "BartendersService"; property string goldOffering: "mascot/gold" }
        AdServices {}
        View { type: "BazarService" }
        View { type: "BazarAnyView" }
        View { type: "GoogleRateIntent" }
    }

    Item {
        id: match
        anchors.fill: parent

        MatchScreen { id: matchScreen; scoreScreen: score; search: matchmaking }
        ScoreScreen { id: score }
        RematchCover {}
        View { type: "GameStateSharedView"; property Item menuObject: menu.hub }
    }

    // Both go at once when the match takes over from the search's opened board, which covers them.
    MainMenu { id: menu; whatIsTurbo: turboDialog; hideDuration: matchScreen.takesOver ? 0 : 160 }
    VideoOffer {}
    MatchmakingPanel { id: matchmaking; hideDuration: matchScreen.takesOver ? 0 : 260 }

    Item {
        id: pages
        anchors.fill: parent

        ShopWindow { id: shopWindow; successPanel: purchaseSuccess; messageOnTheTips: windows.messageAt === "shop" }
        LootBoxPanel { id: boxesPanel; menu: menu; shop: shopWindow }
        LatePanel { showOn: ["Open_Leaderboard"]; LeaderboardPage {} }
        SettingsPage { id: settingsPage; messageOnTheHint: windows.messageAt === "settings" }
        LatePanel { showOn: ["Open_Log"]; LogPage {} }
        TestPanel {}
        ProfilePage { id: profilePage; chip: menu.profileChip }
        FriendsPage { removeDialog: friendsDialogs.removeDialog; fullDialog: friendsDialogs.fullDialog }
        SpectatePage {}
        PublicChatRoomPage { id: chatRoomPage; card: chatRoomCard }
        // Good news bursts over the pages but beneath the pop-ups, whose words it would cover.
        Firework { id: happyBurst; x: 1280; y: 640; count: 80; emission: 0.4; life: 1.6; distance: 1000; fall: 420 }
    }

    Item {
        id: popUps
        anchors.fill: parent

        BoardSkinPanel {}
        GameInProgressDialog {}
        TurboDialog { id: turboDialog }
        StickerPicker { id: stickerPicker }
        UnlockWindow { id: containsInBoxPopup }
        VoucherDialog {}
        BundlePanel {}
        LatePanel { showOn: ["Open_PurchaseHistory"]; PurchaseHistoryPanel {} }
        AchievementsPanel { menuSign: menu.achievementsSign }
        WeeklyStatisticsPanel {}
        BattlePassScreens {
            id: battlePassScreens
            menuButton: menu.battlePassButton
            mainMenuBackground: menu.backdrop
            matchMakingBackground: matchmaking.backdrop
            ingameBackground: matchScreen.backdrop
            questsPopup: passQuests
            stages: [score.passStage, boxesPanel.passStage]
            overBoard: matchScreen.isOpen && !score.isOpen
        }
        PassQuestsPanel { id: passQuests }
        WeeklyProgressPanel { menuButton: menu.weeklyQuestsButton }
        CurrentFestival {
            button: menu.festiveButton; avatarMark: shopWindow.avatarsFestivalMark; checkersMark: shopWindow.checkersFestivalMark
            boxesMark: menu.boxesFestivalMark; boxSealMark: shopWindow.boxesFestivalMark
        }
        MiniFestivalPanels { nowruzButton: menu.nowruzButton; valentineButton: menu.valentineButton; chineseNewYearButton: menu.chineseNewYearButton }
        MessageDialog { id: containsInShopBundlesPopup; name: "bundles"; title: ShopTexts.shop; words: CollectionTexts.foundInBundles }
        ReconnectPanels {}
        NotEnoughTicketsDialog { id: notEnoughTickets }
        NotEnoughCoinsDialog { id: notEnoughCoins }
        DailyRewardPopup { menuButton: menu.dailyRewardButton }
        DailyVideoPopup {}
        RenameDialogs {}
        LatePanel { showOn: ["Open_DiceRecords"]; DiceRecordsWindows {} }
        FirstTimeSteps { visible: menu.hasArrived }
        LanguageOffer {}
        RateUsPanel { menuNotif: menu.rateUsButton.notif }
        RewardedRateUsPopup {}
        VoucherConversionDialogs {}
        OperatorNotices { chatRoomNotice: chatRoomPage.notice }
        PlusPanel { id: plusPanel; menuButton: menu.plusButton }
        RemindersPopup { bell: menu.remindersButton; dailyRewardHand: menu.dailyRewardHand; dailyTicketHand: plusPanel.ticketHand }
        PurchaseSuccessPanel { id: purchaseSuccess }
        SpecialOfferPanel { menuButton: menu.specialOfferButton }
        PublicChatRoomProfileCard { id: chatRoomCard }
        FriendChatPanel {}
        FriendsDialogs { id: friendsDialogs }
        SharedProfileCard {}
        // Over the panel from which a gift is taken.
        GiftsWindows {}
        SupportDialogs {}
        FriendsGameInvitation {}
    }

    // Flying coins, messages and the busy cover.
    Item {
        id: overlays

        // Where the developer's read-outs begin, from the notes' side.
        readonly property real readoutsInset: windows.cornerInset + (upload.visible ? upload.width + 12 : 0)

        anchors.fill: parent

        FloatingExperience { levelUpBursts: [score.levelUpBurst] }
        GlobalWindows { id: windows; overBoard: matchScreen.isOpen && !score.isOpen; happy: happyBurst }
        GrantedAchievement {}
        RewardClaimed {}
        CurrencyFlights {}
        UploadStrip { id: upload; x: windows.notesFromRight ? parent.width - width - windows.cornerInset : windows.cornerInset }
        // A developer's read-outs continue the row of notes, past those that show.
        PingText { id: ping; x: windows.notesFromRight ? parent.width - width - overlays.readoutsInset : overlays.readoutsInset }
        DeveloperMark {
            id: developerMark
            readonly property real inset: overlays.readoutsInset + (ping.width > 0 ? ping.width + 24 : 0)
            x: windows.notesFromRight ? parent.width - width - inset : inset
        }
    }

    // Above everything, the busy cover too.
    AdScreens {}
}

import QtQuick
import Dicehaven
import Dicehaven.Texts

// The panels of the three mini festivals, and what each prize pays. A prize's `id` is the wins it asks; `prize` names a
// PrizeType, `amount` how many, and `vip` that it is for Plus members.
Item {
    id: panels

    required property Item nowruzButton
    required property Item valentineButton
    required property Item chineseNewYearButton

    anchors.fill: parent

    View {
        type: "MiniFestivalService"
        property list<Item> nowruzPrizes: nowruz.prizeViews
        property list<Item> valentinePrizes: valentine.prizeViews
        property list<Item> chineseNewYearPrizes: chineseNewYear.prizeViews
    }

    MiniFestivalPanel {
        id: nowruz
        festival: "Nowruz"
        title: FestivalTexts.nowruz
        banner: "festivals/nowruz"
        showHooks: Handler { name: "StartOnFestivalView" }
        prizes: [
            { id: 1, prize: "Credit", amount: 200, picture: "ui/coins" },
            { id: 2, prize: "Ticket", amount: 2, picture: "rewards/tickets" },
            { id: 3, prize: "CommonBox", amount: 1, picture: "rewards/box" },
            { id: 4, prize: "Credit", amount: 400, picture: "ui/coins" },
            { id: 5, prize: "RareVoucher", amount: 3, picture: "rewards/voucher_common" },
            { id: 6, prize: "Ticket", amount: 4, picture: "rewards/tickets" },
            { id: 7, prize: "CommonBox", amount: 2, picture: "rewards/box", vip: true },
            { id: 8, prize: "EpicVoucher", amount: 2, picture: "rewards/voucher_epic" },
            { id: 9, prize: "LegendaryBox", amount: 1, picture: "rewards/box_legendary" },
            { id: 10, prize: "Skin", amount: 1, picture: "festivals/skin_nowruz", vip: true }
        ]

        View {
            type: "MiniFestivalEventView_Nowruz"
            property Item popup: nowruz
            property Item menuIcon: panels.nowruzButton
            property Item progressBar: nowruz.progressBar
            property Item pointer: panels.nowruzButton.pointer
            property Item prizeMark: panels.nowruzButton.prizeMark
        }
    }
    MiniFestivalPanel {
        id: valentine
        festival: "Valentine"
        title: FestivalTexts.valentine
        banner: "festivals/valentine"
        showHooks: [Handler { name: "StartOnFestivalView" }, Handler { name: "OnEnterValentinePopUp" }]
        hideHooks: Handler { name: "OnExitValentinePopUp" }
        prizes: [
            { id: 1, prize: "Ticket", amount: 2, picture: "rewards/tickets" },
            { id: 2, prize: "Credit", amount: 250, picture: "ui/coins" },
            { id: 3, prize: "RareVoucher", amount: 2, picture: "rewards/voucher_common" },
            { id: 4, prize: "CommonBox", amount: 1, picture: "rewards/box" },
            { id: 5, prize: "Credit", amount: 500, picture: "ui/coins", vip: true },
            { id: 6, prize: "Ticket", amount: 5, picture: "rewards/tickets" },
            { id: 7, prize: "EpicVoucher", amount: 1, picture: "rewards/voucher_epic" },
            { id: 8, prize: "CommonBox", amount: 2, picture: "rewards/box" },
            { id: 9, prize: "LegendaryBox", amount: 1, picture: "rewards/box_legendary" },
            { id: 10, prize: "Skin", amount: 1, picture: "festivals/skin_valentine", vip: true }
        ]

        View {
            type: "MiniFestivalEventView_Valentine"
            property Item popup: valentine
            property Item menuIcon: panels.valentineButton
            property Item progressBar: valentine.progressBar
            property Item pointer: panels.valentineButton.pointer
            property Item prizeMark: panels.valentineButton.prizeMark
        }
    }
    MiniFestivalPanel {
        id: chineseNewYear
        festival: "ChineseNewYear"
        title: FestivalTexts.chineseNewYear
        banner: "festivals/chinese_new_year"
        showHooks: [Handler { name: "StartOnFestivalView" }, Handler { name: "OnEnterChineseNewYearPopUp" }]
        hideHooks: Handler { name: "OnExitChineseNewYearPopUp" }
        prizes: [
            { id: 1, prize: "Credit", amount: 200, picture: "ui/coins" },
            { id: 2, prize: "RareVoucher", amount: 2, picture: "rewards/voucher_common" },
            { id: 3, prize: "Ticket", amount: 3, picture: "rewards/tickets" },
            { id: 4, prize: "CommonBox", amount: 1, picture: "rewards/box" },
            { id: 5, prize: "Credit", amount: 450, picture: "ui/coins" },
            { id: 6, prize: "EpicVoucher", amount: 1, picture: "rewards/voucher_epic" },
            { id: 7, prize: "Ticket", amount: 5, picture: "rewards/tickets", vip: true },
            { id: 8, prize: "CommonBox", amount: 2, picture: "rewards/box" },
            { id: 9, prize: "LegendaryBox", amount: 1, picture: "rewards/box_legendary" },
            { id: 10, prize: "Skin", amount: 1, picture: "festivals/skin_chinese_new_year", vip: true }
        ]

        View {
            type: "MiniFestivalEventView_ChineseNewYear"
            property Item popup: chineseNewYear
            property Item menuIcon: panels.chineseNewYearButton
            property Item progressBar: chineseNewYear.progressBar
            property Item pointer: panels.chineseNewYearButton.pointer
            property Item prizeMark: panels.chineseNewYearButton.prizeMark
        }
    }
}

#!/usr/bin/env python3
"""Takes a screenshot of every screen of the game, in each language and at each window size.

    scripts/screens.py OUT [--only NAME,...] [--languages en,fa] [--sizes 1920,2340] [--workers N] [--port P]

Each screen in SCREENS is reached from a fresh profile by the driver's taps, with the local server running; the PNGs
go to OUT/WIDTH/LANGUAGE/NAME.png, each with NAME.json, the texts in sight and those cut short, and OUT/notes.txt
lists what those texts show that is worth a look. docs/screens.md says what to look at in each. ./test does not run
this: it takes a while, and what it makes is for eyes.

A way there is a list of the driver's commands (docs/architecture.md), and a few of this script's own:
    admin WORDS          the server's operator command; {me} and {rival} stand for the two players' ids, in any
                         step, and {me.user} and {rival.user} for their user names on the backend; {in-days:N}
                         is the date N days from now, as the operator writes an end
    rival STEP           a second player, on a fresh profile of its own at the menu, takes the step
    play-until CONTROL [S]  both players play their turns until a tap would reach CONTROL, at most S seconds (300)
    restart [OPTIONS]    the game ends and starts again on the same profile, with these options in place of the first
    choose-language      the language of the run chosen in Settings, where the screen's options say "own-language"
    until CONTROL [S]    waits, at most S seconds of game time (30), until a tap would reach CONTROL, or one of
                         several CONTROL|CONTROL
    tap-if CONTROL       taps CONTROL if a tap would reach it, as an ad's close that may come or not
    tap-last PREFIX      taps the last control in reach whose name begins with PREFIX, as the newest line of a chat
    until-text TEXT [S]  the same, until TEXT is in sight
    reach CONTROL        drags the row or column of CONTROL (a table's card, a row of the test panel) until a tap
                         reaches it
    row-start CONTROL    drags the row of CONTROL towards its start until it moves no more, the first card in the
                         middle, wherever the row rested
    sit TABLE            reaches the table's card and taps it until the player is seated there
    server stop|start    stops the screen's server, or starts it again on the same data and ports; a way that stops
                         it has it started again at its end, whatever became of the way
    shot NAME            the screenshot NAME.png
Every screen starts at the menu (the driver's --skip-intro) in its language, chosen under Settings, unless its
options say "intro", in which case it starts at the loading screen of a fresh profile in English.
"""

import argparse
import concurrent.futures
import datetime
import http.server
import json
import os
import pathlib
import queue
import re
import shlex
import shutil
import subprocess
import sys
import tempfile
import threading
import time

ROOT = pathlib.Path(__file__).resolve().parent.parent
# Prints every command and its answer.
VERBOSE = False

# The six languages, by the code of their folder and the name of their button in Settings.
LANGUAGES = {"en": "English", "fa": "Farsi", "ar": "Arabic", "es": "Spanish", "tr": "Turkish", "ru": "Russian"}
# A desktop window and a phone held sideways.
SIZES = {"1920": (1920, 1080), "2340": (2340, 1080)}

# The menu settles (the first login's pop-ups come and go), and the language is chosen as a player would, in Settings.
ARRIVE = ["wait 5"]
CHOOSE_LANGUAGE = ["tap settings", "wait 1", "tap language:{language}", "wait 1", "tap settings:back", "wait 1"]


class Screen:
    """One way through the game and the screenshots taken on it.

    options: the game's extra options ("--debug", "--festival-day 03-20"); "intro" for a start without --skip-intro,
    and "own-language" for a way that chooses the language itself, with the step choose-language. server: the
    server's extra options, for a server of this screen's own.
    """

    def __init__(self, name, what, steps, options=(), server=()):
        self.name = name
        self.what = what
        self.steps = steps
        self.options = list(options)
        self.server = list(server)


# The own side (seat 1) has one checker left, on its 23rd point, and the rival twelve at home: a roll of 6 6 ends the
# match. Only a server that keeps the boards games write (--test-moves) takes it.
# A checker is "id|seat|place|stack"; seat 1's tray is 26, seat 2's is -1.
LAST_CHECKER = "_".join([f"{checker}|1|26|{checker}" for checker in range(14)] + ["14|1|23|0"] + [
    f"{checker}|2|{place}|{stack}" for checker, (place, stack) in enumerate(
        [(6, 0), (6, 1), (6, 2), (5, 0), (5, 1), (4, 0), (4, 1), (3, 0), (3, 1), (2, 0), (2, 1), (1, 0),
         (-1, 0), (-1, 1), (-1, 2)])])
# The mirror of that: the rival (seat 2) has one checker left, on its 2nd point, and the own side twelve at home.
RIVALS_LAST_CHECKER = "_".join([f"{checker}|1|{place}|{stack}" for checker, (place, stack) in enumerate(
    [(19, 0), (19, 1), (19, 2), (20, 0), (20, 1), (21, 0), (21, 1), (22, 0), (22, 1), (23, 0), (23, 1), (24, 0),
     (26, 0), (26, 1), (26, 2)])] + [f"{checker}|2|-1|{checker}" for checker in range(14)] + ["14|2|2|0"])
# At the own roll: the board above, the dice, the roll and the last checker borne off.
WIN_NOW = ["until roll 120", f"board " + LAST_CHECKER, "wait 1", "dice 6 6", "wait 0.5", "tap roll", "wait 2.5",
           "tap checker:23", "wait 4"]

# A day of a season, by the server's clock, for the screens of the season's pass and greeting: between two seasons the
# calendar runs none (from the first of January to the start of spring but for the mini festivals, among others).
SEASON_CLOCK = ["--clock", "2026-12-10 10:00:00"]

# Each screen, and its way there from a fresh profile. A step may name {language}, the language's button in Settings
# and in the first-time steps ("Farsi" and so on).
SCREENS = [
    Screen("loading", "The loading screen, as the game starts again in the chosen language",
           ["restart intro", "wait 0.6", "shot loading"]),
    Screen("first-time", "The bartender's welcome and the six first-time steps of a new player",
           ["until intro0:next 20", "tap language:{language}", "wait 1", "shot first-time-0",
            "tap intro0:next", "wait 1", "shot first-time-1", "tap intro1:yes", "wait 1", "shot first-time-2",
            "tap intro2:yes", "wait 1", "shot first-time-3", "tap intro3:white", "wait 1", "shot first-time-4",
            "tap intro4:woman", "wait 1", "shot first-time-5", "tap intro5:next", "wait 1", "shot first-time-6"],
           options=["intro"]),
    Screen("menu", "The lobby, centred on today's table, with the top bar, the bell and the dock; the season's "
           "greeting from the festive button, on a day of Christmas's season by the server's clock",
           ["shot menu", "tap festive", "wait 1", "shot menu-greeting"], server=SEASON_CLOCK),
    Screen("side-tables", "The lobby dragged to the first and to the last tables; a tap on a side card centres it, "
           "an arrow steps the row, and a tap on a table beyond the purse says so where the card stands",
           ["row-start table:4", "shot side-tables-start", "tap table:5", "wait 1", "shot side-tables-tapped",
            "tap tables:next", "wait 1", "shot side-tables-stepped", "reach table:11", "shot side-tables-end",
            "tap table:7", "wait 1", "shot side-tables-refused"]),
    Screen("match-computer", "A table against the computer: the VS screen, the first roll, the moves, the end",
           ["sit 4", "shot vs-waiting", "wait 1",
            "shot vs-computer", "until roll 20", "shot match-start", "dice 6 5", "tap roll", "wait 2",
            "shot match-rolled", "tap checker:1", "wait 1", "shot match-moved", "tap match:exit", "wait 1",
            "shot match-leave", "back", "wait 1", "tap match:settings", "wait 1", "shot match-settings"]),
    Screen("shop", "The shop, each of its tabs, the history, the bundle and the help of a counter",
           ["tap shop", "wait 1.5", "shot shop-currencies", "tap shop:plus", "wait 1", "shot shop-plus",
            "tap shop:avatars", "wait 1", "shot shop-avatars", "tap shop:stickers", "wait 1", "shot shop-stickers",
            "tap shop:titles", "wait 1", "shot shop-titles", "tap shop:checkers", "wait 1", "shot shop-checkers",
            "tap shop:dice", "wait 1", "shot shop-dice", "tap shop:boxes", "wait 1", "shot shop-boxes",
            "tap shop:history", "wait 1", "shot shop-history", "tap history:close", "wait 1",
            "tap shop:currencies", "wait 1", "tap shop:bundle", "wait 1", "shot shop-bundle", "tap bundle:close",
            "wait 1", "tap help:tickets", "wait 1", "shot shop-help-tickets"]),
    Screen("achievements", "The achievements, each of their six pages",
           ["tap achievements", "wait 1.5", "shot achievements-statistics", "tap ach:Consistency", "wait 1",
            "shot achievements-consistency", "tap ach:Pvp", "wait 1", "shot achievements-pvp", "tap ach:Festivals",
            "wait 1", "shot achievements-festivals", "tap ach:Misc", "wait 1", "shot achievements-misc",
            "tap ach:FOS", "wait 1", "shot achievements-feats"]),
    Screen("battle-pass", "The season's battle pass, its quests and its introduction, on a day of Christmas's season",
           ["tap battlePass", "wait 1.5", "shot battle-pass", "tap battlePass:quests", "wait 1.5",
            "shot battle-pass-quests", "back", "wait 1", "tap battlePass:intro", "wait 1.5", "shot battle-pass-intro"],
           server=SEASON_CLOCK),
    Screen("daily-quests", "The week's daily quests and their boxes",
           ["tap weeklyQuests", "wait 1.5", "shot daily-quests"]),
    Screen("profile", "The profile: about me, the statistics, the dice records, the week, the rename",
           ["tap profile", "wait 1.5", "shot profile-statistics", "tap profile:details", "wait 1",
            "shot profile-details", "tap profile:statistics", "wait 1", "tap stats:dice", "wait 1.5",
            "shot profile-dice-records", "back", "wait 1", "tap stats:weekly", "wait 1.5", "shot profile-weekly",
            "back", "wait 1", "tap profile:rename", "wait 1", "shot profile-rename"]),
    Screen("settings", "Settings, Contact and the bug report: the field, its shaped preview and the thanks",
           ["tap settings", "wait 1.5", "shot settings", "tap setting:contact", "wait 1", "shot contact",
            "tap contact:bug", "wait 1", "shot bug-report", "tap bugReport:text", "type dice stuck after a double",
            "wait 1", "shot bug-report-typed", "tap bugReport:send", "wait 2", "shot bug-report-thanks"]),
    Screen("leaderboards", "The leaderboards", ["tap leaders", "wait 2", "shot leaderboards"]),
    Screen("chat-room", "The public chat room, with a line of the player's own and one of another player",
           ["tap chatroom", "wait 2", "shot chat-room-empty", "tap chatroom:input", "type Good evening, tea house!",
            "tap chatroom:send", "wait 2", "rival tap chatroom", "rival wait 1", "rival tap chatroom:input",
            "rival type Salaam! Who is up for a game?", "rival tap chatroom:send", "rival wait 1", "wait 3",
            "shot chat-room"]),
    Screen("friends", "Friends: the empty list, the search, the requests", 
           ["tap friends", "wait 1.5", "shot friends-empty", "tap friends:search", "wait 1.5", "shot friends-search",
            "tap friends:requests", "wait 1.5", "shot friends-requests"]),
    Screen("bell", "The bell and its rows", ["tap reminders", "wait 1.5", "shot bell"]),
    Screen("pand", "The menu's Pand panel, a tip slid in beside its button", ["tap pand", "wait 1.5", "shot pand"]),
    Screen("rate-us", "The menu's plain rating panel, and its answer to five stars",
           ["tap rateUs", "wait 1.5", "shot rate-us", "tap rateUs:star:5", "wait 1", "shot rate-us-five",
            "tap rateUs:submit", "wait 2", "shot rate-us-sent"]),
    Screen("plus", "What Plus brings, to a player without it", ["tap plus", "wait 1.5", "shot plus"]),
    Screen("daily-video", "The videos for rewards, and the video itself",
           ["tap videos", "wait 1.5", "shot daily-video", "tap videos:slot0", "wait 3", "shot daily-video-playing"]),
    Screen("daily-reward", "The daily reward, collected from the menu's corner",
           ["tap dailyReward", "wait 0.5", "shot daily-reward", "wait 3", "tap dailyReward", "wait 1.5",
            "shot daily-reward-next"]),
    Screen("gifts", "The gifts to give, given and received", ["tap gifts", "wait 1.5", "shot gifts"]),
    Screen("boxes-empty", "The boxes' page with no box to open", ["tap boxes", "wait 1.5", "shot boxes-empty"]),
    Screen("box-opening", "A box opened: the gift code Welcome gives three, the box bursts, its cards turn over",
           ["tap settings", "wait 1", "tap setting:giftCode", "type Welcome", "tap setting:redeemCode", "wait 2",
            "shot gift-code-welcome", "tap settings:back", "wait 1.5", "tap boxes", "wait 1.5", "shot boxes-ready",
            "tap boxes:box", "wait 0.5", "shot box-opening-burst", "wait 1", "shot box-opening-lid",
            "until card:0 10", "shot box-opening-cards", "tap card:0", "wait 1", "tap card:1", "wait 1", "tap card:2",
            "wait 1", "tap card:3", "wait 1", "tap card:4", "wait 2", "shot box-opening-turned"]),
    Screen("plus-member", "Plus to a member, after the gift code HavenPlus: the days left, the daily tickets, the gift",
           ["tap settings", "wait 1", "tap setting:giftCode", "type HavenPlus", "tap setting:redeemCode", "wait 3",
            "tap settings:back", "wait 1.5", "tap plus", "wait 1.5", "shot plus-member"]),
    Screen("mini-festival-nowruz", "Nowruz's prizes for online wins, on a day of the festival",
           ["shot menu-nowruz", "tap festival:Nowruz", "wait 1.5", "shot mini-festival-nowruz", "tap Nowruz:prize:5",
            "wait 1", "shot mini-festival-nowruz-locked"],
           options=["--debug", "--festival-day 03-20"]),
    Screen("mini-festival-valentine", "Valentine's prizes for online wins, on a day of the festival",
           ["tap festival:Valentine", "wait 1.5", "shot mini-festival-valentine"],
           options=["--debug", "--festival-day 02-14"]),
    Screen("mini-festival-chinese-new-year", "The Chinese New Year's prizes for online wins, on a day of the festival",
           ["tap festival:ChineseNewYear", "wait 1.5", "shot mini-festival-chinese-new-year"],
           options=["--debug", "--festival-day 01-30"]),
    Screen("match-online", "Two people at the Tea House, each with text chat on: the VS screen, a turn, the double "
           "offered and taken, the chat of the match, the rival's leaving and the win",
           ["admin title set OnlinePvpMode PlayerOnly",
            "tap settings", "wait 1", "tap setting:textChat", "wait 0.5", "tap settings:back",
            "rival tap settings", "rival wait 1", "rival tap setting:textChat", "rival wait 0.5",
            "rival tap settings:back", "rival sit 1", "wait 1", "sit 1", "wait 0.3", "shot vs-online",
            "play-until double 120", "shot match-online", "tap double", "wait 0.5", "shot match-double-confirm",
            "tap double:decline", "wait 0.5",
            "rival play-until double 120", "rival tap double", "rival wait 0.5", "rival tap double:accept",
            "until doubled:accept 10", "shot match-double-offer", "tap doubled:accept", "wait 1.5",
            "tap match:chat", "wait 1", "shot match-chat-empty", "tap chat:input", "type Good game so far!",
            "tap chat:send", "wait 1", "rival tap match:chat", "rival wait 1", "rival tap chat:input",
            "rival type Thanks, you too. Tea after this?", "rival tap chat:send", "wait 2", "shot match-chat",
            "tap chat:tab:settings", "wait 1", "shot match-chat-settings", "tap chat:close", "rival tap chat:close",
            "wait 1.5", "tap match:exit", "wait 1", "shot match-leave-online", "tap exit:decline", "wait 1",
            "rival tap match:exit", "rival wait 1", "rival tap exit:accept", "wait 3", "shot match-rival-left",
            "wait 3", "shot match-end-forfeit"]),
    Screen("match-end", "A match won by the last checker borne off, and a rematch asked and accepted. The server keeps "
           "the board that the game writes (its --test-moves), so the match is set one roll from its end",
           ["admin title set OnlinePvpMode PlayerOnly", "sit 1", "rival sit 1", "play-until roll 120",
            "board " + LAST_CHECKER, "wait 1", "dice 6 6", "wait 0.5", "shot match-last-checker", "tap roll",
            "wait 2.5", "shot match-bear-off", "tap checker:23", "wait 4", "shot match-end-won",
            "until score:rematch 20", "tap score:rematch", "wait 1", "shot rematch-asked",
            "rival until rematch:accept 20", "rival tap rematch:accept", "wait 3", "shot rematch-accepted"],
           server=["--test-moves"]),
    Screen("match-end-lost", "A match lost by the rival's last checker borne off, set one roll from its end as in "
           "match-end",
           ["admin title set OnlinePvpMode PlayerOnly", "sit 1", "rival sit 1", "rival play-until roll 120",
            "rival board " + RIVALS_LAST_CHECKER, "rival wait 1", "rival dice 6 6", "rival wait 0.5", "rival tap roll",
            "wait 2.5", "rival tap checker:2", "wait 5", "shot match-end-lost"],
           server=["--test-moves", *SEASON_CLOCK]),
    Screen("rate-us-rewarded", "The pop-up after two online wins in a row, from the third start on: its prizes, five "
           "stars and the thanks. The server keeps the board the game writes, so each match is set one roll from "
           "its end (see match-end)",
           ["restart", "restart", "sit 1", *WIN_NOW, "until score:next 20", "tap score:next", "wait 2",
            "until roll|ad:close 120", "tap-if ad:close", *WIN_NOW, "until score:menu 20", "tap score:menu", "wait 2",
            "until rewardedRate:star:5|ad:close 30", "tap-if ad:close", "until rewardedRate:star:5 30",
            "shot rate-us-rewarded", "tap rewardedRate:star:5", "wait 1", "shot rate-us-rewarded-five",
            "tap rewardedRate:submit", "wait 3", "shot rate-us-rewarded-sent"],
           server=["--test-moves"]),
    Screen("friends-rival", "Friends with another player: a request received and accepted, the list, the friend's "
           "card, the chat between the two, the removal's question, and the friend's invitation to a game once the "
           "friend has Plus (the gift code HavenPlus)",
           ["tap profile", "wait 1.5", "tap profile:rename", "wait 1", "tap rename:name", "type Shirin",
            "tap rename:save", "wait 2", "shot profile-renamed", "tap renamed:accept", "wait 1", "back", "wait 1",
            "tap settings", "wait 1", "tap setting:friendRequests", "wait 0.5", "tap settings:back",
            "rival tap profile", "rival wait 1.5", "rival tap profile:rename", "rival wait 1", "rival tap rename:name",
            "rival type Kaveh", "rival tap rename:save", "rival wait 2", "rival tap renamed:accept", "rival wait 1",
            "rival back", "rival wait 1", "rival tap settings", "rival wait 1", "rival tap setting:friendRequests",
            "rival wait 0.5", "rival tap settings:back", "rival wait 1", "rival tap friends", "rival wait 1.5",
            "rival tap friends:search", "rival wait 1", "rival tap friends:name", "rival type {me.user}",
            "rival tap friends:searchButton", "wait 2",
            "tap friends", "wait 1.5", "tap friends:requests", "wait 2", "shot friends-request",
            "tap request0:accept", "wait 2", "tap friends:list", "wait 2", "shot friends-list", "tap friend0:card",
            "wait 2", "shot friend-card", "tap-if playerCard:close", "wait 3", "tap friend0:chat", "wait 1.5",
            "shot friend-chat-empty",
            "tap friendChat:text", "type Are you at the Veranda tonight?", "tap friendChat:send", "wait 1",
            "rival tap friends:list", "rival wait 1.5", "rival tap friend0:chat", "rival wait 1.5",
            "rival tap friendChat:text", "rival type Yes, after nine. Bring your dice!", "rival tap friendChat:send",
            "wait 3", "shot friend-chat", "back", "wait 1", "tap friend0:remove", "wait 1", "shot friend-remove",
            "tap removeFriend:decline", "wait 1", "rival tap-if friendChat:close", "rival wait 1",
            "rival tap friends:back", "rival wait 1", "rival tap settings", "rival wait 1",
            "rival tap setting:giftCode", "rival type HavenPlus", "rival tap setting:redeemCode", "rival wait 3",
            "rival tap settings:back", "rival wait 1", "rival tap friends", "rival wait 2", "rival tap friend0:invite",
            "until invitation:accept 20", "shot friend-invitation"]),
    Screen("chat-room-card", "A sender's card in the public chat room, opened from the newest line; the room keeps "
           "the lines of the earlier ways on the same server",
           ["rival tap chatroom", "rival wait 1.5", "rival tap chatroom:input",
            "rival type Salaam! Who is up for a game?", "rival tap chatroom:send", "rival wait 1", "tap chatroom",
            "wait 3", "tap-last chatroom:message:", "wait 2", "shot chat-room-card"]),
    Screen("chat-room-moderation", "A moderator's card of a sender whose name is Persian, and the room once the "
           "sender is muted: the card closed, the ban notice in the player's language with the Persian name in it",
           ["admin data set {me} Moderator 1", "restart", "wait 3",
            "rival tap profile", "rival wait 1.5", "rival tap profile:rename", "rival wait 1", "rival tap rename:name",
            "rival type کاوه", "rival tap rename:save", "rival wait 2", "rival tap renamed:accept", "rival wait 1",
            "rival back", "rival wait 1", "tap chatroom", "wait 3", "tap chatroom:input", "type Welcome!",
            "tap chatroom:send", "wait 2", "rival tap chatroom", "rival wait 1.5", "rival tap chatroom:input",
            "rival type Salaam! Who is up for a game?", "rival tap chatroom:send", "rival wait 1", "wait 2",
            "tap-last chatroom:message:", "wait 2", "shot chat-room-moderator-card", "tap chatroomcard:mute1", "wait 4",
            "shot chat-room-ban-notice"]),
    Screen("chat-room-muted", "A player in the chat room muted by a moderator: put out to the menu and told why",
           ["admin data set {rival} Moderator 1", "rival restart", "rival wait 3", "wait 3", "tap chatroom",
            "until chatroom:input 20", "tap chatroom:input", "type Cheap coins, write to me", "tap chatroom:send", "wait 1", "rival tap chatroom",
            "rival wait 3", "rival tap-last chatroom:message:", "rival wait 2", "rival tap chatroomcard:mute1",
            "wait 1.5", "shot chat-room-muted"]),
    Screen("language-offer", "The offer of Russian to a player in Russia, made at the start, which a player who "
           "plays in Russian is not made; the server tells the country (its --country RU)",
           ["until languageOffer:ru:later 20", "tap languageOffer:ru:later", "wait 1", "choose-language", "restart",
            "wait 2", "shot language-offer"],
           options=["own-language"], server=["--country", "RU"]),
    Screen("special-offer", "The weekend offer on a Thursday of the server's clock (its --clock)",
           ["until offer:close|specialOffer 20", "shot special-offer-menu", "tap-if specialOffer", "wait 1.5",
            "shot special-offer"], server=["--clock", "2026-12-31 10:00:00"]),
    Screen("match-extras", "Against the computer: the stickers, the leave and the house ad that follows it; the "
           "Brazier's turbo question; the Balcony, where nobody plays",
           ["sit 4", "until roll 20", "tap match:stickers", "wait 1.5", "shot match-stickers", "tap-if stickers:close",
            "wait 1", "tap match:exit", "wait 1", "tap exit:accept", "wait 3", "shot interstitial",
            "until ad:close|score:menu|tables 20", "tap-if ad:close", "wait 1", "until score:menu|tables 20",
            "tap-if score:menu", "wait 2", "reach table:8", "tap table:8", "wait 1", "tap-if table:8", "wait 1.5",
            "shot turbo", "tap turbo:hide", "wait 0.5", "back", "wait 1", "reach table:11", "tap table:11", "wait 1",
            "tap-if table:11", "wait 2", "shot spectate"]),
    Screen("video-offer", "The video offer: in a match against the computer, 15 to 35 s after its start, and on the "
           "menu once back from it. The first visit's request draws none, so the match's is the first to show",
           ["sit 4", "until videoOffer 60", "wait 1", "shot video-offer-match", "tap match:exit", "wait 1",
            "tap exit:accept", "until ad:close|score:menu|tables 20", "tap-if ad:close", "wait 1",
            "until score:menu|tables 20", "tap-if score:menu", "wait 2", "until ad:close|tables 20", "tap-if ad:close",
            "until videoOffer 20", "wait 1", "shot video-offer-menu"]),
    Screen("room-properties", "A match of a --debug run, with the room's properties shown by its button",
           ["sit 4", "until roll 20", "wait 2", "tap match:roomProperties", "wait 1", "shot room-properties"],
           options=["--debug"]),
    Screen("log-page", "The log of a --debug run, from Settings",
           ["tap settings", "wait 1", "tap setting:log", "wait 2", "shot log-page"], options=["--debug"]),
    Screen("daily-quest-claim", "The Plus quest done at the first login, which shows a player without Plus the way "
           "to Plus in place of its claim",
           ["tap weeklyQuests", "wait 1.5", "shot daily-quest-plus", "tap quest:plus:0", "wait 1",
            "shot daily-quest-to-plus"]),
    Screen("not-enough", "What a purchase out of reach says: three tickets for more coins than the player has, and "
           "a locked item with its vouchers",
           ["tap shop", "wait 1.5", "tap product:100", "wait 0.5", "shot shop-not-enough-coins", "wait 3",
            "tap shop:avatars", "wait 1", "tap avatar:12", "wait 1.5", "shot shop-unlock", "tap unlock:vouchers",
            "wait 1.5", "shot shop-vouchers", "tap voucher:close", "wait 1", "tap-if unlock:close", "wait 1",
            "tap shop:back", "wait 1", "tap battlePass", "wait 1.5", "tap battlePass:levelUp", "wait 1.5",
            "shot battle-pass-not-enough-tickets"], server=SEASON_CLOCK),
    Screen("debug-extras", "What the test panel of a --debug run brings quickly: a hundred tickets, and a voucher "
           "bought with them",
           ["tap settings", "wait 1", "tap setting:testPanel", "wait 2", "reach test:IncreaseTicket",
            "tap test:IncreaseTicket", "wait 3", "back", "wait 1", "tap-if settings:back", "wait 1", "tap shop",
            "wait 1.5", "tap product:300", "wait 1", "shot purchase-voucher"],
           options=["--debug"]),
    Screen("not-enough-coins", "A table whose entry is more than the player's coins: the Palace, at 5000",
           ["reach table:7", "tap table:7", "wait 1", "tap-if table:7", "wait 1.5", "shot not-enough-coins"]),
    Screen("test-panel", "The test panel of a --debug run", 
           ["wait 2", "tap settings", "wait 1.5", "shot settings-debug", "tap setting:testPanel", "wait 1.5",
            "shot test-panel"], options=["--debug"]),
    Screen("reconnect", "A cut in an online match at the Tea House: the offer to come back, and the notice of the "
           "match given up. The machine sleeps and wakes (the driver's pause and resume), which closes the connection",
           ["sit 1", "until roll 60", "pause", "wait 1", "resume", "until reconnect:accept 20", "shot reconnect",
            "tap reconnect:decline", "wait 2", "shot reconnect-forfeited"]),
    Screen("reconnect-failed", "The offer to come back once more, after a try that could not reach the table: the "
           "server is stopped in an online match at the Tea House, the offer taken, and the server started again",
           ["sit 1", "until roll 60", "server stop", "until reconnect:accept 30", "tap reconnect:accept",
            "wait 1", "until reconnect:accept 30", "wait 0.5", "shot reconnect-failed", "server start"]),
    Screen("unfinished", "A start with a match left running: the game quits in a match and starts again. First the "
           "match left was against the computer, at the Courtyard, and a table is chosen; then, its Play taken at the "
           "Tea House, one online, which the room still keeps and the start offers at once",
           ["sit 4", "until roll 30", "restart", "reach table:1", "tap table:1", "wait 1", "tap-if table:1",
            "until unfinished:accept 10", "wait 0.5", "shot unfinished-computer", "tap unfinished:accept",
            "until roll 60", "restart", "until reconnect:accept 30", "wait 0.5", "shot unfinished-online"]),
    Screen("match-gift", "A gift offered across the board in an online match, each way: both players take Plus with "
           "the gift code HavenPlus and its gift; the player offers one, the rival accepts, then the rival offers one",
           ["admin title set OnlinePvpMode PlayerOnly",
            "tap settings", "wait 1", "tap setting:giftCode", "type HavenPlus", "tap setting:redeemCode", "wait 3",
            "tap settings:back", "wait 1.5", "tap plus", "wait 1.5", "tap plus:gift", "wait 2",
            "tap-if giftBought:accept", "wait 1", "back", "wait 1",
            "rival tap settings", "rival wait 1", "rival tap setting:giftCode", "rival type HavenPlus",
            "rival tap setting:redeemCode", "rival wait 3", "rival tap settings:back", "rival wait 1.5",
            "rival tap plus", "rival wait 1.5", "rival tap plus:gift", "rival wait 2", "rival tap-if giftBought:accept",
            "rival wait 1", "rival back", "rival wait 1",
            "rival sit 1", "wait 1", "sit 1", "until match:gift 60", "wait 2", "tap match:gift", "wait 1.5",
            "shot match-gift-offered", "rival until giftRequest:accept 20", "rival tap giftRequest:accept",
            "until giftAccepted:accept 20", "wait 1", "shot match-gift-accepted", "tap giftAccepted:accept",
            "wait 1", "rival tap-if giftArrived:accept", "rival wait 1", "rival tap match:gift",
            "until giftRequest:accept 20", "wait 1", "shot match-gift-request", "tap giftRequest:accept",
            "until giftArrived:accept 20", "wait 1", "shot match-gift-arrived"]),
    Screen("operator", "What the operator says at the start: an update offered, an update required (the title "
           "data's GoogleUpdate, Optional- or Force-99.0.0), and a ban of 15 days (the player's BanMessage)",
           ["admin title set GoogleUpdate Optional-99.0.0", "restart", "until update:accept 30", "wait 1",
            "shot update-offered", "admin title set GoogleUpdate Force-99.0.0", "restart", "until outdated:quit 30",
            "wait 1", "shot update-required", "admin title reset GoogleUpdate",
            "admin data set {me} BanMessage '{in-days:15}|Insults in the chat room'", "restart",
            "until ban:quit 30", "wait 1", "shot ban"]),
    Screen("operator-gift", "A product that the operator granted (the player's Granted, ShopProduct-100-1: the three "
           "tickets of the shop's card), and the operator's line in the chat room (the title data's "
           "ChatRoomPublicMessage), in Persian letters",
           ["admin data set {me} Granted ShopProduct-100-1", "restart", "until granted:accept 30", "wait 1",
            "shot granted-product", "tap granted:accept", "wait 1",
            "admin title set ChatRoomPublicMessage '3-مسابقه‌ی امشب ساعت نه شروع می‌شود، بیایید!|v0'", "restart",
            "wait 3", "tap chatroom", "wait 2", "shot chat-room-notice", "admin title reset ChatRoomPublicMessage"]),
    Screen("patch-notes", "What is new in this version, at the first start after the first-time steps",
           ["until intro0:next 20", "tap language:{language}", "wait 1", "tap intro0:next", "wait 1",
            "tap intro1:yes", "wait 1", "tap intro2:yes", "wait 1", "tap intro3:white", "wait 1", "tap intro4:woman",
            "wait 1", "tap intro5:next", "wait 1", "tap-if intro6:next", "wait 2", "restart intro",
            "until patchNotes:accept 30", "wait 1", "shot patch-notes"],
           options=["intro"]),
    Screen("voucher-conversion", "The offer to turn vouchers into tickets, and its thanks: the title data's "
           "ConvertVouchersToTickets, and vouchers of each grade in the player's data (Vouchers 3-2-1-1), which the "
           "game holds from the next start on; the offer comes at the one after",
           ["admin title set ConvertVouchersToTickets 1", "admin data set {me} Vouchers 3-2-1-1", "restart", "wait 3",
            "restart", "until convert:confirm 30", "wait 1", "shot voucher-conversion", "tap convert:confirm",
            "until converted:accept 20", "wait 1", "shot vouchers-converted"]),
    Screen("board-skins", "The skins of the Courtyard, all three owned (the player's data BoardSkins 4-1|4-2), and "
           "one chosen",
           ["admin data set {me} BoardSkins '4-1|4-2'", "restart", "reach table:4", "until skins:4 10",
            "tap skins:4", "wait 1.5", "shot board-skins", "tap skin:2", "wait 2", "shot board-skin-chosen"]),
    Screen("yalda", "Yalda's greeting from the festive button, and a poem drawn from the script's own web folder of "
           "poems. No calendar brings Yalda now: the operator's EditPrefs stores it as the festival of the moment, "
           "which a mini festival's day keeps (--debug with --festival-day 02-14)",
           ["admin data set {me} EditPrefs 'CurrentFestival╝Yalda╝string'", "restart --debug --festival-day 02-14",
            "wait 2", "restart --debug --festival-day 02-14", "until festive 20", "shot menu-yalda", "tap festive",
            "wait 1.5", "shot yalda", "tap poem", "wait 2.5", "shot yalda-poem"],
           options=["--debug", "--festival-day 02-14"]),
    Screen("player-card", "Another player's card, from the leaderboard and from the face across the board. The "
           "rival (Kaveh) takes friend requests, which makes its card public from its next upload of records, a "
           "minute on, and leads the online wins (its Online_GameWon set to 40)",
           ["admin title set OnlinePvpMode PlayerOnly", "rival tap settings", "rival wait 1",
            "rival tap setting:friendRequests", "rival wait 0.5", "rival tap settings:back", "rival wait 1",
            "rival tap profile", "rival wait 1.5",
            "rival tap profile:rename", "rival wait 1", "rival tap rename:name", "rival type Kaveh",
            "rival tap rename:save", "rival wait 2", "rival tap renamed:accept", "rival wait 1", "rival back",
            "admin stat set {rival} Online_GameWon 40", "wait 60", "tap leaders", "wait 2", "tap leaders:place1",
            "wait 2", "shot player-card-leaders", "tap playerCard:close", "wait 1", "back", "wait 1", "rival sit 1", "wait 1", "sit 1", "until roll|match:gift 60",
            "wait 2", "tap match:face1", "wait 1.5", "tap-if match:face2", "wait 2", "shot player-card-match"]),
]


class Failure(Exception):
    pass


# The web folder of the Yalda panel's poems, which the games' settings name; set once it serves.
POEMS = None
# The picture of a poem that it serves for every number, a couplet of this script's own on a page of the tea house,
# in Persian to its last line, as the poems of the longest night are in every language.
POEM_DRAWING = """<svg xmlns="http://www.w3.org/2000/svg" width="900" height="1100">
  <rect width="900" height="1100" fill="#15222E"/>
  <rect x="12" y="12" width="876" height="1076" rx="40" fill="#F3E6C8"/>
  <rect x="30" y="30" width="840" height="1040" rx="28" fill="none" stroke="#8C2F39" stroke-width="6"/>
  <rect x="52" y="52" width="796" height="996" rx="20" fill="none" stroke="#C99A3B" stroke-width="3"/>
  <circle cx="450" cy="230" r="90" fill="#B3263A"/><circle cx="420" cy="200" r="14" fill="#F7C9C0"/>
  <path d="M450 140 l-16 -34 h32 z" fill="#5B7F3A"/>
  <g font-family="Noto Naskh Arabic" font-size="64" fill="#2A1E14" text-anchor="middle">
    <text x="450" y="480">در این شب دراز، انار و چای و یار</text>
    <text x="450" y="600">سپیده می‌رسد، دل را نگه دار</text>
  </g>
  <path d="M250 700 h400" stroke="#C99A3B" stroke-width="4"/>
  <text x="450" y="820" font-family="Noto Naskh Arabic" font-size="48" fill="#8C2F39" text-anchor="middle">فالی برای بلندترین شب</text>
</svg>
"""


def serve_poems(build, folder, port):
    """Draws the poem's picture and serves it as every N.jpg of http://127.0.0.1:PORT/poems/ until the script ends."""
    global POEMS
    folder.mkdir(parents=True, exist_ok=True)
    (folder / "poem.svg").write_text(POEM_DRAWING, encoding="utf-8")
    subprocess.run(["rsvg-convert", "-o", str(folder / "poem.png"), str(folder / "poem.svg")], check=True)
    subprocess.run([str(build / "jpeg-maker"), str(folder / "poem.png"), str(folder / "poem.jpg")], check=True)
    picture = (folder / "poem.jpg").read_bytes()

    class Poems(http.server.BaseHTTPRequestHandler):
        def do_GET(self):
            found = re.fullmatch(r"/poems/\d+\.jpg", self.path)
            self.send_response(200 if found else 404)
            self.send_header("Content-Type", "image/jpeg")
            self.send_header("Content-Length", str(len(picture) if found else 0))
            self.end_headers()
            if found:
                self.wfile.write(picture)

        def log_message(self, *arguments):
            pass

    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), Poems)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    POEMS = f"http://127.0.0.1:{port}/poems/"


class Game:
    """A dicehaven-drive on a profile of its own, spoken to by lines."""

    def __init__(self, build, profile, options, server, size):
        self.log = open(profile.with_suffix(".log"), "a")
        config = profile.with_suffix(".toml")
        config.write_text(f"[window]\nwidth = {size[0]}\nheight = {size[1]}\n" +
                          (f"[links]\npoem_pictures = \"{POEMS}\"\n" if POEMS else ""))
        words = [str(build / "dicehaven-drive"), "--profile", str(profile), "--config", str(config),
                 "--server", "127.0.0.1", "--backend-port", str(server.backend_port),
                 "--room-port", str(server.room_port), "--seed", "1"]
        words += [word for option in options if option not in ("intro", "own-language") for word in shlex.split(option)]
        if "intro" not in options:
            words.append("--skip-intro")
        self.process = subprocess.Popen(words, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self.log,
                                        text=True, encoding="utf-8")

    def do(self, command):
        print(command, file=self.process.stdin, flush=True)
        line = self.process.stdout.readline()
        if not line:
            raise Failure(f"the game ended during: {command}")
        answer = json.loads(line)
        if VERBOSE:
            print(f"{command} -> {json.dumps(answer['value'] if answer['ok'] else answer, ensure_ascii=False)[:3000]}")
        if not answer["ok"]:
            raise Failure(f"{command}: {answer['error']}")
        return answer["value"]

    def close(self):
        if self.process.poll() is None:
            self.process.stdin.close()
            try:
                self.process.wait(timeout=30)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.log.close()


class Server:
    """A dicehaven-server of its own, on a data folder of its own."""

    def __init__(self, build, folder, backend_port, options=()):
        self.build = build
        self.folder = folder
        self.backend_port = backend_port
        self.room_port = backend_port + 1
        self.options = list(options)
        self.log = open(folder / "server.log", "a")
        self.process = None
        self.start()

    def start(self):
        words = [str(self.build / "dicehaven-server"), "--data", str(self.folder / "data"),
                 "--backend-port", str(self.backend_port), "--room-port", str(self.room_port),
                 # Every screen makes new accounts, many a minute.
                 "--accounts-per-address", "100000", "--connections-per-address", "1000", *self.options]
        self.process = subprocess.Popen(words, stdout=subprocess.PIPE, stderr=self.log, text=True)
        for line in self.process.stdout:
            if "ready" in line:
                break
        else:
            raise Failure(f"the server did not start; see {self.folder / 'server.log'}")
        # The rest of its output goes to the log, lest a full pipe stop it.
        threading.Thread(target=shutil.copyfileobj, args=(self.process.stdout, self.log), daemon=True).start()

    def running(self):
        return self.process is not None and self.process.poll() is None

    def stop(self):
        if self.running():
            self.process.terminate()
            self.process.wait()

    def admin(self, words):
        done = subprocess.run([str(self.build / "dicehaven-server"), "--data", str(self.folder / "data"), "admin",
                               *words], capture_output=True, text=True)
        if done.returncode != 0:
            raise Failure(f"admin {' '.join(words)}: {done.stderr.strip() or done.stdout.strip()}")
        return done.stdout

    def close(self):
        self.stop()
        self.log.close()


class Walk:
    """One screen's way, in one language and size, from a fresh profile."""

    def __init__(self, screen, language, size_name, out, build, server, folder):
        self.screen = screen
        self.language = language
        self.size = SIZES[size_name]
        self.shots = out / size_name / language
        self.shots.mkdir(parents=True, exist_ok=True)
        self.build = build
        self.server = server
        self.profile = pathlib.Path(tempfile.mkdtemp(prefix=f"{screen.name}-", dir=folder))
        self.options = screen.options
        self.games = {}
        self.taken = []
        self.title_keys = []
        self.restarted = False

    def game(self, who="me"):
        if who not in self.games:
            options = self.options if who == "me" else []
            (self.profile / who).mkdir(exist_ok=True)
            self.games[who] = Game(self.build, self.profile / who, options, self.server, self.size)
            if "intro" not in options:
                for step in ARRIVE:
                    self.games[who].do(step)
                # The profile keeps the language across a restart.
                if who == "me" and "own-language" not in options and not self.restarted:
                    self.choose_language()
        return self.games[who]

    def choose_language(self):
        if self.language != "en":
            for step in CHOOSE_LANGUAGE:
                self.game().do(step.format(language=LANGUAGES[self.language]))

    def wait(self, seconds):
        """Game time passes for both players alike, as it would for two people, and no faster than the wall clock's.
        The server draws the first turn, rolls and passes on each move in its own time, while a game left to itself
        runs a second of frames in a few milliseconds: ahead of the wall clock, a wait of two minutes for the next
        turn could end before the server had drawn the first."""
        if "rival" not in self.games:
            return self.game().do(f"wait {seconds}")
        passed = 0.0
        started = time.monotonic()
        while passed < seconds - 1e-6:
            step = min(0.25, seconds - passed)
            for each in self.games.values():
                each.do(f"wait {step}")
            passed += step
            time.sleep(max(0.0, started + passed - time.monotonic()))

    def until(self, check, what, seconds):
        waited = 0.0
        while not check():
            if waited >= seconds:
                raise Failure(f"not in {seconds} s: {what}")
            self.wait(0.5)
            waited += 0.5

    def ids(self, text):
        for who in ("me", "rival"):
            if f"{{{who}.user}}" in text:
                # The backend's user name, by which a friend is asked; the first word after the id.
                line = self.server.admin(["players", self.game(who).do("id")]).split()
                text = text.replace(f"{{{who}.user}}", line[1])
        if "{me}" in text:
            text = text.replace("{me}", self.game().do("id"))
        if "{rival}" in text:
            text = text.replace("{rival}", self.game("rival").do("id"))
        return re.sub(r"\{in-days:(\d+)\}", lambda days: (datetime.datetime.now() + datetime.timedelta(
            days=int(days.group(1)))).strftime("%Y-%m-%d %H:%M:%S"), text)

    def reach(self, who, control):
        """Drags the row or column that CONTROL belongs to, half of what is in sight at a time, until a tap reaches
        CONTROL.

        Its fellows are the controls of the same prefix ("table:", "test:"). The lobby may rest anywhere in its row, as
        on the festival's table in a season: it is dragged towards the row's start until it moves no more, then
        towards its end."""
        game = self.game(who)
        prefix = control.split(":")[0] + ":"
        towards_start = True
        for _ in range(30):
            controls = game.do("controls")
            if control in controls:
                return
            # A name with a space cannot be dragged by.
            fellows = [each for each in controls
                       if each.startswith(prefix) and each.count(":") == 1 and " " not in each]
            if len(fellows) < 2:
                # The menu is still coming in.
                self.wait(0.5)
                continue
            # From the middle, which is a card or a button even where the ends are sliders.
            middle = fellows[len(fellows) // 2]
            game.do(f"drag {fellows[0]} {middle}" if towards_start else f"drag {middle} {fellows[0]}")
            self.wait(0.8)
            if towards_start and game.do("controls") == controls:
                towards_start = False
        raise Failure(f"no drag brings {control} into reach")

    def row_start(self, who, control):
        """Drags the row of CONTROL towards its start until it moves no more."""
        game = self.game(who)
        prefix = control.split(":")[0] + ":"
        for _ in range(30):
            controls = game.do("controls")
            fellows = [each for each in controls
                       if each.startswith(prefix) and each.count(":") == 1 and " " not in each]
            if len(fellows) < 2:
                self.wait(0.5)
                continue
            game.do(f"drag {fellows[0]} {fellows[len(fellows) // 2]}")
            self.wait(0.8)
            if game.do("controls") == controls and control in controls:
                return
        raise Failure(f"the row of {control} does not come to its start")

    def play(self, who):
        """A player on turn rolls, moves a lit checker or ends the turn, whichever is possible now."""
        game = self.game(who)
        room = game.do("room")
        if not room or room.get("Turn") != json.dumps(game.do("seat")):
            return
        controls = game.do("controls")
        lit = game.do("lit")["checkers"]
        for control in ["roll", f"checker:{lit[-1]}" if lit else "done"]:
            if control in controls:
                return game.do(f"tap {control}")

    def step(self, step):
        who = "me"
        if step.startswith("rival "):
            who, step = "rival", step[len("rival "):]
        step = step.replace("{language}", LANGUAGES[self.language])
        word, _, rest = step.partition(" ")
        game = self.game(who)
        if word == "admin":
            words = shlex.split(self.ids(rest))
            if words[:2] == ["title", "set"]:
                self.title_keys.append(words[2])
            self.server.admin(words)
        elif word == "server":
            self.server.stop() if rest == "stop" else self.server.start()
        elif word == "choose-language":
            self.choose_language()
        elif word == "restart":
            self.games.pop(who).close()
            self.options = shlex.split(rest)
            self.restarted = True
            self.game(who)
        elif word == "wait" and who == "me":
            self.wait(float(rest))
        elif word == "until":
            control, _, seconds = rest.partition(" ")
            self.until(lambda: set(control.split("|")) & set(game.do("controls")), control, float(seconds or 30))
        elif word == "tap-last":
            controls = [each for each in game.do("controls") if each.startswith(rest)]
            if not controls:
                raise Failure(f"no tap reaches a control that begins with {rest}")
            game.do(f"tap {controls[-1]}")
        elif word == "tap-if":
            if rest in game.do("controls"):
                game.do(f"tap {rest}")
        elif word == "until-text":
            text, seconds = (rest.rsplit(" ", 1) + ["30"])[:2] if rest.rsplit(" ", 1)[-1].isdigit() else (rest, "30")
            self.until(lambda: any(text in shown for shown in game.do("texts")), text, float(seconds))
        elif word == "reach":
            self.reach(who, rest)
        elif word == "row-start":
            self.row_start(who, rest)
        elif word == "sit":
            # The first tap may only bring the card to the middle.
            self.reach(who, f"table:{rest}")
            for _ in range(3):
                if game.do("room") is not None:
                    break
                game.do(f"tap table:{rest}")
                self.wait(0.6)
        elif word == "play-until":
            control, _, seconds = rest.partition(" ")

            def played():
                if control in game.do("controls"):
                    return True
                self.play("me")
                self.play("rival")
                return False

            self.until(played, f"play until {control}", float(seconds or 300))
        elif word == "shot":
            game.do(f"shot {self.shots / (rest + '.png')}")
            # What the shot shows as text, for the notes.
            seen = {"texts": game.do("texts"), "cut": game.do("cut")}
            (self.shots / (rest + ".json")).write_text(json.dumps(seen, ensure_ascii=False, indent=1))
            self.taken.append(rest)
        else:
            game.do(self.ids(step))

    def run(self):
        try:
            self.game()
            for step in self.screen.steps:
                try:
                    self.step(step)
                except Failure:
                    # Where the way stopped, kept with the games' logs.
                    for who, game in self.games.items():
                        try:
                            game.do(f"shot {self.profile / (who + '-failed.png')}")
                        except Failure:
                            pass
                    raise
            for who, game in self.games.items():
                errors = game.do("errors")
                if errors:
                    raise Failure(f"the game of {who} reported: " + "; ".join(map(str, errors))[:2000])
        finally:
            for game in self.games.values():
                game.close()
            if not self.server.running():
                self.server.start()
            for key in self.title_keys:
                self.server.admin(["title", "reset", key])
        return self.taken


# The digits of the three systems, by the languages that write them.
DIGITS = {"fa": set("۰۱۲۳۴۵۶۷۸۹"), "ar": set("٠١٢٣٤٥٦٧٨٩"), "en": set("0123456789")}
LATIN = re.compile(r"[A-Za-z]{2}")


def notes(out):
    """What the shots' texts show that is worth a look, one line each: words that their boxes cut short, a label of two
    digit systems or of another language's, Latin words in Persian or Arabic, and words of another language the same as
    the English shot's. A player's name or line may be behind a note, and the English tips in Arabic."""
    found = []
    for seen_file in sorted(out.glob("*/*/*.json")):
        size, language, shot = seen_file.parent.parent.name, seen_file.parent.name, seen_file.stem
        seen = json.loads(seen_file.read_text())
        english_file = out / size / "en" / seen_file.name
        english = set(json.loads(english_file.read_text())["texts"]) if english_file.exists() else set()
        where = f"{size}/{language}/{shot}"
        found += [f"{where}: cut short: {text}" for text in seen["cut"]]
        own = DIGITS.get(language, DIGITS["en"])
        for text in dict.fromkeys(seen["texts"]):
            systems = [name for name, digits in DIGITS.items() if digits & set(text)]
            if len(systems) > 1:
                found.append(f"{where}: two digit systems: {text}")
            elif systems and not own & set(text):
                found.append(f"{where}: another language's digits: {text}")
            if language in ("fa", "ar") and LATIN.search(text):
                found.append(f"{where}: Latin: {text}")
            elif language not in ("en", "fa", "ar") and text in english and LATIN.search(text) and len(text) > 3:
                found.append(f"{where}: as in English: {text}")
    return found


def take(screen, language, size_name, out, build, server, folder):
    """Walks one screen's way in one language and size. Returns the names of the shots taken."""
    return Walk(screen, language, size_name, out, build, server, folder).run()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("out", type=pathlib.Path, help="the folder for the PNGs")
    parser.add_argument("--only", help="the screens to take, by name, comma-separated")
    parser.add_argument("--languages", default=",".join(LANGUAGES), help="comma-separated codes")
    parser.add_argument("--sizes", default=",".join(SIZES), help="comma-separated widths: 1920, 2340")
    parser.add_argument("--workers", type=int, default=3, help="games run side by side, each with its own server")
    parser.add_argument("--port", type=int, default=7450, help="the first of the ports the servers use")
    parser.add_argument("--build", type=pathlib.Path, default=ROOT / "build")
    parser.add_argument("--list", action="store_true", help="print the screens and their ways, and stop")
    arguments = parser.parse_args()

    screens = SCREENS
    if arguments.only:
        wanted = arguments.only.split(",")
        unknown = set(wanted) - {screen.name for screen in SCREENS}
        if unknown:
            parser.error("no such screen: " + ", ".join(sorted(unknown)))
        screens = [screen for screen in SCREENS if screen.name in wanted]
    if arguments.list:
        for screen in screens:
            print(f"{screen.name}: {screen.what}")
            for step in screen.steps:
                print(f"    {step}")
        return 0

    jobs = queue.Queue()
    for screen in screens:
        for language in arguments.languages.split(","):
            for size in arguments.sizes.split(","):
                jobs.put((screen, language, size))
    failures = []
    lock = threading.Lock()
    work = pathlib.Path(tempfile.mkdtemp(prefix="dicehaven-screens-"))
    # Below the servers' ports.
    serve_poems(arguments.build, work / "poems", arguments.port - 1)

    def worker(number):
        servers = {}
        try:
            while True:
                try:
                    screen, language, size = jobs.get_nowait()
                except queue.Empty:
                    return
                key = tuple(screen.server)
                if key not in servers:
                    folder = work / f"server-{number}-{len(servers)}"
                    folder.mkdir()
                    servers[key] = Server(arguments.build, folder, arguments.port + 2 * (number * 8 + len(servers)),
                                          screen.server)
                started = time.monotonic()
                try:
                    taken = take(screen, language, size, arguments.out, arguments.build, servers[key], work)
                    note = f"{', '.join(taken)} ({time.monotonic() - started:.0f} s)"
                except Exception as failure:  # Any failure of one screen is reported, and the rest go on.
                    note = f"FAILED: {failure}"
                    with lock:
                        failures.append((screen.name, language, size, str(failure)))
                with lock:
                    print(f"{size}/{language}/{screen.name}: {note}", flush=True)
        finally:
            for server in servers.values():
                server.close()

    with concurrent.futures.ThreadPoolExecutor(arguments.workers) as pool:
        for future in [pool.submit(worker, number) for number in range(arguments.workers)]:
            future.result()
    found = notes(arguments.out)
    (arguments.out / "notes.txt").write_text("".join(line + "\n" for line in found))
    print(f"{len(found)} notes in {arguments.out / 'notes.txt'}")
    if failures:
        print(f"{len(failures)} failed; their games' logs are in {work}", file=sys.stderr)
        return 1
    shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())

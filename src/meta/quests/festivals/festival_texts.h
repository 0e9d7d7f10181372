/*
 * Holds the answers a click on a mini festival's prize gets when the prize is not paid, each in
 * six languages. The claim system tests for them in the order they stand here and shows the first
 * that fits.
 */
#pragma once

#include "base/localized_text.h"

// What the festivals say from code.
namespace dicehaven::festival_texts {

inline const LocalizedText kAlreadyReceived{
    .fa = "این جایزه را قبلا گرفته‌ای",
    .en = "You have already received this award",
    .es = "Ya has recibido este premio",
    .ru = "Ты уже получил эту награду",
    .tr = "Bu ödülü zaten aldın",
    .ar = "لقد حصلت على هذه الجائزة من قبل",
};

// For a prize whose index the shown points have not reached.
inline const LocalizedText kNotUnlocked{
    .fa = "هنوز این جایزه را باز نکرده‌ای.",
    .en = "You have not unlocked the reward yet.",
    .es = "Todavía no has desbloqueado este premio.",
    .ru = "Эта награда ещё не открыта.",
    .tr = "Bu ödülün kilidini henüz açmadın.",
    .ar = "لم تفتح هذه الجائزة بعد.",
};

// The prize stays open after this answer, so it can still be claimed later with Plus.
inline const LocalizedText kPlusOnly{
    .fa = "برای گرفتن این جایزه باید کاربر پلاس باشی.",
    .en = "You must be a plus user to receive this bonus.",
    .es = "Debes ser usuario Plus para recibir este premio.",
    .ru = "Эту награду получают только участники Plus.",
    .tr = "Bu ödülü almak için Plus üyesi olmalısın.",
    .ar = "يجب أن تكون مستخدم بلس لتحصل على هذه الجائزة.",
};

}  // namespace dicehaven::festival_texts

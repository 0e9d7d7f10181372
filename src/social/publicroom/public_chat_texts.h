/*
 * The chat room's wording sits here in six languages, as constants where the text is fixed and as
 * functions or patterns where a number or a name goes in. The two wait functions print the seconds
 * straight into the sentence. The ban and gift notices are patterns with numbered places, so each
 * language can put the players in its own order. `CountedText` holds the forms that a noun takes
 * after a number, for languages where one form is not enough. A new language needs a line in every
 * text below.
 */
#pragma once

#include <fmt/core.h>

#include "base/localized_text.h"

namespace dicehaven::public_chat_texts {

// Has the same signature as `WaitToSendStickerText`, because `IsWithinRateLimit` takes either one
// as a plain function pointer. Both must change together.
inline LocalizedText WaitToSendText(int seconds) {
  // Designated initializers have to follow the order in which the fields are declared, so keep fa,
  // en, es, ru, tr, ar in this order. The number may be 0, which reads "Please wait: 0 seconds".
  return {
      .fa = fmt::format("لطفا برای ارسال پیام بعدی {} ثانیه صبر کنید!", seconds),
      .en = fmt::format("Please wait: {} seconds", seconds),
      .es = fmt::format("Espere por favor: {} segundos", seconds),
      .ru = fmt::format("Пожалуйста, подождите: {} секунд", seconds),
      .tr = fmt::format("Lütfen bekleyin: {} saniye", seconds),
      .ar = fmt::format("انتظر من فضلك: {} ثانية", seconds),
  };
}

// The sticker's counterpart of the text above, used when the rate limit refuses a sticker. The
// noun does not change with the number, so 1 reads "1 seconds" in English.
inline LocalizedText WaitToSendStickerText(int seconds) {
  return {
      .fa = fmt::format(" پیام بعدی رو می تونی{} ثانیه دیگه بفرستی!", seconds),
      .en = fmt::format("next message in: {} seconds", seconds),
      .es = fmt::format("siguiente mensaje en: {} segundos", seconds),
      .ru = fmt::format("следующее сообщение через: {} секунды", seconds),
      .tr = fmt::format("sonraki mesaj: {} saniye", seconds),
      .ar = fmt::format("الرسالة التالية في: {} ثانية", seconds),
  };
}

// Shown for a text in which `DoesContainLinks` finds one of its pieces; the text stays in the
// field. As an inline constant it is a single object, however many sources include this header.
inline const LocalizedText kNoLinks{
    .fa = "ارسال لینک مجاز نیست!!! ",
    .en = "Links are not allowed",
    .es = "No se permiten enlaces",
    .ru = "Ссылки запрещены",
    .tr = "Bağlantılara izin verilmiyor",
    .ar = "الروابط غير مسموح بها",
};

// Shown from 300 UTF-16 units on. The text does not name the limit, so changing `kLongestText`
// needs no new wording.
inline const LocalizedText kTooLong{
    .fa = "پیامت خیلی طولانیه!!! ",
    .en = "the message is too long!",
    .es = "¡El mensaje es demasiado largo!",
    .ru = "сообщение слишком длинное!",
    .tr = "mesaj çok uzun!",
    .ar = "الرسالة طويلة جداً!",
};

// Meant for a field with nothing in it; a text of spaces alone is not empty for that check.
inline const LocalizedText kEmpty{
    .fa = "نمی شه پیام خالی فرستاد! ",
    .en = "can not send empty messages",
    .es = "no se pueden enviar mensajes vacios",
    .ru = "не могу отправлять пустые сообщения",
    .tr = "boş mesaj gönderemiyorum",
    .ar = "لا يمكن إرسال رسائل فارغة",
};

// Shown in place of the sticker panel when a player without Plus presses its button.
inline const LocalizedText kStickersArePlus{
    .fa = "استفاده از استیکر ها در چت روم، مخصوص مشترکین پلاس Dicehaven می باشد!",
    .en = "Only plus users can use stickers in chat room!",
    .es = "¡Solo los usuarios más pueden usar pegatinas en la sala de chat!",
    .ru = "Только плюсовые пользователи могут использовать стикеры в чате!",
    .tr = "Sohbet odasında çıkartmaları yalnızca plus kullanıcıları kullanabilir!",
    .ar = "يمكن للمستخدمين الإضافيين فقط استخدام الملصقات في غرفة الدردشة!",
};

// Says that the room is closed for a while, and in Persian also that the server closed it.
inline const LocalizedText kClosed{
    .fa = "چت روم موقتا از سمت سرور بسته شده است",
    .en = "Chat room is temporary closed!",
    .es = "¡La sala de chat está cerrada temporalmente!",
    .ru = "Чат временно закрыт!",
    .tr = "Sohbet odası geçici olarak kapalıdır!",
    .ar = "غرفة الدردشة مغلقة مؤقتا!",
};

// Tells the player that he has been muted. The Persian gives the reason, breaking the rules, which
// the other languages leave out.
inline const LocalizedText kMuted{
    .fa = " چت شما به علت رعایت نکردن قوانین از سمت ادمین بازی مسدود شده است!",
    .en = "You chat ability  has been muted by the server!",
    .es = "¡Tu capacidad de chat ha sido silenciada por el servidor!",
    .ru = "Ваша возможность чата отключена сервером!",
    .tr = "Sohbet yeteneğiniz sunucu tarafından sessize alındı!",
    .ar = "لقد تم كتم صوت قدرتك على الدردشة من قبل الخادم!",
};

inline const LocalizedText kError{
    .fa = "خطا!",
    .en = "Error!",
    .es = "Error!",
    .ru = "Ошибка",
    .tr = "Hata",
    .ar = "خطأ",
};

// Shown in red for four seconds when the card's player is the player himself; no gift request is
// made then.
inline const LocalizedText kNoGiftToYourself{
    .fa = "نمی تونی برای خودت هدیه ارسال کنی!",
    .en = "You can't send a gift to yourself",
    .es = "No puedes enviarte un regalo a ti mismo",
    .ru = "Вы не можете отправить подарок самому себе",
    .tr = "Kendinize hediye gönderemezsiniz",
    .ar = "لا يمكنك إرسال هدية لنفسك",
};

// The same refusal for the friend button, with the same colour and time; no friend request is
// created.
inline const LocalizedText kNoAddingYourself{
    .fa = "نمی تونی خودتو به لیست دوستات اضافه کنید!",
    .en = "You can't add yourself!",
    .es = "¡No puedes agregarte!",
    .ru = "Вы не можете добавить себя!",
    .tr = "Kendinizi ekleyemezsiniz!",
    .ar = "لا يمكنك إضافة نفسك!",
};

// Over the notices that a moderator sends in the house's name.
inline const LocalizedText kFromTheHouseBan{
    .fa = "پیام از سمت صاحب Dicehaven: ",
    .en = "From the house of Dicehaven: ",
    .es = "De parte de la casa Dicehaven: ",
    .ru = "От хозяев Dicehaven: ",
    .tr = "Dicehaven'ın sahibinden: ",
    .ar = "من إدارة Dicehaven: ",
};

// Separate from the ban's heading because the Persian wording differs slightly; the other five
// languages are the same in both.
inline const LocalizedText kFromTheHouseGift{
    .fa = "پیام از طرف صاحب Dicehaven: ",
    .en = "From the house of Dicehaven: ",
    .es = "De parte de la casa Dicehaven: ",
    .ru = "От хозяев Dicehaven: ",
    .tr = "Dicehaven'ın sahibinden: ",
    .ar = "من إدارة Dicehaven: ",
};

// A ban notice as the room shows it: {0} the player put out, {1} the moderator, {2} the days of the mute.
inline const LocalizedText kBanNotice{
    .fa =
        "{0} توسط {1} از اتاق چت Dicehaven شوت شد بیرون و اشتراکش به مدت {2} به حالت (ساکت) تبدیل شد، لطفا قوانین "
        "رو رعایت کنید.",
    .en = "{0} was put out of the Dicehaven chat room by {1} and muted for {2}. Please keep to the rules.",
    .es =
        "{1} ha echado a {0} de la sala de chat de Dicehaven y lo ha silenciado durante {2}. Respetad las normas, "
        "por favor.",
    .ru = "{0} удалён из чата Dicehaven модератором {1} и лишён слова на {2}. Пожалуйста, соблюдайте правила.",
    .tr = "{0}, {1} tarafından Dicehaven sohbet odasından çıkarıldı ve {2} boyunca susturuldu. Lütfen kurallara uyun.",
    .ar = "أخرج {1} اللاعب {0} من غرفة دردشة Dicehaven وكتمه لمدة {2}. يرجى الالتزام بالقواعد.",
};

// The days with their unit, since the ban notice says "muted for {2}" and adds no unit itself: 1
// gives "1 day" and 3 gives "3 days". Russian needs three forms, as in 1 день, 2 дня, 5 дней. The
// Arabic words for one day and two days already hold the number, so these forms have no place for
// it.
inline const CountedText kBanDays{
    .fa = "{} روز",
    .en = {"{} day", "{} days"},
    .es = {"{} día", "{} días"},
    .ru = {"{} день", "{} дня", "{} дней"},
    .tr = "{} gün",
    .ar = {"يوم واحد", "يومين", "{} أيام", "{} يومًا", "{} يوم"},
};

// A gift notice as the room shows it: {0} the giver, {1} the receiver, {2} what the giver has given in all.
inline const LocalizedText kGiftNotice{
    .fa = "{0} یک بسته 1 ماهه پلاس به {1} هدیه داد! این بازیکن در مجموع {2} به بازیکنان دیگر هدیه داده است",
    .en = "{0} gave {1} a month of Plus! In all, {0} has given other players {2}.",
    .es = "¡{0} ha regalado 1 mes de Plus a {1}! En total, {0} ha regalado {2} a otros jugadores.",
    .ru = "{0} дарит игроку {1} 1 месяц Plus! Всего от {0} другим игрокам: {2}.",
    .tr = "{0}, {1} adlı oyuncuya 1 aylık Plus hediye etti! {0} toplamda diğer oyunculara {2} hediye etti.",
    .ar = "أهدى {0} اشتراك بلس لمدة شهر إلى {1}! أهدى {0} اللاعبين الآخرين {2} في المجموع.",
};

// The giver's total with its noun, as the gift notice leaves the noun out: a total of 3 reads "has
// given other players 3 Plus memberships". The order of the forms is that of `kBanDays`, and here
// too the first two Arabic forms say one and two in the word itself. Persian and Turkish keep a
// single form, because their noun stays the same after a number.
inline const CountedText kPlusGiven{
    .fa = "{} اشتراک پلاس",
    .en = {"{} Plus membership", "{} Plus memberships"},
    .es = {"{} suscripción Plus", "{} suscripciones Plus"},
    .ru = {"{} подписка Plus", "{} подписки Plus", "{} подписок Plus"},
    .tr = "{} Plus üyeliği",
    .ar = {"اشتراكًا واحدًا في بلس", "اشتراكين في بلس", "{} اشتراكات في بلس", "{} اشتراكًا في بلس", "{} اشتراك في بلس"},
};

}  // namespace dicehaven::public_chat_texts

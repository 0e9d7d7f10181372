#pragma once

#include <fmt/core.h>

#include "base/localized_text.h"

namespace dicehaven::public_chat_texts {

inline LocalizedText WaitToSendText(int seconds) {
  return {
      .fa = fmt::format("لطفا برای ارسال پیام بعدی {} ثانیه صبر کنید!", seconds),
      .en = fmt::format("Please wait: {} seconds", seconds),
      .es = fmt::format("Espere por favor: {} segundos", seconds),
      .ru = fmt::format("Пожалуйста, подождите: {} секунд", seconds),
      .tr = fmt::format("Lütfen bekleyin: {} saniye", seconds),
      .ar = fmt::format("انتظر من فضلك: {} ثانية", seconds),
  };
}

inline LocalizedText WaitToSendStickerText(int seconds) {
  return {
      .fa = fmt::format(" پیام بعدی رو می تونی{} ثانیه دیگه بفرستی!", seconds),
      .en = fmt::format("next message in: {} seconds", seconds),
      .es = fmt::format("siguiente mensaje en: {} segundos", seconds),
      .ru = fmt::format("следующее сообщение через: {} секунды", seconds),
      .tr = fmt::format("sonraki mesaj: {} saniye", seconds),
      .ar = fmt::format("الرسالة التالية في: {} seconds", seconds),
  };
}

inline const LocalizedText kNoLinks{
    .fa = "ارسال لینک مجاز نیست!!! ",
    .en = "Links are not allowed",
    .es = "No se permiten enlaces",
    .ru = "Ссылки запрещены",
    .tr = "Bağlantılara izin verilmiyor",
    .ar = "الروابط غير مسموح بها",
};

inline const LocalizedText kTooLong{
    .fa = "پیامت خیلی طولانیه!!! ",
    .en = "the message is too long!",
    .es = "¡El mensaje es demasiado largo!",
    .ru = "сообщение слишком длинное!",
    .tr = "mesaj çok uzun!",
    .ar = "الرسالة طويلة جداً!",
};

inline const LocalizedText kEmpty{
    .fa = "نمی شه پیام خالی فرستاد! ",
    .en = "can not send empty messages",
    .es = "no se pueden enviar mensajes vacios",
    .ru = "не могу отправлять пустые сообщения",
    .tr = "boş mesaj gönderemiyorum",
    .ar = "لا يمكن إرسال رسائل فارغة",
};

inline const LocalizedText kStickersArePlus{
    .fa = "استفاده از استیکر ها در چت روم، مخصوص مشترکین پلاس Dicehaven می باشد!",
    .en = "Only plus users can use stickers in chat room!",
    .es = "¡Solo los usuarios más pueden usar pegatinas en la sala de chat!",
    .ru = "Только плюсовые пользователи могут использовать стикеры в чате!",
    .tr = "Sohbet odasında çıkartmaları yalnızca plus kullanıcıları kullanabilir!",
    .ar = "يمكن للمستخدمين الإضافيين فقط استخدام الملصقات في غرفة الدردشة!",
};

inline const LocalizedText kClosed{
    .fa = "چت روم موقتا از سمت سرور بسته شده است",
    .en = "Chat room is temporary closed!",
    .es = "¡La sala de chat está cerrada temporalmente!",
    .ru = "Чат временно закрыт!",
    .tr = "Sohbet odası geçici olarak kapalıdır!",
    .ar = "غرفة الدردشة مغلقة مؤقتا!",
};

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

inline const LocalizedText kNoGiftToYourself{
    .fa = "نمی تونی برای خودت هدیه ارسال کنی!",
    .en = "You can't send a gift to yourself",
    .es = "No puedes enviarte un regalo a ti mismo",
    .ru = "Вы не можете отправить подарок самому себе",
    .tr = "Kendinize hediye gönderemezsiniz",
    .ar = "لا يمكنك إرسال هدية لنفسك",
};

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

inline const LocalizedText kFromTheHouseGift{
    .fa = "پیام از طرف صاحب Dicehaven: ",
    .en = "From the house of Dicehaven: ",
    .es = "De parte de la casa Dicehaven: ",
    .ru = "От хозяев Dicehaven: ",
    .tr = "Dicehaven'ın sahibinden: ",
    .ar = "من إدارة Dicehaven: ",
};

}  // namespace dicehaven::public_chat_texts

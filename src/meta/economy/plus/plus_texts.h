/*
 * Holds the messages about gift codes and the Plus membership as constants, each with its wording
 * in six languages. The constants are `inline`, so every source file that includes the header
 * shares the same objects. Most are fixed sentences; `kDaysLeft` instead chooses its word form by
 * a number, because the form changes with the count: English has "day left" and "days left",
 * Russian three forms, Persian and Turkish one. `PleaseBuyPlusView` and `PlusAccountView` take
 * their wording from here and hold none of their own.
 */
#pragma once

#include "base/localized_text.h"

// What gift codes and the Plus membership say to the player.
namespace dicehaven::plus_texts {

// How long a message stays up, in seconds. The two are separate so that one group can be retimed
// without the other.
inline constexpr float kCodeSeconds = 3;
// `PleaseBuyPlusView` hands this to `ShowPopUp` together with `kNeedsPlus`.
inline constexpr float kPlusSeconds = 4;

// Gift codes.

inline const LocalizedText kCodesNotLoaded{
    .fa = "اطلاعات بازی به صورت کامل دانلود نشده است. لطفا بازی را ببندید و دوباره باز کنید.(1)",
    .en = "The game information has not been fully downloaded. Please close the game and open it again. (1)",
    .es = "La información del juego no se ha descargado por completo. Cierra el juego y ábrelo de nuevo. (1)",
    .ru = "Информация об игре не была полностью загружена. Пожалуйста, закройте игру и откройте ее снова. (1)",
    .tr = "Oyun bilgileri tam olarak indirilmedi. Lütfen oyunu kapatıp tekrar açın. (1)",
    .ar = "لم يتم تنزيل معلومات اللعبة بالكامل. يرجى إغلاق اللعبة وفتحها مرة أخرى. (1)",
};

// Unlike `kCodesNotLoaded`, it asks for no restart: the trouble lies with the code that was typed,
// not with the game's data. The languages must stay in this order, since designated initializers
// follow the order of declaration, and one left out would still compile with its member at the
// default.
inline const LocalizedText kCodeNotFound{
    .fa = "کد هدیه مورد نظر موجود نیست.",
    .en = "This gift code is not available.",
    .es = "Este código de regalo no está disponible.",
    .ru = "Этот подарочный код недоступен.",
    .tr = "Bu hediye kodu mevcut değil.",
    .ar = "رمز الهدية هذا غير متوفر.",
};

inline const LocalizedText kCodesNotRead{
    .fa = "مشکلی پیش آمده است، لطفا مجدد تلاش کنید (3).",
    .en = "Something went wrong, please try again (3).",
    .es = "Algo salió mal, inténtalo de nuevo (código: 4)",
    .ru = "Что-то пошло не так, попробуйте еще раз (3)",
    .tr = "Bir şeyler ters gitti, lütfen tekrar deneyin (3)",
    .ar = "حدث خطأ ما، يرجى المحاولة مرة أخرى (3)",
};

// Speaks of this player's own earlier use, which keeps it apart from `kCodeNotFound`, about a code
// that is not available in the first place.
inline const LocalizedText kCodeAlreadyUsed{
    .fa = "شما قبلا از این کد استفاده کرده اید.",
    .en = "You have already used this code.",
    .es = "Ya has usado este código.",
    .ru = "Вы уже использовали этот код.",
    .tr = "Bu kodu zaten kullandınız.",
    .ar = "لقد استخدمت هذا الرمز بالفعل.",
};

// The one text of the gift codes that reports success. It says that the gift has been received, so
// it suits only a code that has already paid.
inline const LocalizedText kCodeRedeemed{
    .fa = "هدیه مورد نظر دریافت شد",
    .en = "You received a gift YAY!",
    .es = "¡Hurra, has recibido un regalo!",
    .ru = "Вы получили подарок УРА!",
    .tr = "Bir hediye aldın, yaşasın!",
    .ar = "لقد تلقيت هدية، رائع!",
};

inline const LocalizedText kCodeNotRecorded{
    .fa = "هدیه مورد نظر دریافت نشد",
    .en = "Something went wrong, please try again (code: 4)",
    .es = "Algo salió mal, inténtalo de nuevo (código: 4)",
    .ru = "Что-то пошло не так, попробуйте еще раз (код: 4)",
    .tr = "Bir şeyler ters gitti, lütfen tekrar deneyin (kod: 4)",
    .ar = "حدث خطأ ما، يرجى المحاولة مرة أخرى (الرمز: 4)",
};

// The Plus membership.

inline const LocalizedText kTicketNoConnection{
    .fa = "اینترنت قطع و یا ضعیف است، لطفا بازی را دوباره باز کنید",
    .en = "There is no internet connection, please restart the game.",
    .es = "No hay conexión a Internet, reinicia el juego",
    .ru = "Нет подключения к Интернету, пожалуйста, перезапустите игру.",
    .tr = "İnternet bağlantısı yok, lütfen oyunu yeniden başlatın.",
    .ar = "لا يوجد اتصال بالإنترنت، يرجى إعادة تشغيل اللعبة.",
};

// The Persian wording equals that of `kTicketNoConnection`, while the other five differ, so
// merging the two would change what players read.
inline const LocalizedText kGiftNoConnection{
    .fa = "اینترنت قطع و یا ضعیف است، لطفا بازی را دوباره باز کنید",
    .en = "Weak connection, please restart the game",
    .es = "Conexión débil, reinicia el juego",
    .ru = "Слабое соединение, перезапустите игру.",
    .tr = "Bağlantı zayıf, lütfen oyunu yeniden başlatın",
    .ar = "الاتصال ضعيف، يرجى إعادة تشغيل اللعبة",
};

// Says that today's bonus is spent, not that the membership has ended; the next one comes with
// another day.
inline const LocalizedText kTicketAlreadyTaken{
    .fa = "شما بلیط روزانه خود را دریافت نموده اید!",
    .en = "You have already received your daily ticket",
    .es = "Ya has recibido tu ticket diario",
    .ru = "Вы уже получили свой ежедневный билет",
    .tr = "Günlük biletinizi zaten aldınız",
    .ar = "لقد تلقيت بالفعل تذكرتك اليومية",
};

// Names no day, unlike `kTicketAlreadyTaken`: a membership brings one gift for each expiry, not
// one a day.
inline const LocalizedText kGiftAlreadyTaken{
    .fa = "شما قبلا از این هدیه استفاده کرده اید!",
    .en = "You have already consumed this gift!",
    .es = "¡Ya has consumido este regalo!",
    .ru = "Вы уже израсходовали этот подарок!",
    .tr = "Bu hediyeyi zaten tükettiniz!",
    .ar = "لقد استهلكت هذه الهدية بالفعل!",
};

// Names neither ticket nor gift, so the same words fit whichever upload failed. It asks for
// another try, where the two connection texts ask for a restart.
inline const LocalizedText kSendingFailedTryAgain{
    .fa = "ارسال اطلاعات با مشکل روبرو شد، لطفا دوباره تلاش کنید!",
    .en = "Sending data failed, please try again.",
    .es = "Falló el envío de datos, inténtalo de nuevo.",
    .ru = "Не удалось отправить данные. Повторите попытку.",
    .tr = "Veri gönderimi başarısız oldu, lütfen tekrar deneyin.",
    .ar = "فشل إرسال البيانات، يرجى المحاولة مرة أخرى.",
};

// The Persian text speaks of choosing an item, so the message suits a tap on something that needs
// Plus, not a general advertisement for it.
inline const LocalizedText kNeedsPlus{
    .fa = "برای انتخاب این آیتم باید اشتراک پلاس Dicehaven داشته باشی",
    .en = "You need an active plus subscription",
    .es = "Necesitas una suscripción activa plus",
    .ru = "Вам нужна подписка «Активный плюс»",
    .tr = "Aktif bir plus aboneliğine ihtiyacınız var",
    .ar = "أنت بحاجة إلى اشتراك نشط زائد",
};

// Beside the days a membership has left, which stand alone in large figures before it.
inline const CountedText kDaysLeft{
    .fa = "روز مانده",
    .en = {"day left", "days left"},
    .es = {"día restante", "días restantes"},
    .ru = {"день остался", "дня осталось", "дней осталось"},
    .tr = "gün kaldı",
    .ar = {"يوم متبقٍ", "يومان متبقيان", "أيام متبقية", "يومًا متبقيًا", "يوم متبقٍ"},
};

}  // namespace dicehaven::plus_texts

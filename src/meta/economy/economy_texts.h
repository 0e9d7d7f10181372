/*
 * Holds texts of the economy in six languages. Being inline, each is one object shared by the
 * sources that include the header. The designated initializers must follow the order in which
 * LocalizedText declares its members, so a new language goes in at its declared place.
 */
#pragma once

#include "base/localized_text.h"

namespace dicehaven::economy_texts {

// The percent sign follows each language's habit: Turkish puts it before the number, and Russian
// joins it with a no-break space so that no line breaks between them.
inline const LocalizedText kPlusBonus{
    .fa = "ده درصد سکه بیشتر برای مشترکین پلاس Dicehaven ",
    .en = "10% more coins (plus users)",
    .es = "10% más monedas (más usuarios)",
    .ru = "На 10\u00A0% больше монет (плюс пользователи)",
    .tr = "%10 daha fazla para (artı kullanıcı)",
    .ar = "10٪ المزيد من العملات (بالإضافة إلى المستخدمين)",
};

// When the backend did not answer a read or a write that the player waits on.
inline const LocalizedText kReceivingFailed{
    .fa = "دریافت اطلاعات با مشکل روبرو شد، لطفا دوباره تلاش کنید!",
    .en = "Receiving data failed, please try again.",
    .es = "Error al recibir los datos, por favor inténtalo de nuevo.",
    .ru = "Не удалось получить данные, попробуйте еще раз.",
    .tr = "Veri alımı başarısız oldu, lütfen tekrar deneyin.",
    .ar = "فشل استلام البيانات، يرجى المحاولة مرة أخرى.",
};

inline const LocalizedText kSendingFailed{
    .fa = "ارسال اطلاعات با مشکل روبرو شد، لطفا دوباره تلاش کنید!",
    .en = "Sending data failed, please retry!",
    .es = "Error al enviar datos, por favor reintente!",
    .ru = "Не удалось отправить данные, повторите попытку!",
    .tr = "Veri gönderimi başarısız oldu, lütfen tekrar deneyin!",
    .ar = "فشل إرسال البيانات، يرجى إعادة المحاولة!",
};

}  // namespace dicehaven::economy_texts

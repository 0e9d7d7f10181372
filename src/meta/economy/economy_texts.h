#pragma once

#include "base/localized_text.h"

namespace dicehaven::economy_texts {

inline const LocalizedText kPlusBonus{
    .fa = "ده درصد سکه بیشتر برای مشترکین پلاس Dicehaven ",
    .en = "10% more coins (plus users)",
    .es = "10 % más de monedas (miembros Plus)",
    .ru = "На 10 % больше монет (участникам Plus)",
    .tr = "%10 daha fazla altın (Plus üyelerine)",
    .ar = "عملات أكثر بنسبة 10٪ (لأعضاء بلس)",
};

// When the backend did not answer a read or a write that the player waits on.
inline const LocalizedText kReceivingFailed{
    .fa = "دریافت اطلاعات با مشکل روبرو شد، لطفا دوباره تلاش کنید!",
    .en = "Receiving data failed, please try again.",
    .es = "No se pudieron recibir los datos; inténtalo de nuevo.",
    .ru = "Не удалось получить данные, попробуйте ещё раз.",
    .tr = "Veriler alınamadı, yeniden dene.",
    .ar = "فشل استلام البيانات، يرجى المحاولة مرة أخرى.",
};

inline const LocalizedText kSendingFailed{
    .fa = "ارسال اطلاعات با مشکل روبرو شد، لطفا دوباره تلاش کنید!",
    .en = "Sending data failed, please retry!",
    .es = "No se pudieron enviar los datos; ¡inténtalo de nuevo!",
    .ru = "Не удалось отправить данные, повторите попытку!",
    .tr = "Veriler gönderilemedi, yeniden dene!",
    .ar = "فشل إرسال البيانات، يرجى إعادة المحاولة!",
};

}  // namespace dicehaven::economy_texts

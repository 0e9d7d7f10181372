#pragma once

#include "base/localized_text.h"

namespace dicehaven::spending_texts {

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

inline const LocalizedText kNotEnoughVouchers{
    .fa = "به اندازه کافی کُپُن ندارید!",
    .en = "Not enough Vouchers!",
    .es = "¡No hay suficientes vales!",
    .ru = "Недостаточно ваучеров!",
    .tr = "Yeterli Kupon yok!",
    .ar = "لا توجد قسائم كافية!",
};

}  // namespace dicehaven::spending_texts

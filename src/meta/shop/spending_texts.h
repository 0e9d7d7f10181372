#pragma once

#include "base/localized_text.h"

namespace dicehaven::spending_texts {

inline const LocalizedText kNotEnoughVouchers{
    .fa = "به اندازه کافی کُپُن ندارید!",
    .en = "Not enough Vouchers!",
    .es = "¡No hay suficientes vales!",
    .ru = "Недостаточно ваучеров!",
    .tr = "Yeterli Kupon yok!",
    .ar = "لا توجد قسائم كافية!",
};

}  // namespace dicehaven::spending_texts

#pragma once

#include "base/localized_text.h"

namespace dicehaven::economy_texts {

inline const LocalizedText kPlusBonus{
    .fa = "ده درصد سکه بیشتر برای مشترکین پلاس Dicehaven ",
    .en = "10% more coins (plus users)",
    .es = "10% más monedas (más usuarios)",
    .ru = "На 10% больше монет (плюс пользователи)",
    .tr = "%10 daha fazla para (artı kullanıcı)",
    .ar = "10% المزيد من العملات (بالإضافة إلى المستخدمين)",
};

}  // namespace dicehaven::economy_texts

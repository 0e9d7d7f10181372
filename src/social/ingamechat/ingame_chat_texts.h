#pragma once

#include "base/localized_text.h"

namespace dicehaven::ingame_chat_texts {

inline const LocalizedText kDaysLeft{
    .fa = "{} روز",
    .en = "{} days left",
    .es = "Quedan {} días",
    .ru = "Осталось дней: {}",
    .tr = "{} gün kaldı",
    .ar = "{} أيام متبقية",
};

}  // namespace dicehaven::ingame_chat_texts

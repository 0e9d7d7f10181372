/*
 * Words the days left in six languages, each with its own number of plural forms; Arabic spells
 * out one and two.
 */
#pragma once

#include "base/localized_text.h"

namespace dicehaven::ingame_chat_texts {

inline const CountedText kDaysLeft{
    .fa = "{} روز",
    .en = {"{} day left", "{} days left"},
    .es = {"Queda {} día", "Quedan {} días"},
    .ru = {"Остался {} день", "Осталось {} дня", "Осталось {} дней"},
    .tr = "{} gün kaldı",
    .ar = {"بقي يوم واحد", "بقي يومان", "بقيت {} أيام", "بقي {} يومًا", "بقي {} يوم"},
};

}  // namespace dicehaven::ingame_chat_texts

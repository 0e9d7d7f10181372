/*
 * Holds in six languages the notice of ten percent more points for Plus; the figure must agree
 * with the tenth that WithPlusBonus adds.
 */
#pragma once

#include "base/localized_text.h"

namespace dicehaven {

inline const LocalizedText kMorePointsForPlus{
    .fa = "ده درصد امتیاز بیشتر برای اعضای پلاس",
    .en = " +10% more points for plus subscribers",
    .es = "+10% de puntos para los miembros Plus",
    .ru = "+10\u00A0% очков для подписчиков Plus",
    .tr = "Plus üyelerine %10 daha fazla puan",
    .ar = "نقاط أكثر بعشرة في المئة لمشتركي بلس",
};

}  // namespace dicehaven

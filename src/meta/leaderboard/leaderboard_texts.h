/*
 * Holds the message, in six languages, that the pop-up shows when either leaderboard request
 * fails.
 */
#pragma once

#include "base/localized_text.h"

namespace dicehaven {

// Inline, so every source file that includes this header shares one object.
inline const LocalizedText kLeaderboardFailed{
    .fa = "بارگذاری جدول رده بندی با خطا مواجه شد! لطفا دوباره تلاش کنید",
    .en = "There has been a problem loading the Leaderboards, please retry later. ",
    .es = "Ha habido un problema al cargar las tablas de clasificación, vuelva a intentarlo más tarde",
    .ru = "Возникла проблема с загрузкой таблиц лидеров. Повторите попытку позже.",
    .tr = "Skor Tabloları yüklenirken bir sorun oluştu. Lütfen daha sonra tekrar deneyin.",
    .ar = "حدثت مشكلة أثناء تحميل لوحات المتصدرين، يرجى إعادة المحاولة لاحقًا.",
};

}  // namespace dicehaven

/*
 * The message, in six languages, telling the player that the box data failed to sync and the game
 * must be restarted; `inline` keeps it one object however many sources include it.
 */
#pragma once

#include "base/localized_text.h"

namespace dicehaven::lootbox_texts {

inline const LocalizedText kSyncFailed{
    .fa = "همگام سازی اطلاعات انجام نشد. لطفا بازی را دوباره باز کنید.",
    .en = "Failed to sync box data, please restart the game",
    .es = "Error al sincronizar los datos del cuadro, reinicia el juego",
    .ru = "Не удалось синхронизировать данные ящика, перезапустите игру.",
    .tr = "Kutu verileri senkronize edilemedi, lütfen oyunu yeniden başlatın",
    .ar = "فشلت مزامنة بيانات الصندوق، يرجى إعادة تشغيل اللعبة",
};

}  // namespace dicehaven::lootbox_texts

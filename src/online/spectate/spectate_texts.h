/*
 * Holds the pop-up texts for watching a match, each in the same six languages. The request system
 * in spectate.cpp and the buttons in spectate_service.cpp share them; being inline, each text is
 * one object across all the sources that include it.
 */
#pragma once

#include "base/localized_text.h"

namespace dicehaven::spectate_texts {

// Shown when the backend entity is absent or not authenticated, before any other check of a watch
// request.
inline const LocalizedText kNoGameData{
    .fa = "اطلاعات بازی به درستی از سرور دانلود نشده اند. لطفا بازی را دوباره باز کنید.",
    .en = "The game data hasn't been downloaded properly, please re-open the game.",
    .es = "Los datos del juego no se han descargado correctamente, vuelve a abrir el juego.",
    .ru = "Данные игры не были загружены должным образом, пожалуйста, перезапустите игру.",
    .tr = "Oyun verileri düzgün şekilde indirilmedi, lütfen oyunu yeniden açın.",
    .ar = "لم يتم تنزيل بيانات اللعبة بشكل صحيح، يرجى إعادة فتح اللعبة.",
};

// Shown when the title data lacks the permission key and the player is neither a moderator nor in
// a development build.
inline const LocalizedText kClosed{
    .fa = "تماشای بازی موقتا از سمت سرور بسته شده است.",
    .en = "This feature is closed from our side... please come back later",
    .es = "Esta función está cerrada por nuestra parte... vuelve más tarde ",
    .ru = "Эта функция пока закрыта... пожалуйста, зайдите позже",
    .tr = "Bu özellik şimdilik kapalı... sonra yine gel",
    .ar = "هذه الميزة مغلقة حاليًا... يرجى العودة لاحقًا",
};

// Appears just before the request is sent, so it does not mean that a seat was found.
inline const LocalizedText kFindingASeat{
    .fa = "در حال دستچین کردن بازیکنان خوب!.",
    .en = "Finding a sit for you...",
    .es = "Encontrar un asiento para ti",
    .ru = "Ищу для тебя место...",
    .tr = "Size uygun bir yer bulmak...",
    .ar = "ابحث لك عن مكان للجلوس...",
};

inline const LocalizedText kSelectAGame{
    .fa = "ابتدا یک بازی را برای تماشا انتخاب کنید.",
    .en = "Select a game first.",
    .es = "Seleccione un juego primero",
    .ru = "Сначала выберите игру.",
    .tr = "Önce bir oyun seçin.",
    .ar = "اختر لعبة أولاً.",
};

// Answers both the profile and the gift button when the players of a watched match are not known.
inline const LocalizedText kError{
    .fa = "خطا!", .en = "Error!", .es = "¡Error!", .ru = "Ошибка!", .tr = "Hata!", .ar = "خطأ!"};

// Tells that the request was raised, not that the gift has arrived.
inline const LocalizedText kSendingGift{
    .fa = "در حال فرستادن هدیه...",
    .en = "Sending the gift...",
    .es = "Enviando el regalo...",
    .ru = "Отправляем подарок...",
    .tr = "Hediye gönderiliyor...",
    .ar = "جارٍ إرسال الهدية...",
};

inline const LocalizedText kNoGifts{
    .fa = "هدیه کافی نداری...",
    .en = "Not enough gifts...",
    .es = "No tienes suficientes regalos...",
    .ru = "Не хватает подарков...",
    .tr = "Yeterli hediye yok...",
    .ar = "لا توجد هدايا كافية...",
};

}  // namespace dicehaven::spectate_texts

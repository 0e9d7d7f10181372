#pragma once

#include "base/localized_text.h"

// What the notices of an operator say from code.
namespace dicehaven::operator_notice_texts {

// Coins that an operator has granted.
inline const CountedText kGrantedCoins{
    .fa = "تیم بازی برایتان {} سکه فرستاده است. مبارکتان باشد!",
    .en = {"The Dicehaven team has sent you {} coin. Enjoy!", "The Dicehaven team has sent you {} coins. Enjoy!"},
    .es = {"El equipo de Dicehaven te ha enviado {} moneda. ¡Disfrútala!",
           "El equipo de Dicehaven te ha enviado {} monedas. ¡Disfrútalas!"},
    .ru = {"Команда Dicehaven прислала вам {} монету. Приятной игры!",
           "Команда Dicehaven прислала вам {} монеты. Приятной игры!",
           "Команда Dicehaven прислала вам {} монет. Приятной игры!"},
    .tr = "Dicehaven ekibi sana {} altın gönderdi. Keyfini çıkar!",
    .ar = {"أرسل لك فريق اللعبة عملة واحدة. استمتع بها!", "أرسل لك فريق اللعبة عملتين. استمتع بهما!",
           "أرسل لك فريق اللعبة {} عملات. استمتع بها!", "أرسل لك فريق اللعبة {} عملة. استمتع بها!",
           "أرسل لك فريق اللعبة {} عملة. استمتع بها!"},
};

}  // namespace dicehaven::operator_notice_texts

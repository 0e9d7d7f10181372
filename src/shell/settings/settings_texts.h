#pragma once

#include "base/localized_text.h"

namespace dicehaven {

inline const LocalizedText kNotWhileSpectating{
    .fa = "نمیتونی در حال تماشای بازی این کار رو بکنی!",
    .en = "Not available in spectating mode!",
    .es = "¡No disponible en modo espectador!",
    .ru = "Недоступно в режиме просмотра!",
    .tr = "İzleme modunda kullanılamaz!",
    .ar = "غير متوفر في وضع المشاهدة!",
};

inline const LocalizedText kAutoMoveExplanation{
    .fa = "اگر فقط یک آپشن برای بازی داشته باشید، بصورت اتوماتیک بازی می شود.",
    .en = "When you only have one move option, the AI will automatically play for you.",
    .es = "Cuando solo tienes una jugada posible, el juego la hace por ti.",
    .ru = "Когда возможен только один ход, игра сделает его за вас.",
    .tr = "Tek bir hamle seçeneğin olduğunda oyun onu senin yerine oynar.",
    .ar = "عندما تكون لديك حركة واحدة ممكنة فقط، تلعبها اللعبة عنك.",
};

}  // namespace dicehaven

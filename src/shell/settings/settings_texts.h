/*
 * Holds the settings' messages in six languages, as plain texts with no number to fill in.
 */
#pragma once

#include "base/localized_text.h"

namespace dicehaven {

// A refusal, for something the player tries while watching a game.
inline const LocalizedText kNotWhileSpectating{
    .fa = "نمیتونی در حال تماشای بازی این کار رو بکنی!",
    .en = "Not available in spectating mode!",
    .es = "¡No disponible en modo espectador!",
    .ru = "Недоступно в режиме просмотра!",
    .tr = "İzleme modunda kullanılamaz!",
    .ar = "غير متوفر في وضع المشاهدة!",
};

// Explains the automatic move: it plays for the player only when a single move option is left, so
// it takes no choice away.
inline const LocalizedText kAutoMoveExplanation{
    .fa = "اگر فقط یک آپشن برای بازی داشته باشید، بصورت اتوماتیک بازی می شود.",
    .en = "When you only have one move option, the AI will automatically play for you.",
    .es = "Cuando solo tienes una opción de movimiento, la IA jugará automáticamente por ti",
    .ru = "Если у вас есть только один вариант хода, ИИ автоматически будет играть за вас.",
    .tr = "Yalnızca tek bir hamle seçeneğiniz olduğunda yapay zeka otomatik olarak sizin için oynayacaktır.",
    .ar = "عندما يكون لديك خيار حركة واحد فقط، سيلعب الذكاء الاصطناعي تلقائيًا بالنيابة عنك.",
};

}  // namespace dicehaven

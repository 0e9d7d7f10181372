/*
 * Picks the words and rarities of the box panel from the counts and rewards it is given. Reward
 * captions and rarities come from one table with a row for each kind, so both lookups need a kind
 * that has a row there. The count badge and the open button's words are built apart from that
 * table.
 */
#include "meta/economy/lootbox_view/box_panel_texts.h"

#include <algorithm>

namespace dicehaven::box_panel_texts {
namespace {

// One row of the table. Rows that fill `counted` leave `caption` empty, since the counted form is
// used whenever it is present.
struct RewardWords {
  // The key of the lookup; with two rows of one kind, only the first would be found.
  LootType kind;
  std::optional<ProductQuality> rarity;
  // "{}" stands for the amount.
  LocalizedText caption;
  // A caption that counts the amount, in place of `caption`.
  std::optional<CountedText> counted = std::nullopt;
};

// clang-format off
const RewardWords kRewards[] = {
    {LootType::CheckerSet, std::nullopt,
     {.fa = "ست مهره", .en = "Checker Set!", .es = "¡Juego de damas!", .ru = " Набор шашек", .tr = " Dama Seti",
      .ar = " مجموعة المدقق"}},
    {LootType::Avatar, std::nullopt,
     {.fa = "عکس پروفايل", .en = "Avatar!", .es = "¡Avatar!", .ru = " Аватар", .tr = " avatar", .ar = " الصورة"}},
    {LootType::Emoji, std::nullopt,
     {.fa = "استیکر!", .en = "Sticker!", .es = "¡Pegatina!", .ru = " наклейка", .tr = " Etiket", .ar = " ملصق"}},
    {LootType::Ticket, ProductQuality::Normal, {},
     CountedText{.fa = "{} بليط ليگ", .en = {"{} Ticket", "{} Tickets"}, .es = {"{} Entrada", "{} Entradas"},
                 .ru = {"{} Билет", "{} Билета", "{} Билетов"}, .tr = "{} Bilet",
                 .ar = {"تذكرة واحدة", "تذكرتان", "{} تذاكر", "{} تذكرة", "{} تذكرة"}}},
    {LootType::Title, std::nullopt, {}},
    {LootType::TenPercentMoreReward, ProductQuality::Epic,
     {.fa = "{}٪ سکه بیشتر!", .en = "{}% more coins!", .es = "{}% ¡más monedas!", .ru = "{}\u00A0% больше монет!",
      .tr = "%{} daha fazla para!", .ar = "{}٪ مزيد من العملات المعدنية!"}},
    // Persian, English and Spanish leave the points to the picture's label.
    {LootType::Xp, ProductQuality::Rare,
     {.fa = " ارتقاء سطح!", .en = " Experience Points!", .es = " ¡Puntos de experiencia!", .ru = "{} Очки опыта!",
      .tr = "{} Deneyim puanları!", .ar = "{} نقاط الخبرة!"}},
    {LootType::MoreLeaguePoints, ProductQuality::Rare,
     {.fa = "+{}٪ امتیاز لیگ", .en = "+{}% Ranked Points!", .es = "+{}% ¡Puntos clasificados!",
      .ru = "+{}\u00A0% рейтинговых очков!", .tr = "+%{} Sıralama Puanı!", .ar = "+{}٪ النقاط المصنفة!"}},
    {LootType::Coins, ProductQuality::Normal, {},
     CountedText{.fa = "{} سکه", .en = {"{} Coin", "{} Coins"}, .es = {"{} Moneda", "{} Monedas"},
                 .ru = {"{} Монета", "{} Монеты", "{} Монет"}, .tr = "{} Madeni para",
                 .ar = {"عملة واحدة", "عملتان", "{} عملات", "{} عملة", "{} عملة"}}},
    {LootType::Xp_BattlePass, ProductQuality::Epic,
     {.fa = " امتیاز فستیوال!", .en = " Festival Points!", .es = "¡Puntos de aventura!", .ru = " Фестивальные баллы!",
      .tr = "Festival Puanları!", .ar = " نقاط المهرجان!"}},
    {LootType::NormalLootBox, ProductQuality::Legendary, {},
     CountedText{.fa = "{} جعبه جایزه!", .en = {"{} Normal Lootbox!", "{} Normal Lootboxes!"},
                 .es = {"{} Caja de botín!", "{} Cajas de botín!"},
                 .ru = {"+{} Ящик с добычей", "+{} Ящика с добычей", "+{} Ящиков с добычей"}, .tr = "+{} Ganimet Kutusu",
                 .ar = {"+{} صندوق الغنائم", "+{} صندوق الغنائم", "+{} صناديق الغنائم", "+{} صندوق الغنائم",
                        "+{} صندوق الغنائم"}}},
};
// clang-format on

const RewardWords& WordsOf(LootType kind) { return *std::ranges::find(kRewards, kind, &RewardWords::kind); }

}  // namespace

// For 3 boxes the English words are "Open 3". The words are built anew at each call, so the change
// for a single box does not carry over to the next.
LocalizedText OpenBoxes(int count) {
  LocalizedText words{
      .fa = "{} تا باز کن!", .en = "Open {}", .es = "Abierto {}", .ru = "Открыть {}", .tr = "Açık {}", .ar = "يفتح {}"};
  // Persian drops the number for a single box, while the other languages still show it, as in
  // "Open 1".
  if (count == 1) words.fa = " باز کن!";
  return words.With(count);
}

// Counts of 3 and 2 give "3+2", and 0 and 2 give "2". With no box at all the first test already
// holds and the badge reads "0".
std::string BoxCount(int normal, int legendary) {
  if (normal == 0) return std::to_string(legendary);
  if (legendary == 0) return std::to_string(normal);
  return std::to_string(normal) + "+" + std::to_string(legendary);
}

// Tickets, coins and normal boxes take a form that agrees with the amount, such as "1 Ticket" but
// "5 Tickets". The other kinds have one wording for every amount: 10 gives "10% more coins!",
// while a caption without "{}", such as "Avatar!", has no place for the number. A title's caption
// is empty.
LocalizedText RewardCaption(LootType kind, int amount) {
  const RewardWords& words = WordsOf(kind);
  return words.counted ? words.counted->For(amount) : words.caption.With(amount);
}

// Checker sets, avatars, emojis and titles have no rarity in the table, so a caller must handle
// the empty result before using the value.
std::optional<ProductQuality> RewardRarity(LootType kind) { return WordsOf(kind).rarity; }

}  // namespace dicehaven::box_panel_texts

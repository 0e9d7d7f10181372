/*
 * Serves an HTML form in six languages, stores what is sent with it in SQLite and lists it for the
 * operator. A GET builds the form from the query; a POST is read with the same parser, checked,
 * and handed as a Sent to the single writer thread, which counts, inserts and answers. Keep and
 * List share one database and hold `mutex_` while they use it. Text from a request passes through
 * Escaped on its way into a page, and what a player wrote through Printable on its way to the
 * operator's terminal.
 */
#include "server/feedback/feedback.h"

#include <fmt/core.h>

#include <array>

#include "base/arabic_script.h"
#include "base/localized_text.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/text.h"
#include "server/backend/call.h"
#include "server/backend/database.h"
#include "server/net/sender_log.h"
#include "server/net/url.h"

namespace dicehaven::server {
namespace {

constexpr char kFeedbackPath[] = "/feedback";
constexpr char kHtml[] = "text/html; charset=utf-8";
// Room for the longest text escaped three bytes a byte, and the rest of the form.
constexpr size_t kMostFeedbackBytes = Feedback::kMostCharacters * 4 * 3 + 4096;
// Posts that may wait for the writer thread; when it takes no more, Serve answers 503 at once.
constexpr size_t kMostPostsWaiting = 64;
constexpr int64_t kHour = 3600;
// A player id is a uuid or a PlayFab id; anything longer is kept cut.
constexpr size_t kMostPlayerBytes = 64;
// The name of the player that a report is about, as the reporter saw it.
constexpr int kMostNameCharacters = 40;

// SQLite fills in `number` itself, as an INTEGER PRIMARY KEY, so Keep does not name it and List
// can sort by it. The index serves the count that Keep makes for an address before it inserts. The
// column `named` is missing here on purpose of order: the constructor adds it to a new store just
// as to an older one.
constexpr Database::Sql kFeedbackSchema = R"(
    CREATE TABLE IF NOT EXISTS feedback (
      number INTEGER PRIMARY KEY, time INTEGER NOT NULL, kind TEXT NOT NULL, address TEXT NOT NULL,
      player TEXT NOT NULL, stars INTEGER NOT NULL, text TEXT NOT NULL);
    CREATE INDEX IF NOT EXISTS feedback_by_address ON feedback (address, time);)";
// The player a report names; a store made before it has the column added.
constexpr Database::Sql kNamedColumn = "ALTER TABLE feedback ADD COLUMN named TEXT NOT NULL DEFAULT ''";

// A kind's value is its index in kKinds, kHeadings and kPrompts, so all of them must keep the same
// order. The names in kKinds are also what the database stores and what List filters by, so a
// renamed kind would no longer find its older rows.
enum class Kind { Contact, Report, Review };
constexpr std::array<std::string_view, 3> kKinds{"contact", "report", "review"};
// English has to stay second: LanguageCoded falls back on index 1.
constexpr std::array<std::pair<std::string_view, GameLanguage>, 6> kFeedbackLanguages{{{"fa", GameLanguage::Farsi},
                                                                                       {"en", GameLanguage::English},
                                                                                       {"ar", GameLanguage::Arabic},
                                                                                       {"es", GameLanguage::Spanish},
                                                                                       {"tr", GameLanguage::Turkish},
                                                                                       {"ru", GameLanguage::Russian}}};

const std::array<LocalizedText, 3> kHeadings{
    LocalizedText{.fa = "تماس با ما",
                  .en = "Contact us",
                  .es = "Contáctanos",
                  .ru = "Свяжитесь с нами",
                  .tr = "Bize ulaşın",
                  .ar = "تواصل معنا"},
    LocalizedText{.fa = "گزارش بازیکن",
                  .en = "Report a player",
                  .es = "Denunciar a un jugador",
                  .ru = "Пожаловаться на игрока",
                  .tr = "Oyuncu bildir",
                  .ar = "الإبلاغ عن لاعب"},
    LocalizedText{.fa = "نظر شما درباره بازی",
                  .en = "Review the game",
                  .es = "Valora el juego",
                  .ru = "Оцените игру",
                  .tr = "Oyunu değerlendir",
                  .ar = "قيّم اللعبة"},
};

const std::array<LocalizedText, 3> kPrompts{
    LocalizedText{.fa = "پیامت را بنویس؛ آن را می‌خوانیم.",
                  .en = "Write to us; we read every message.",
                  .es = "Escríbenos; leemos todos los mensajes.",
                  .ru = "Напишите нам: мы читаем каждое сообщение.",
                  .tr = "Bize yaz; her mesajı okuyoruz.",
                  .ar = "اكتب لنا؛ نقرأ كل رسالة."},
    LocalizedText{.fa = "نام بازیکن و آنچه پیش آمد را بنویس.",
                  .en = "Name the player and tell us what happened.",
                  .es = "Indica el jugador y cuéntanos qué pasó.",
                  .ru = "Назовите игрока и расскажите, что случилось.",
                  .tr = "Oyuncunun adını ve ne olduğunu yaz.",
                  .ar = "اذكر اسم اللاعب وما حدث."},
    LocalizedText{.fa = "به بازی ستاره بده و نظرت را بنویس.",
                  .en = "Give the game its stars and tell us why.",
                  .es = "Dale estrellas al juego y cuéntanos por qué.",
                  .ru = "Поставьте игре звёзды и расскажите почему.",
                  .tr = "Oyuna yıldız ver ve nedenini yaz.",
                  .ar = "امنح اللعبة نجومًا وأخبرنا لماذا."},
};

const LocalizedText kStars{
    .fa = "ستاره‌ها", .en = "Stars", .es = "Estrellas", .ru = "Звёзды", .tr = "Yıldızlar", .ar = "النجوم"};
const LocalizedText kReported{.fa = "نام بازیکن",
                              .en = "The player's name",
                              .es = "Nombre del jugador",
                              .ru = "Имя игрока",
                              .tr = "Oyuncunun adı",
                              .ar = "اسم اللاعب"};
const LocalizedText kSend{
    .fa = "ارسال", .en = "Send", .es = "Enviar", .ru = "Отправить", .tr = "Gönder", .ar = "إرسال"};
const LocalizedText kThanks{.fa = "ممنونیم! پیامت به دست ما رسید.",
                            .en = "Thank you! Your message has reached us.",
                            .es = "¡Gracias! Tu mensaje nos ha llegado.",
                            .ru = "Спасибо! Ваше сообщение дошло до нас.",
                            .tr = "Teşekkürler! Mesajın bize ulaştı.",
                            .ar = "شكرًا لك! وصلتنا رسالتك."};
// Serve sends this for stars or a name that do not fit as well as for the text. The limit is
// written out in each language, apart from kMostCharacters, which is what Serve enforces, so the
// two have to be changed together.
const LocalizedText kUnreadable{.fa = "این پیام خوانده نشد. متنی تا ۲۰۰۰ حرف بنویس.",
                                .en = "This message could not be read. Write up to 2,000 characters.",
                                .es = "No se pudo leer este mensaje. Escribe hasta 2000 caracteres.",
                                .ru = "Не удалось прочитать сообщение. Напишите не более 2000 символов.",
                                .tr = "Bu mesaj okunamadı. En fazla 2000 karakter yaz.",
                                .ar = "تعذرت قراءة هذه الرسالة. اكتب حتى 2000 حرف."};
// The hour named here is kHour, the span in which Keep counts.
const LocalizedText kTooMany{
    .fa = "از این نشانی پیام زیادی آمده است. یک ساعت دیگر دوباره امتحان کن.",
    .en = "Too many messages have come from your address. Try again in an hour.",
    .es = "Han llegado demasiados mensajes desde tu dirección. Vuelve a intentarlo dentro de una hora.",
    .ru = "С вашего адреса пришло слишком много сообщений. Попробуйте через час.",
    .tr = "Adresinden çok fazla mesaj geldi. Bir saat sonra yeniden dene.",
    .ar = "وصلت رسائل كثيرة من عنوانك. حاول مرة أخرى بعد ساعة."};

std::optional<Kind> KindNamed(std::string_view name) {
  const auto found = std::ranges::find(kKinds, name);
  if (found == kKinds.end()) return std::nullopt;
  // The position is the kind: "report" is found at 1, which is Kind::Report.
  return static_cast<Kind>(found - kKinds.begin());
}

// English for a code it does not know.
std::pair<std::string_view, GameLanguage> LanguageCoded(std::string_view code) {
  // The code returned is the table's own text, not the one from the request. It can therefore go
  // into a page unescaped, and a Sent can hold a view of it after the request is gone.
  const auto found = std::ranges::find(kFeedbackLanguages, code, &std::pair<std::string_view, GameLanguage>::first);
  return found == kFeedbackLanguages.end() ? kFeedbackLanguages[1] : *found;
}

// Quotes are replaced too, because the player's id goes into an attribute: a"b becomes a&quot;b
// and cannot end the value. Working byte by byte does not harm UTF-8, where each byte of a longer
// character is 0x80 or above and so equals none of these five.
std::string Escaped(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      case '\'': escaped += "&#39;"; break;
      default: escaped += c;
    }
  }
  return escaped;
}

// Escapes the heading but inserts `content` as it is, so callers must escape the texts they build
// it from. The doubled braces in the style are how fmt writes a single one.
std::string HtmlPage(std::string_view code, GameLanguage language, std::string_view heading, std::string_view content) {
  return fmt::format(
      "<!DOCTYPE html>\n<html lang=\"{0}\" dir=\"{1}\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>{2}</title>\n<style>\n"
      "body {{ background: #101A24; color: #F6ECD6; font: 18px/1.5 sans-serif; max-width: 40em; margin: 2em auto; "
      "padding: 0 1em; }}\nh1 {{ color: #E3B659; }}\ntextarea {{ width: 100%; height: 12em; box-sizing: border-box; "
      "}}\n"
      "button {{ background: #E3B659; color: #33200A; border: 0; border-radius: 2em; padding: .6em 2em; "
      "font-size: 1em; }}\n</style>\n</head>\n<body>\n<h1>{2}</h1>\n{3}</body>\n</html>\n",
      code, IsRightToLeft(language) ? "rtl" : "ltr", Escaped(heading), content);
}

HttpResponse Answer(int status, std::string_view code, GameLanguage language, Kind kind, const LocalizedText& words) {
  return {status,
          HtmlPage(code, language, kHeadings[static_cast<size_t>(kind)].In(language),
                   fmt::format("<p>{}</p>\n", Escaped(words.In(language)))),
          kHtml};
}

// An unknown kind has no form and gets 404, while an unknown language still gets the form, in
// English.
HttpResponse Form(const Target& target) {
  const auto [code, language] = LanguageCoded(target.Value("lang"));
  const std::optional<Kind> kind = KindNamed(target.Value("kind"));
  if (!kind) return {404, "There is no such form.", kPlainText};
  // A review starts from the stars given in the game, written in the digits of the page's language.
  std::string fields;
  if (kind == Kind::Review) {
    // A text that is no number starts the review at five stars. A number outside 1 to 5, such as
    // 9, marks no option as selected, and a browser then shows the first one, which is five again.
    const int given = ParseInt(target.Value("stars")).value_or(5);
    fields = fmt::format("<p><label>{} <select name=\"stars\">", Escaped(kStars.In(language)));
    for (int count = 5; count >= 1; --count) {
      // Only the label has the language's digits; the value keeps the plain ones that Serve
      // parses.
      fields += fmt::format("<option value=\"{}\"{}>{}</option>", count, count == given ? " selected" : "",
                            LocalDigits(std::to_string(count), language));
    }
    fields += "</select></label></p>\n";
  }
  if (kind == Kind::Report) {
    fields = fmt::format("<p><label>{} <input type=\"text\" name=\"named\" maxlength=\"{}\" required></label></p>\n",
                         Escaped(kReported.In(language)), kMostNameCharacters);
  }
  // The form posts to the bare path, so the kind, language and player from the query travel on as
  // hidden fields for Serve to read from the body. The player's id is cut before it is escaped, so
  // that the cut cannot split an entity such as &amp;. The limits in the markup only guide the
  // browser, and Serve checks again.
  const std::string form = fmt::format(
      "<p>{}</p>\n<form method=\"post\" action=\"{}\">\n<input type=\"hidden\" name=\"kind\" value=\"{}\">\n"
      "<input type=\"hidden\" name=\"lang\" value=\"{}\">\n<input type=\"hidden\" name=\"player\" value=\"{}\">\n{}"
      "<p><textarea name=\"text\" maxlength=\"{}\" required></textarea></p>\n<p><button type=\"submit\">{}</button>"
      "</p>\n</form>\n",
      Escaped(kPrompts[static_cast<size_t>(*kind)].In(language)), kFeedbackPath, kKinds[static_cast<size_t>(*kind)],
      code, Escaped(target.Value("player").substr(0, kMostPlayerBytes)), fields, Feedback::kMostCharacters,
      Escaped(kSend.In(language)));
  return {200, HtmlPage(code, language, kHeadings[static_cast<size_t>(*kind)].In(language), form), kHtml};
}

}  // namespace

// A checked post on its way from Serve to the writer thread. It owns its strings, since the
// request is gone by the time Keep runs; `code` alone is a view, into the constant table of
// languages.
struct Feedback::Sent {
  Kind kind;
  std::string_view code;
  GameLanguage language;
  std::string address;
  std::string player;
  // From 1 to 5 for a review and 0 for the other kinds, which List takes as no stars to print.
  int stars = 0;
  // Filled for a report and empty for the other kinds.
  std::string named;
  std::string text;
};

Feedback::Feedback(const std::string& database_path, Clock clock)
    : clock_(std::move(clock)),
      database_(OpenOrBeginAnew(database_path, kFeedbackSchema)),
      writer_(1, kMostPostsWaiting) {
  // Adding a column that exists is an error in SQLite, so the table's columns are looked up first.
  // Find gives the count as text, hence the comparison with "0".
  if (database_->Find("SELECT COUNT(*) FROM pragma_table_info('feedback') WHERE name = 'named'") == "0") {
    database_->Run(kNamedColumn);
  }
}

Feedback::~Feedback() = default;

// Without a query, find gives npos and the whole target is compared. "/feedback?kind=review" is
// accepted, "/feedback/" is not.
bool Feedback::IsItsTarget(std::string_view target) { return target.substr(0, target.find('?')) == kFeedbackPath; }

size_t Feedback::BodyLimit(std::string_view) const { return kMostFeedbackBytes; }

// The form and the refusals are answered on the calling thread. A post that passes the checks is
// answered from the writer thread, after Keep has returned, so the thanks are sent only once the
// message is stored.
void Feedback::Serve(HttpRequest request, HttpReply reply) {
  if (request.method == "GET") {
    const std::optional<Target> target = Target::Parse(request.target);
    return reply(target ? Form(*target) : HttpResponse{400, "The address could not be read.", kPlainText});
  }
  if (request.method != "POST") return reply({405, "Method Not Allowed", kPlainText});

  // A body that is no form, or not UTF-8, parses to nothing.
  const std::optional<Target> form = Target::Parse("?" + request.body);
  const std::optional<Kind> kind = form ? KindNamed(form->Value("kind")) : std::nullopt;
  if (!kind) return reply({400, "This is no feedback form.", kPlainText});
  const auto [code, language] = LanguageCoded(form->Value("lang"));
  Sent sent{.kind = *kind,
            .code = code,
            .language = language,
            .address = request.peer,
            .player = form->Value("player").substr(0, kMostPlayerBytes),
            .named = form->Value("named"),
            .text = form->Value("text")};
  const std::optional<int> stars = ParseInt(form->Value("stars"));
  // A review needs a number from 1 to 5. The other kinds must leave the field empty, so even
  // "stars=0" in a contact is refused.
  const bool stars_fit = *kind == Kind::Review ? stars && *stars >= 1 && *stars <= 5 : form->Value("stars").empty();
  // A report names the player it is about; no other form names one.
  const size_t name_characters = CodePointCount(sent.named);
  const bool name_fits =
      *kind == Kind::Report ? name_characters > 0 && name_characters <= kMostNameCharacters : sent.named.empty();
  // Characters are counted, not bytes, so Russian or Persian, at two bytes a letter, may run as
  // long as English.
  const size_t characters = CodePointCount(sent.text);
  if (!stars_fit || !name_fits || characters == 0 || characters > kMostCharacters) {
    return reply(Answer(400, code, language, *kind, kUnreadable));
  }
  sent.stars = stars.value_or(0);
  // `sent` is moved because nothing below needs it, but `reply` is copied: when Submit refuses, it
  // still has to carry the 503.
  if (!writer_.Submit([this, sent = std::move(sent), reply] { reply(Keep(sent)); })) {
    reply({503, "Too many messages are waiting; try again later.", kPlainText});
  }
}

HttpResponse Feedback::Keep(const Sent& sent) {
  try {
    // The count and the insert happen under one lock, so two posts from one address cannot both
    // take the last place of the hour.
    const std::lock_guard lock(mutex_);
    const int64_t now = clock_();
    // The hour slides with the clock: at 10000 the rows later than 6400 count.
    const int64_t recent = std::stoll(
        database_->Find("SELECT COUNT(*) FROM feedback WHERE address = ? AND time > ?", sent.address, now - kHour)
            .value_or("0"));
    // A refused post is not stored and so does not prolong the wait. A place opens as soon as one
    // of the kept posts is an hour old.
    if (recent >= kMostPerHour) {
      SenderLog::Shared().Warning(sent.address, "too much feedback", "Feedback from {} is refused: {} within the hour",
                                  sent.address, recent);
      return Answer(429, sent.code, sent.language, sent.kind, kTooMany);
    }
    // The values are bound to the placeholders, so quotes in a player's text cannot change the
    // statement.
    database_->Run(
        "INSERT INTO feedback (time, kind, address, player, stars, named, text) VALUES (?, ?, ?, ?, ?, ?, ?)", now,
        std::string(kKinds[static_cast<size_t>(sent.kind)]), sent.address, sent.player, int64_t{sent.stars}, sent.named,
        sent.text);
    return Answer(200, sent.code, sent.language, sent.kind, kThanks);
  } catch (const std::exception& fault) {
    // Nothing may be thrown out of Keep, because its result is the argument of `reply`: the client
    // would get no answer. The cause goes to the log and not to the client.
    Log::Error("Feedback could not be kept: {}", fault.what());
    return {500, "Internal server error.", kPlainText};
  }
}

// Oldest first, a line each.
std::string Feedback::List(const std::string& kind) {
  // A mistyped kind is refused, since an empty list would look as if there were no such feedback.
  if (!kind.empty() && !KindNamed(kind)) throw std::runtime_error("the kinds are contact, report and review");
  // Held until the last row has been read, as the loop below still draws on the shared database.
  const std::lock_guard lock(mutex_);
  std::string lines;
  // `kind` is bound twice: when it is empty the first comparison holds for every row and all are
  // listed, otherwise the second one filters.
  Rows rows = database_->Query(
      "SELECT time, kind, address, player, stars, named, text FROM feedback WHERE ? = '' OR kind = ? ORDER BY number",
      kind, kind);
  while (rows.Next()) {
    // The id comes from a form field and no login stands behind it, which the operator is told
    // here.
    const std::string player =
        rows.Text(3).empty() ? "no player" : "player " + Printable(rows.Text(3)) + " (unverified)";
    const std::string stars = rows.Number(4) > 0 ? fmt::format("\t{} stars", rows.Number(4)) : "";
    const std::string named = rows.Text(5).empty() ? "" : "\tabout \"" + Printable(rows.Text(5)) + "\"";
    // Printable turns a line break in a text into <U+000A> and a tab into <U+0009>, so each
    // message stays on one line and its tabs cannot be taken for those between the fields.
    lines += fmt::format("{}\t{}\tfrom {}\t{}{}{}\t{}\n", TimeText(rows.Number(0)), rows.Text(1), rows.Text(2), player,
                         stars, named, Printable(rows.Text(6)));
  }
  return lines;
}

// The runner calls the task directly on the console's thread, which is enough because List takes
// the lock itself. The command holds `this`, so the console must not run it after this object is
// gone.
void Feedback::AddCommands(Console& console) {
  console.Add({{"feedback [KIND]", "List what the feedback form has kept, oldest first: contact, report or review",
                [this](const Words& words) { return List(words.empty() ? "" : words[0]); }}},
              [](const std::function<void()>& task) { task(); });
}

}  // namespace dicehaven::server

/*
 * Exercises the feedback page from the HTTP request down to the operator's listing. The fixture
 * hands requests straight to Feedback::Serve, waits for the answer, and reads what was stored
 * through the console command that Feedback registers. Time comes from a variable of the fixture,
 * so the hourly limit can be tested without waiting. The last test works without the fixture,
 * because it has to lay down an older database before Feedback opens it.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <future>

#include "server/backend/database.h"
#include "server/feedback/feedback.h"

namespace dicehaven {
namespace feedback_test {

using testing::HasSubstr;
using testing::Not;

// 2026-12-29, noon in UTC.
constexpr int64_t kNoon = 1798545600;

// Each test gets its own temporary folder and database. The order of the private members matters:
// folder_ must be set before feedback_ builds its path from it.
class FeedbackTest : public testing::Test {
 protected:
  FeedbackTest() { feedback_.AddCommands(console_); }
  ~FeedbackTest() override { std::filesystem::remove_all(folder_); }

  // The answer to a post comes from the database's thread.
  server::HttpResponse Serve(std::string method, std::string target, std::string body = "",
                             std::string peer = "192.0.2.7") {
    // The callback refers to this local promise from another thread. That holds because get()
    // below does not return until the callback has set the value.
    std::promise<server::HttpResponse> answer;
    feedback_.Serve(
        {.method = std::move(method), .target = std::move(target), .body = std::move(body), .peer = std::move(peer)},
        [&](server::HttpResponse response) { answer.set_value(std::move(response)); });
    return answer.get_future().get();
  }
  server::HttpResponse Post(std::string body, std::string peer = "192.0.2.7") {
    return Serve("POST", "/feedback", std::move(body), std::move(peer));
  }

  std::string Admin(const server::Words& words) const { return console_.Run(words); }

  // The clock that Feedback is given reads this at each call, so a test moves time by assigning to
  // it.
  int64_t now = kNoon;

 private:
  std::string folder_ = [] {
    // mkdtemp replaces the six X's in place and creates the folder, so it needs a writable buffer
    // rather than a literal.
    std::string folder = std::filesystem::temp_directory_path() / "feedback-test-XXXXXX";
    return std::string(mkdtemp(folder.data()));
  }();
  server::Console console_;
  server::Feedback feedback_{folder_ + "/feedback.sqlite", [this] { return now; }};
};

// The player parameter decodes to a quote, a closing bracket and a script tag. It must come back
// as entities inside the value attribute, or it would end the attribute and become markup.
TEST_F(FeedbackTest, TheFormSpeaksThePlayersLanguageAndEchoesNothingUnescaped) {
  const server::HttpResponse contact = Serve("GET", "/feedback?kind=contact&lang=fa&player=%22%3E%3Cscript%3E");
  EXPECT_EQ(contact.status, 200);
  EXPECT_EQ(contact.content_type, "text/html; charset=utf-8");
  EXPECT_THAT(contact.body, HasSubstr("<html lang=\"fa\" dir=\"rtl\">"));
  EXPECT_THAT(contact.body, HasSubstr("<h1>تماس با ما</h1>"));
  EXPECT_THAT(contact.body, HasSubstr("name=\"player\" value=\"&quot;&gt;&lt;script&gt;\""));
  EXPECT_THAT(contact.body, Not(HasSubstr("<script>")));
  EXPECT_THAT(contact.body, Not(HasSubstr("name=\"stars\"")));

  // An unknown language falls back to English, written left to right, and the raw parameter does
  // not reach the html tag.
  const server::HttpResponse review = Serve("GET", "/feedback?kind=review&lang=xx%3C");
  EXPECT_THAT(review.body, HasSubstr("<html lang=\"en\" dir=\"ltr\">"));
  EXPECT_THAT(review.body, HasSubstr("<select name=\"stars\"><option value=\"5\" selected>5</option>"));
  EXPECT_THAT(review.body, Not(HasSubstr("name=\"named\"")));
  // The stars the game gave, in the page's digits; the player who sends is named by the game, the one reported by hand.
  const server::HttpResponse persian = Serve("GET", "/feedback?kind=review&lang=fa&player=P1&stars=4");
  // Only the visible label is in Persian digits; the value attribute stays ASCII, which is what a
  // post sends back as stars.
  EXPECT_THAT(persian.body, HasSubstr("<option value=\"4\" selected>۴</option>"));
  EXPECT_THAT(persian.body, HasSubstr("<option value=\"5\">۵</option>"));
  EXPECT_THAT(persian.body, HasSubstr("name=\"player\" value=\"P1\""));
  const server::HttpResponse report = Serve("GET", "/feedback?kind=report&lang=en&player=P1");
  EXPECT_THAT(report.body,
              HasSubstr("The player&#39;s name <input type=\"text\" name=\"named\" maxlength=\"40\" required>"));
  // An unknown kind is a page that does not exist, hence 404, while a byte that is not UTF-8 makes
  // the request itself malformed, hence 400.
  EXPECT_EQ(Serve("GET", "/feedback?kind=%3Cb%3E").status, 404);
  EXPECT_EQ(Serve("GET", "/feedback?kind=contact&lang=%FF").status, 400);
}

// What the operator is shown holds no control character and no mark that turns the direction of the line: each shows
// as its code point, C0, C1 (such as U+009B, which moves a terminal's cursor) and U+202E alike.
TEST_F(FeedbackTest, WhatIsSentIsKeptWithTheUnprovenPlayerAndListedByKind) {
  // In a form body a plus stands for a space and %0A for a line break. The break has to show as
  // <U+000A> in the listing, or one message could pass for two lines.
  EXPECT_EQ(Post("kind=report&lang=es&player=P1&named=Rude+Guy&text=He+insults%0Aeveryone").status, 200);
  const server::HttpResponse review = Post("kind=review&lang=tr&text=%D8%B9%D8%A7%D9%84%DB%8C&stars=4");
  EXPECT_EQ(review.status, 200);
  EXPECT_THAT(review.body, HasSubstr("Teşekkürler! Mesajın bize ulaştı."));
  EXPECT_EQ(Post("kind=contact&player=P%E2%80%AE2&text=a%C2%9B2Jb%E2%80%AEc%1B%5B0m%E2%81%A6d").status, 200);

  // Rows come in the order they were sent, with fields split by tabs. A post without a player
  // reads "no player", and one with a player is marked unverified because the name is just a form
  // field.
  EXPECT_EQ(Admin({"feedback"}),
            "2026-12-29T12:00:00Z\treport\tfrom 192.0.2.7\tplayer P1 (unverified)\tabout \"Rude Guy\"\t"
            "He insults<U+000A>everyone\n"
            "2026-12-29T12:00:00Z\treview\tfrom 192.0.2.7\tno player\t4 stars\tعالی\n"
            "2026-12-29T12:00:00Z\tcontact\tfrom 192.0.2.7\tplayer P<U+202E>2 (unverified)\t"
            "a<U+009B>2Jb<U+202E>c<U+001B>[0m<U+2066>d\n");
  EXPECT_THAT(Admin({"feedback", "review"}), Not(HasSubstr("report")));
  EXPECT_THAT(Admin({"feedback", "contact"}), Not(HasSubstr("review")));
  EXPECT_THROW(Admin({"feedback", "praise"}), std::runtime_error);
}

TEST_F(FeedbackTest, AFormThatIsEmptyOversizedNotUtf8OrWithoutItsStarsIsRefused) {
  // One character short of the limit. The two-byte letters added below make it 1999 + 2 = 2001
  // characters, one too many.
  const std::string longest(server::Feedback::kMostCharacters - 1, 'a');
  // Each body breaks one rule: among them a percent escape cut short, a review without stars or
  // with six, stars on a contact, a report without a name or with one of 41 characters, and a name
  // where none belongs.
  for (const std::string& body : {
           std::string("kind=contact&text="),
           "kind=contact&text=" + longest + "%D8%B9%D8%B9",
           std::string("kind=contact&text=%FF%FE"),
           std::string("kind=contact&text=%4"),
           std::string("kind=review&text=fine"),
           std::string("kind=review&text=fine&stars=6"),
           std::string("kind=contact&text=fine&stars=3"),
           std::string("kind=report&text=fine"),
           "kind=report&text=fine&named=" + std::string(41, 'n'),
           std::string("kind=contact&text=fine&named=Someone"),
           std::string("kind=praise&text=fine"),
           std::string("{\"kind\":\"contact\"}"),
       }) {
    EXPECT_EQ(Post(body).status, 400) << body;
  }
  // A refused form leaves no row behind.
  EXPECT_EQ(Admin({"feedback"}), "");
  // Two thousand characters of two bytes each fit.
  std::string widest;
  // The limit counts characters after decoding: 2000 letters are 4000 bytes of UTF-8 and 12000
  // characters in the encoded body. The twelve refusals before it came from the same address and
  // took nothing from its hourly allowance.
  for (int i = 0; i < server::Feedback::kMostCharacters; ++i) widest += "%D8%B9";
  EXPECT_EQ(Post("kind=contact&text=" + widest).status, 200);
  EXPECT_EQ(Serve("PUT", "/feedback").status, 405);
}

// The limit is counted by address, so a second address can still post while the first is refused.
TEST_F(FeedbackTest, AnAddressSendsTenAnHour) {
  for (int i = 0; i < server::Feedback::kMostPerHour; ++i) ASSERT_EQ(Post("kind=contact&text=hello").status, 200);
  const server::HttpResponse refused = Post("kind=contact&lang=ru&text=hello");
  EXPECT_EQ(refused.status, 429);
  EXPECT_THAT(refused.body, HasSubstr("Попробуйте через час"));
  EXPECT_EQ(Post("kind=contact&text=hello", "198.51.100.3").status, 200);

  // All the accepted posts carry the time kNoon, so one second more than an hour later none of
  // them counts any longer.
  now += 3601;
  EXPECT_EQ(Post("kind=contact&text=hello").status, 200);
}

// A store kept before reports named their player takes the column, and keeps what it held.
TEST(FeedbackStore, AStoreFromBeforeNamesGainsThemAndKeepsItsRows) {
  // The folder has a fixed name, so anything left by an earlier run that was cut short is removed
  // first.
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "feedback-store-test";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const std::string path = (folder / "feedback.sqlite").string();
  // This is the table without the column for the reported player. Feedback has to add that column
  // when it opens the file.
  server::OpenOrBeginAnew(path, R"(
      CREATE TABLE feedback (
        number INTEGER PRIMARY KEY, time INTEGER NOT NULL, kind TEXT NOT NULL, address TEXT NOT NULL,
        player TEXT NOT NULL, stars INTEGER NOT NULL, text TEXT NOT NULL);)")
      ->Run("INSERT INTO feedback (time, kind, address, player, stars, text) VALUES (?, ?, ?, ?, ?, ?)", kNoon,
            std::string("contact"), std::string("192.0.2.7"), std::string(), int64_t{0}, std::string("old"));
  {
    // The block ends before the folder is removed, so Feedback is destroyed while its file still
    // exists.
    server::Feedback feedback(path, [] { return kNoon; });
    server::Console console;
    feedback.AddCommands(console);
    std::promise<server::HttpResponse> answer;
    feedback.Serve({.method = "POST", .target = "/feedback", .body = "kind=report&named=Ali&text=rude", .peer = "x"},
                   [&](server::HttpResponse response) { answer.set_value(std::move(response)); });
    EXPECT_EQ(answer.get_future().get().status, 200);
    // The old row has no reported name and zero stars, and neither shows in its line.
    EXPECT_EQ(console.Run({"feedback"}),
              "2026-12-29T12:00:00Z\tcontact\tfrom 192.0.2.7\tno player\told\n"
              "2026-12-29T12:00:00Z\treport\tfrom x\tno player\tabout \"Ali\"\trude\n");
  }
  std::filesystem::remove_all(folder);
}

}  // namespace feedback_test
}  // namespace dicehaven

/*
 * Opens the support links and sends typed bug reports to the backend. `ContactUsService` takes its
 * addresses from `Settings::Current()`, has `OwnPageUrl` or `PreparedMail` add the player's
 * details where they belong, and passes the result to `Open`. `ReportBugService` checks a report
 * when the button is pressed, then its routine writes the report, waits for the answer and ends in
 * thanks or a pop-up. Mail and page links share `BackendIdOrNothing`, and simply lack the id while
 * there is none.
 */
#include "shell/support/support.h"

#include <fmt/core.h>

#include <cctype>
#include <memory>

#include "app/settings.h"
#include "app/version.h"
#include "backend/facade/backend_service.h"
#include "backend/facade/logins.h"
#include "base/arabic_script.h"
#include "base/date_time.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/clock.h"
#include "engine/device.h"
#include "engine/prefs.h"
#include "engine/view.h"
#include "kit/language/language_service.h"
#include "kit/shell_texts.h"
#include "kit/windows/global_pop_up.h"
#include "shell/support/support_texts.h"

namespace dicehaven {
namespace {

constexpr int kContactAchievement = 41;
// One name serves three stores: the user data record, the local count in `Prefs` and the player
// statistic. Changing it would start all three afresh.
constexpr char kBugReportKey[] = "BugReport";
constexpr float kPopUpSeconds = 3;
constexpr float kLeastLoadingSeconds = 1;
constexpr float kThanksDelaySeconds = 0.2f;

std::string BackendIdOrNothing() {
  CoreContext& core = Core();
  // The checks go in order, since the entity is read only once a backend is known to exist, and
  // its id only once it has one. Callers take the empty string as no id.
  if (!core.isBackend() || !core.backendEntity()->hasBackendId()) return "";
  return core.backendEntity()->backendId().value;
}

// The four ways to the makers. Each press counts for the achievement, whether or not the link opens.
class ContactUsService final : public View {
  void Create() override {
    Expose("SendEmail", [] { Open(PreparedMail(Settings::Current().support_email, BackendIdOrNothing())); });
    Expose("OpenTelegram", [] { Open(Settings::Current().messenger); });
    Expose("OpenReportPage", [] { OpenPage(Settings::Current().report_player_page); });
    Expose("OpenContactUsPage", [] { OpenPage(Settings::Current().contact_page); });
    const Settings& links = Settings::Current();
    // Visibility is settled once, here, while each press reads the settings again. An empty
    // address hides its button.
    email_button_.SetActive(!links.support_email.empty());
    messenger_button_.SetActive(!links.messenger.empty());
    report_player_button_.SetActive(!links.report_player_page.empty());
    contact_page_button_.SetActive(!links.contact_page.empty());
  }

  static void Open(const std::string& url) {
    Core().CreateEntity().AddRequestAchievment(kContactAchievement);
    Device::OpenUrl(url);
  }

  // The server's own pages are told the player's language, and who the player says to be.
  static void OpenPage(const std::string& address) { Open(OwnPageUrl(address)); }

  Node email_button_ = Field("emailButton");
  Node messenger_button_ = Field("messengerButton");
  Node report_player_button_ = Field("reportPlayerButton");
  Node contact_page_button_ = Field("contactPageButton");
};
REGISTER_VIEW(ContactUsService);

// A report typed in the game reaches the backend as the player's public "BugReport", which each new one replaces. It
// is counted and thanked for only once the backend has it; until then the text stays and the screen is covered.
class ReportBugService final : public View {
  void Create() override {
    Expose("SendReport", &ReportBugService::SendReport);
    ReportBugInputField.OnChanged([this](const std::string& text) { OnReportInputFieldTextChange(text); });
  }

  // Works on its own copy: only the preview gets the replaced letters, while `SendReport` reads
  // the input field, so the report goes out as typed.
  void OnReportInputFieldTextChange(std::string text) const {
    // The preview joins the letters as Arabic does, and Persian's yeh has no joined forms there.
    if (IsPersianWord(text)) text = ReplaceAll(text, "\u06CC", "\u064A");
    LanguageService::SetAllLanguagesString(ReportText, text);
  }

  void SendReport() {
    // A second press during a send would otherwise start a second routine and count the same text
    // twice.
    if (sending_) return;
    const std::string text = ReportBugInputField.GetText();
    if (text.empty()) return ShowPopUp(kPleaseWriteAReport, kPopUpSeconds);
    if (!IsBackendLoggedIn(Core())) return ShowPopUp(kNoInternetConnection, kPopUpSeconds);
    // Set only after the checks, so that a refused press can be repeated at once; `Send` clears it
    // on success and on failure alike.
    sending_ = true;
    StartRoutine(Send(text));
  }

  // The text is taken by value because the routine outlives the call in `SendReport`, whose local
  // string is gone by the time the routine resumes.
  Routine Send(std::string text) {
    Core().isGlobalLoading(true);
    const double started = Clock::Now();
    // The answer may come after the screen has gone.
    const auto written = std::make_shared<std::optional<bool>>();
    const std::string record =
        fmt::format("{} Date: {} Version: {}", text, QnDateTime::Now().ToNewString(), kGameVersion);
    // `written` has three states: empty while the answer is awaited, then true or false. The
    // callbacks share its ownership and touch nothing of the view.
    BackendService::UpdateUserData(
        {.Data = {{kBugReportKey, record}}, .Permission = UserDataPermission::Public},
        [written](const UpdateUserDataResult&) { *written = true; },
        [written](const PlayFabError& error) {
          Log::Warning("The bug report could not be sent: {}", error.ErrorMessage);
          *written = false;
        });
    // Both conditions must hold, so the loading cover does not merely flash: an answer after 0.2
    // seconds lifts it at about 1 second, one after 2.5 seconds at about 2.5.
    co_await Until([&] { return written->has_value() && Clock::Now() - started >= kLeastLoadingSeconds; });
    Core().isGlobalLoading(false);
    sending_ = false;
    // The first star follows the shared pointer and the second reads the answer, which the wait
    // above guarantees is there.
    if (!**written) co_return ShowPopUp(kNoInternetConnection, kPopUpSeconds);

    Log::Info("SentReportToPlayfab");
    const int reports = Prefs::GetInt(kBugReportKey) + 1;
    Prefs::SetInt(kBugReportKey, reports);
    // Sends the new total, not an increment: with 2 reports stored, both the local count and the
    // statistic become 3.
    BackendService::UpdatePlayerStatistics({.Statistics = {{.StatisticName = kBugReportKey, .Value = reports}}});
    ReportBugInputField.SetText("");
    // Empties the preview explicitly, without relying on `SetText` to raise the change handler.
    OnReportInputFieldTextChange("");
    co_await Seconds(kThanksDelaySeconds);
    node().As<Panel>().Hide();
    ThanksForReporting.Show();
  }

  const InputField ReportBugInputField = Field("reportBugInputField");
  const Handle ReportText = Field("reportText");
  const Panel ThanksForReporting = Field("thanksForReporting");
  bool sending_ = false;
};
REGISTER_VIEW(ReportBugService);

}  // namespace

std::string OwnPageUrl(const std::string& address) {
  std::string url = Settings::Current().UrlOf(address);
  if (!address.starts_with('/')) return url;
  // The language opens the query or joins one: "/help" gets "?lang=", "/help?a=1" gets "&lang=".
  // Either way a query exists afterwards, so the player's id can always follow with '&'.
  url += fmt::format("{}lang={}", address.find('?') == std::string::npos ? '?' : '&',
                     LanguageService::CodeOf(LanguageService::Current()));
  if (const std::string id = BackendIdOrNothing(); !id.empty()) url += "&player=" + MyEscapeURL(id);
  return url;
}

std::string MyEscapeURL(std::string_view url) {
  std::string escaped;
  // The bytes must be unsigned, as `std::isalnum` is undefined for negative values. Text beyond
  // ASCII is escaped byte by byte: "é" is C3 A9 in UTF-8 and becomes "%C3%A9".
  for (const unsigned char c : url) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '*') {
      escaped += static_cast<char>(c);
    } else {
      escaped += fmt::format("%{:02X}", c);
    }
  }
  return escaped;
}

std::string PreparedMail(std::string_view address, std::string_view backend_id) {
  std::string subject = MyEscapeURL("Contact Backgammon Support Team");
  // An empty id adds neither the id nor the note that asks to keep it.
  if (!backend_id.empty()) subject += std::string(backend_id) + "<--- DO NOT DELETE THIS";
  return fmt::format("mailto:{}?subject={}&body={}", address, subject, MyEscapeURL("Enter Text Here:"));
}

}  // namespace dicehaven

/*
 * Answers the calls of three ad networks with one mechanism. Serve hands each request to Route,
 * turns what it throws into an error answer, and replies at once or through the scheduler after
 * the latency. Load draws whether an ad comes and remembers it under a new id; Show looks that id
 * up and accepts it once, before it expires. The rates, the served ads, the turns of the
 * catalogue, the random source and the counts of refusals share mutex_. The inner Serve, Forget
 * and RatesOf do not lock it themselves, so their callers must hold it.
 */
#include "server/ads/ad_server.h"

#include <fmt/core.h>

#include <chrono>

#include "base/files.h"
#include "base/log.h"
#include "base/text.h"
#include "server/backend/call.h"
#include "server/crypto.h"
#include "server/net/url.h"

namespace dicehaven::server {
namespace {

// What differs between the three networks' routes; what they share is one mechanism.
struct Wire {
  AdSource source;
  // The route that starts the network, and what it answers.
  std::string_view start;
  // Null where the start is answered with an empty object.
  const char* network_name;
  // The route that loads an ad, and whether its answer names the ad apart as the response to show.
  std::string_view load;
  bool names_response;
  // The member of a show that names the ad, and whether the show tells the ad's value, as AdMob's paid event does.
  const char* shown;
  bool tells_value;
};

// WireOf indexes by the enum's value, so the rows must stand in the order of AdSource.
constexpr Wire kWires[] = {
    {AdSource::AdMob, "initialize", nullptr, "load", false, "ad", true},
    {AdSource::Tapsell, "initialize", "Tapsell Plus", "request", true, "response_id", false},
    {AdSource::Adivery, "configure", nullptr, "prepare", false, "ad", false},
};

const Wire& WireOf(AdSource source) { return kWires[static_cast<size_t>(source)]; }

// Calls of the ad networks are a few short ids.
constexpr size_t kMostBodyBytes = 4096;
// Each refusal is logged, up to this many from one address in a minute.
constexpr int kLoggedRefusalsPerMinute = 20;
// A served ad is remembered this long past its life, so that a late show is told why it is refused.
constexpr int64_t kRememberedPastLifeMs = 3'600'000;
// Past this many, Forget drops the oldest ads even if they could still be shown, which bounds the
// memory. It runs before each new ad is added, so the map can hold one more than this.
constexpr size_t kMostRemembered = 100'000;
constexpr size_t kMostWaitingAnswers = 10'000;

int64_t WallMilliseconds() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// The wording follows the name of the credential: Tapsell calls it a key, the others an app id.
ApiError Denied(AdSource source) {
  return {ErrorCode::PermissionDenied, CredentialName(source) == "key" ? "Unknown key." : "Unknown app id.", 403};
}
// Status 410 tells a client that the id was real but can no longer be used, unlike the 404 for an
// id that is not remembered.
ApiError Gone(const char* why) { return {ErrorCode::FailedPrecondition, why, 410}; }

// The text of an ApiError reaches the client; any other exception is answered with a fixed text
// and 500, and its own words go to the log alone. An ApiError whose status is 0 gets 404 for
// NotFound and 400 for any other code.
HttpResponse ErrorAnswer(const std::exception& failure) {
  const auto* refusal = dynamic_cast<const ApiError*>(&failure);
  const ApiError error = refusal ? *refusal : ApiError(ErrorCode::Internal, "Internal server error.", 500);
  const int status = error.status ? error.status : error.code == ErrorCode::NotFound ? 404 : 400;
  return {status, ToText({{"code", static_cast<int>(error.code)}, {"message", error.what()}})};
}

Fields BodyFields(const HttpRequest& request, const Json& body) {
  if (request.method != "POST") throw ApiError(ErrorCode::NotFound, "Not Found");
  Require(body.is_object(), "A JSON object was expected.");
  return Fields(body);
}

// The size is checked before parsing, so a large body costs no parse. A request that is no POST
// yields a null value without a fault here, and BodyFields then answers it with Not Found rather
// than a complaint about JSON.
Json ParseBody(const HttpRequest& request) {
  if (request.body.size() > kMostBodyBytes) throw ApiError(ErrorCode::ResourceExhausted, "Request too large.", 413);
  if (request.method != "POST") return {};
  auto body = ParseJson(request.body);
  Require(body.has_value(), "The body is not valid JSON.");
  return std::move(*body);
}

void RequireCredential(const AdSettings& settings, AdSource source, const std::optional<std::string>& credential) {
  const std::string& known = settings.CredentialOf(source);
  // A source whose credential is not set in the settings refuses every call, whatever the call
  // sends.
  if (!credential || known.empty() || !SameSecret(*credential, known)) throw Denied(source);
}

// A format that exists but is not offered by this source is refused like an unknown word: "banner"
// passes for AdMob and fails for Tapsell.
AdFormat RequireFormat(AdSource source, const std::optional<std::string>& name) {
  const auto format = name ? AdFormatNamed(*name) : std::nullopt;
  if (!format || !Offers(source, *format)) throw ApiError(ErrorCode::Invalid, "Unknown format.");
  return *format;
}

// The slot must be listed for this very format; one that belongs to another format of the same
// source is refused. An empty list refuses every load of the format.
void RequireSlot(const AdSettings& settings, AdSource source, AdFormat format, const std::optional<std::string>& slot) {
  const auto& known = settings.SlotsOf(source, format);
  if (!slot || std::ranges::count(known, *slot) == 0) {
    throw ApiError(ErrorCode::Invalid, fmt::format("Unknown {} for this format.", SlotName(source)));
  }
}

Json ValueJson(const AdValue& value) {
  return {{"micros", value.micros}, {"currency", value.currency}, {"precision", value.precision}};
}

}  // namespace

// What a route gives: the answer, and how long it waits before it goes.
struct AdServer::Answer {
  HttpResponse response;
  double latency = 0;
};

// The settings and the tally are kept by reference and must outlive the server. An empty clock
// means the system's wall time.
AdServer::AdServer(const AdSettings& settings, AdTally& tally, Clock clock)
    : settings_(settings),
      tally_(tally),
      clock_(clock ? std::move(clock) : WallMilliseconds),
      house_ads_(settings.catalogue.empty() ? DataPath("config/ads/catalogue.json") : settings.catalogue),
      later_(kMostWaitingAnswers) {
  for (const std::string& line : settings.rates) {
    // "admob banner fill=0.5" gives the source, the format and one change. A line of two words
    // passes and changes nothing.
    const Words words = SplitSkippingEmpty(line, " ");
    if (words.size() < 2) throw std::runtime_error("ads rates: " + line + ": SOURCE FORMAT and changes were expected");
    SetRates(words[0], words[1], std::span(words).subspan(2));
  }
}

void AdServer::Serve(HttpRequest request, HttpReply reply) {
  Answer answer;
  try {
    // A refusal is thrown, so the latency stays 0 and the answer goes at once. A failure or an
    // empty load drawn by chance is returned by Load instead, so it waits its latency and is not
    // logged.
    answer = Route(request);
  } catch (const std::exception& refusal) {
    LogRefusal(request, refusal);
    answer.response = ErrorAnswer(refusal);
  }
  if (answer.latency <= 0) return reply(std::move(answer.response));
  const auto due = Scheduler::Clock::now() + std::chrono::duration_cast<Scheduler::Clock::duration>(
                                                 std::chrono::duration<double>(answer.latency));
  // The response is copied into the closure, not moved, because the line after needs the original
  // when the scheduler takes no more.
  auto delayed = [reply, response = answer.response]() mutable { reply(std::move(response)); };
  // With too many waiting, an answer goes at once rather than not at all.
  if (!later_.At(due, delayed)) reply(std::move(answer.response));
}

AdServer::Answer AdServer::Route(const HttpRequest& request) {
  const auto target = Target::Parse(request.target);
  // "/ads/admob/load" has the three parts "ads", "admob" and "load"; the second picks the source
  // and the third the action.
  Require(target && target->path.size() == 3, "Malformed address.");
  const std::string& folder = target->path[1];
  const std::string& action = target->path[2];
  if (folder == "creatives" && request.method == "GET") {
    const std::lock_guard lock(mutex_);
    if (auto picture = house_ads_.Picture(action)) return {std::move(*picture)};
    throw ApiError(ErrorCode::NotFound, "No such creative.");
  }
  const auto source = AdSourceNamed(folder);
  if (!source) throw ApiError(ErrorCode::NotFound, "Not Found");
  const Wire& wire = WireOf(*source);
  // A GET has no body, so the app id comes from the query. The same action for another source, or
  // by another method, falls through to the 404 at the end.
  if (action == "consent" && *source == AdSource::AdMob && request.method == "GET") {
    RequireCredential(settings_, *source, target->Value("app"));
    return {{200, ToText({{"required", settings_.consent}})}};
  }
  // Starting a network leaves nothing behind in the server: a load checks the credential again and
  // does not ask whether a start came first.
  if (action == wire.start) {
    const Json body = ParseBody(request);
    RequireCredential(settings_, *source, BodyFields(request, body).Text(CredentialName(*source).data()));
    Json started = Json::object();
    if (wire.network_name) started["network"] = wire.network_name;
    return {{200, ToText(started)}};
  }
  if (action == wire.load) return Load(*source, request);
  if (action == "show") return Show(*source, request);
  throw ApiError(ErrorCode::NotFound, "Not Found");
}

// Every load waits the latency of its source and format, whatever it brings.
AdServer::Answer AdServer::Load(AdSource source, const HttpRequest& request) {
  const Json body = ParseBody(request);
  const Fields fields = BodyFields(request, body);
  RequireCredential(settings_, source, fields.Text(CredentialName(source).data()));
  const AdFormat format = RequireFormat(source, fields.Text("format"));
  RequireSlot(settings_, source, format, fields.Text(SlotName(source).data()));

  // The checks above read nothing but the settings, so they run without the lock, and a load they
  // refuse is not counted as a request.
  const std::lock_guard lock(mutex_);
  const int64_t now = clock_();
  // The clock gives milliseconds and the tally takes seconds.
  tally_.Count(now / 1000, source, AdTally::Event::Request);
  const AdRates& rates = RatesOf(source, format);
  Answer answer{.latency = rates.latency};
  // The turn moves on here, before the draws, so a load that fails or stays empty also uses up an
  // ad's turn.
  const HouseAd* ad = house_ads_.Next(format);
  // Failure is drawn first, and fill applies to what remains: with failure=0.2 and fill=0.5, a
  // fifth of the loads fail, and half of the other 80 percent, 40 percent of all, bring an ad. A
  // format without any house ad is answered like an empty load.
  if (random_.Range(0.f, 1.f) < rates.failure) {
    answer.response = ErrorAnswer(ApiError(ErrorCode::Unavailable, "The network failed to load an ad.", 503));
  } else if (!ad || random_.Range(0.f, 1.f) >= rates.fill) {
    answer.response = ErrorAnswer(ApiError(ErrorCode::NotFound, "No fill"));
  } else {
    tally_.Count(now / 1000, source, AdTally::Event::Fill);
    answer.response = {200, ToText(Serve(source, format, *ad, now))};
  }
  return answer;
}

// Records the ad before its answer is built, so the id a client receives is already known to Show.
// The map and the queue must gain and lose each id together, as Forget relies on it.
Json AdServer::Serve(AdSource source, AdFormat format, const HouseAd& ad, int64_t now) {
  Forget(now);
  const std::string id = NewUuid();
  // The life is in seconds: the default of 3600 puts the expiry 3,600,000 ms after now.
  served_[id] = {source, &ad, now + settings_.life.count() * 1000};
  serving_order_.push_back(id);
  Json frames = Json::array();
  // These paths lead back to the creatives branch of Route, which looks the last part up by the
  // frame's file name.
  for (const std::string& frame : ad.frames) frames.push_back("/ads/creatives/" + frame);
  Json answer = {{"ad",
                  {{"id", id},
                   {"format", NameOf(format)},
                   {"seconds", ad.seconds},
                   {"frames", std::move(frames)},
                   {"line", ad.line},
                   {"value", ValueJson(ad.value)},
                   {"expires_in", settings_.life.count()}}}};
  if (WireOf(source).names_response) answer["response_id"] = id;
  return answer;
}

AdServer::Answer AdServer::Show(AdSource source, const HttpRequest& request) {
  const Json body = ParseBody(request);
  // The same id arrives under a different member: "response_id" for Tapsell, "ad" for the other
  // two.
  const char* member = WireOf(source).shown;
  const auto id = ParseUuid(BodyFields(request, body).Text(member).value_or(""));
  if (!id) throw ApiError(ErrorCode::Invalid, fmt::format("The {} is not an ad's id.", member));

  const std::lock_guard lock(mutex_);
  const int64_t now = clock_();
  const auto served = served_.find(*id);
  // An id served by another source counts as unknown, so a show is tallied for the source that
  // filled the load.
  if (served == served_.end() || served->second.source != source) throw ApiError(ErrorCode::NotFound, "No such ad.");
  // Checked before the expiry, so an ad that was shown and has since run out is reported as shown.
  if (served->second.shown) throw Gone("The ad has been shown.");
  // The last moment is excluded: at exactly expires_at the ad is already refused.
  if (now >= served->second.expires_at) throw Gone("The ad has expired.");
  // The check and the mark happen under one lock, so of two calls with the same id at once just
  // one succeeds. The entry stays, so that the second is told why.
  served->second.shown = true;
  tally_.Count(now / 1000, source, AdTally::Event::Show);
  Json answer = Json::object();
  if (WireOf(source).tells_value) answer["value"] = ValueJson(served->second.ad->value);
  return {{200, ToText(answer)}};
}

// Every ad gets the same life, so the order of serving is also the order of expiry, and the loop
// can stop at the first ad worth keeping. With a life of 3600 seconds, an ad served at 0 expires
// at 3,600,000 ms and is forgotten from 7,200,000 ms on.
void AdServer::Forget(int64_t now) {
  while (!serving_order_.empty()) {
    // The result is used without a check for the end, which holds as long as each queued id has
    // its entry in the map.
    const auto oldest = served_.find(serving_order_.front());
    if (served_.size() <= kMostRemembered && oldest->second.expires_at + kRememberedPastLifeMs > now) return;
    served_.erase(oldest);
    serving_order_.pop_front();
  }
}

// The reference points into the shared table, so it may be used just while mutex_ is held.
AdRates& AdServer::RatesOf(AdSource source, AdFormat format) {
  return rates_[static_cast<size_t>(source)][static_cast<size_t>(format)];
}

AdRates AdServer::SetRates(std::string_view source_name, std::string_view format_name,
                           std::span<const std::string> changes) {
  const auto source = AdSourceNamed(source_name);
  const auto format = AdFormatNamed(format_name);
  if (!source) throw std::runtime_error(fmt::format("{}: admob, tapsell or adivery was expected", source_name));
  if (!format || !Offers(*source, *format)) {
    throw std::runtime_error(fmt::format("{} offers no ads of the format {}", source_name, format_name));
  }
  const std::lock_guard lock(mutex_);
  AdRates& rates = RatesOf(*source, *format);
  // With throws before anything is assigned, so a faulty list of changes leaves the old rates in
  // force. The caller gets a copy made under the lock.
  rates = rates.With(changes);
  return rates;
}

std::string AdServer::RatesText() const {
  const std::lock_guard lock(mutex_);
  std::string text;
  for (const AdSource source : kAdSources) {
    // Goes through the offered formats alone, which makes nine lines: five for AdMob and two for
    // each of the others.
    for (const AdFormat format : FormatsOf(source)) {
      const AdRates& rates = rates_[static_cast<size_t>(source)][static_cast<size_t>(format)];
      text += fmt::format("{} {} {}\n", NameOf(source), NameOf(format), rates.Text());
    }
  }
  return text;
}

// The path alone: a query might carry an id that is kept from the log.
void AdServer::LogRefusal(const HttpRequest& request, const std::exception& refusal) {
  // The mutex is not recursive. Locking here works because the locks taken under Route were
  // released as the exception left it.
  const std::lock_guard lock(mutex_);
  const int64_t minute_clock = clock_() / 1000;
  const int logged = refusals_.Of(request.peer, minute_clock);
  // Counts 0 to 19 are logged, and the line written at 19, the twentieth, says that no more will
  // follow.
  if (logged >= kLoggedRefusalsPerMinute) return;
  refusals_.Add(request.peer, minute_clock);
  // Without a question mark find gives the largest size_t, so the minimum cuts the path at 100
  // characters.
  const std::string path = Printable(request.target.substr(0, std::min<size_t>(request.target.find('?'), 100)));
  const char* more = logged + 1 == kLoggedRefusalsPerMinute ? " (no more are logged from there this minute)" : "";
  Log::Info("An ad call {} {} from {} is refused: {}{}", Printable(request.method.substr(0, 10)), path, request.peer,
            refusal.what(), more);
}

// The handlers keep a reference to the tally and the server's pointer, so both must outlive the
// commands.
std::vector<Command> AdCommands(AdTally& tally, AdServer* server) {
  return {
      {"ads", "Count the loads asked for, filled and shown, by day and source, and show the rates",
       [&tally, server](const Words&) { return tally.Table() + (server ? "\n" + server->RatesText() : ""); }},
      {"ads set SOURCE FORMAT [CHANGE] [CHANGE] [CHANGE]",
       "Change at once how a source's loads of a format go: fill=SHARE latency=SECONDS failure=SHARE",
       [server](const Words& words) {
         if (!server) throw std::runtime_error("the server is not running; its settings file sets the rates");
         // The change lives in memory alone; a new server starts again from the rates of its
         // settings.
         const AdRates rates = server->SetRates(words[0], words[1], std::span(words).subspan(2));
         Log::Info("The loads of {} {} now go {}", words[0], words[1], rates.Text());
         return fmt::format("{} {} {}\n", words[0], words[1], rates.Text());
       }},
  };
}

}  // namespace dicehaven::server

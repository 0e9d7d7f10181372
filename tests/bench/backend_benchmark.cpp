#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <poll.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "base/base64.h"
#include "base/random.h"
#include "protocol/key_codes.h"
#include "server/backend/store.h"
#include "server/crypto.h"
#include "support/bare_clients.h"
#include "support/test_server.h"

namespace dicehaven::server {
namespace {

constexpr int kConnections = 64;
constexpr int kRequests = 50'000;

// Keeps one request under way on each connection to the real server; an iteration is one committed answer.
void KeepBusy(benchmark::State& state, const TestServer& server, const std::function<std::string(int)>& request) {
  std::vector<BareHttpClient> clients;
  std::vector<pollfd> waits;
  int sent = 0;
  for (int i = 0; i < kConnections; ++i) {
    Loopback& connection = clients.emplace_back(server.backend_port()).connection();
    waits.push_back({connection.descriptor(), POLLIN});
    connection.Send(request(sent++));
  }
  std::vector<BareHttpClient*> answered;
  for (auto _ : state) {
    while (answered.empty()) {
      ::poll(waits.data(), waits.size(), -1);
      for (int i = 0; i < kConnections; ++i) {
        if (waits[i].revents) answered.push_back(&clients[i]);
      }
    }
    BareHttpClient& client = *answered.back();
    answered.pop_back();
    if (client.NextAnswer().status != 200) return state.SkipWithError("a request was refused");
    client.connection().Send(request(sent++));
  }
  state.SetItemsProcessed(state.iterations());
}

// Accounts as logins would have made them, in one transaction while the server is stopped.
void FillAccounts(const TestServer& server, int64_t count) {
  Store store(server.data_folder() + "/backend.sqlite", "secret", {});
  constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  store.database.Run("BEGIN");
  for (int64_t i = 0; i < count; ++i) {
    std::string username(10, ' ');
    for (char& letter : username) letter = kLetters[Random().Range(0, static_cast<int>(kLetters.size()))];
    store.database.Run("INSERT INTO users (id, username, device_hash, created, updated) VALUES (?1, ?2, ?3, 0, 0)",
                       NewUuid(), username, ToBase64Url(Sha256(fmt::format("stored-device-{:010}", i))));
  }
  store.database.Run("COMMIT");
}

// New accounts, in a store that holds state.range(0) of them already.
void NewAccountLogins(benchmark::State& state) {
  TestServer server(TestServer::WithLoopbackLimits());
  if (state.range(0) > 0) {
    server.Stop();
    FillAccounts(server, state.range(0));
    server.Start();
  }
  const std::string key = BareHttpClient::ServerKeyAuthorization();
  KeepBusy(state, server, [&](int number) {
    return BareHttpClient::Request("POST", "/v2/account/authenticate/device?create=true", key,
                                   fmt::format(R"({{"id":"device-{:010}"}})", number));
  });
}
BENCHMARK(NewAccountLogins)->Arg(0)->Arg(1'000'000)->Iterations(kRequests)->UseRealTime();

// A thousand players each rewrite user data of the size that the game uploads.
void StorageWrites(benchmark::State& state) {
  const TestServer server(TestServer::WithLoopbackLimits({"--token-life", "600"}));
  std::vector<BarePlayer> players;
  BareHttpClient http(server.backend_port());
  for (int i = 0; i < 1000; ++i) players.push_back(http.LogIn(std::to_string(i)));
  Json user_data;
  for (int i = 0; i < 24; ++i) user_data[fmt::format("Record{}", i)] = "2026-01-05 00:00:00|12_3";
  user_data["Serial"] = "#";
  const Json object = {{"collection", "UserData"}, {"key", kGameName}, {"value", ToText(user_data)}};
  const std::string body = ToText({{"objects", Json::array({object})}});
  KeepBusy(state, server, [&](int number) {
    return BareHttpClient::Request("PUT", "/v2/storage", "Bearer " + Random().Pick(players).token,
                                   std::string(body).replace(body.find('#'), 1, std::to_string(number)));
  });
}
BENCHMARK(StorageWrites)->Iterations(kRequests)->UseRealTime();

// Players who each give a gift to a player who is away, in rounds: every giver one gift and then a request, whose
// answer comes once the server has served the gift. Many givers, and rounds apart, since the server serves a chatter
// only so many requests a second; each gift to another player, so that none is dropped to make room.
class GiftGivers {
 public:
  static constexpr int kGivers = 500;
  static constexpr auto kRoundsApart = std::chrono::milliseconds(100);

  explicit GiftGivers(const TestServer& server) {
    for (int i = 0; i < kGivers; ++i) {
      givers_.push_back(
          std::make_unique<BareChatter>(server.backend_port(), server.room_port(), fmt::format("giver{}", i)));
    }
  }

  // Starts no sooner than kRoundsApart after the last round began; returns how long the server took.
  std::chrono::duration<double> GiveARound() {
    std::this_thread::sleep_until(last_start_ + kRoundsApart);
    last_start_ = std::chrono::steady_clock::now();
    ++round_;
    for (int i = 0; i < kGivers; ++i) {
      BareChatter& giver = *givers_[i];
      giver.Whisper("SentActualGift|" + giver.player.id, fmt::format("away-{}-{}", round_, i));
      giver.Request(QnmKeyCodes::UnSubscription, "none");
    }
    for (const auto& giver : givers_) giver->Await(QnmKeyCodes::UnSubscriptionDelivery);
    return std::chrono::steady_clock::now() - last_start_;
  }

 private:
  std::vector<std::unique_ptr<BareChatter>> givers_;
  std::chrono::steady_clock::time_point last_start_;
  int round_ = 0;
};

// What gifts kept for players who are away cost the server's one thread of rooms and chat: the time from a round's
// first gift to its last answer.
void GiftsKeptForPlayersAway(benchmark::State& state) {
  const TestServer server(TestServer::WithLoopbackLimits({"--token-life", "600"}));
  GiftGivers givers(server);
  for (auto _ : state) state.SetIterationTime(givers.GiveARound().count());
  state.SetItemsProcessed(state.iterations() * GiftGivers::kGivers);
}
BENCHMARK(GiftsKeptForPlayersAway)->Iterations(10)->UseManualTime();

// The answer to another player's request while the givers give round after round.
void ARequestBesideAFloodOfGifts(benchmark::State& state) {
  const TestServer server(TestServer::WithLoopbackLimits({"--token-life", "600"}));
  GiftGivers givers(server);
  BareChatter watcher(server.backend_port(), server.room_port(), "watcher");
  std::atomic<bool> flooding = true;
  std::thread flood([&] {
    while (flooding) givers.GiveARound();
  });
  for (auto _ : state) {
    const auto asked = std::chrono::steady_clock::now();
    watcher.Request(QnmKeyCodes::UnSubscription, "none");
    watcher.Await(QnmKeyCodes::UnSubscriptionDelivery);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - asked).count());
    // Within the watcher's own limit of requests a second.
    std::this_thread::sleep_for(std::chrono::milliseconds(40));
  }
  flooding = false;
  flood.join();
}
BENCHMARK(ARequestBesideAFloodOfGifts)->Iterations(100)->UseManualTime();

// Without the network, whose fixed cost would hide how the board's size tells.
struct FilledBoard {
  explicit FilledBoard(int64_t size) {
    store.leaderboards.Create("board", {});
    for (int64_t i = 0; i < size; ++i) {
      const std::string& id = players.emplace_back(NewUuid());
      store.database.Run("INSERT INTO users (id, username, device_hash) VALUES (?1, ?1, ?1)", id);
      store.leaderboards.Submit("board", id, {Random().Range(0, 1'000'000)}, Leaderboards::Operator::Set, "", 0);
    }
  }

  Store store{":memory:", "secret", {}};
  std::vector<std::string> players;
};

void TopHundred(benchmark::State& state) {
  FilledBoard board(state.range(0));
  const Call call{.arguments = {"board"}, .target = {.query = {{"limit", "100"}}}};
  for (auto _ : state) benchmark::DoNotOptimize(board.store.leaderboards.ListRecords(call));
}
BENCHMARK(TopHundred)->Arg(1'000)->Arg(100'000)->Iterations(1'000);

void RankOfAPlayer(benchmark::State& state) {
  FilledBoard board(state.range(0));
  Call call{.arguments = {"board", ""}};
  for (auto _ : state) {
    call.arguments[1] = Random().Pick(board.players);
    benchmark::DoNotOptimize(board.store.leaderboards.ListRecordsAroundOwner(call));
  }
}
BENCHMARK(RankOfAPlayer)->Arg(1'000)->Arg(100'000)->Iterations(50'000);

}  // namespace
}  // namespace dicehaven::server

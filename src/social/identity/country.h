#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/localized_text.h"
#include "ecs/ecs.h"
#include "engine/view.h"

namespace dicehaven {

inline constexpr char kIran[] = "Iran";

// The country of a two-letter code in every language; the English name as the look-up gave it where the code is not
// one of the countries the game ships the names of.
LocalizedText CountryName(const std::string& code, const std::string& english);

// Finds out where the player is, by asking the look-up services of the settings in turn. The answer is `UserIp`.
class QN_UserIp final : public Service<QN_UserIp>, public IAnyPlayfabTitleDataListener {
 public:
  // Starts a detection and returns at once.
  void RetrieveIp();

 private:
  void Start() override;
  void OnAnyPlayfabTitleData(CoreEntity&, const std::map<std::string, std::string>& title_data) override;

  // Asks the service at `index`, and those after it until one knows.
  void RequestIPWithFallback(size_t index, bool backend_was_silent);

  const int timeoutSeconds = Field("timeoutSeconds");
  // A look-up on the backend waits for the login's title data, which may name dicehaven-server's look-up elsewhere.
  bool title_data_came_ = false;
  std::string title_country_url_;
  std::vector<std::function<void()>> awaiting_title_data_;
};

// Starts a detection each time the device comes online.
class CreateUserIpSystem final : public CoreReactiveSystem {
 public:
  explicit CreateUserIpSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::InternetAvailable)) {}

 private:
  bool Filter(const CoreEntity& entity) const override { return entity.isInternetAvailable(); }
  void Execute(CoreEntity&) override { QN_UserIp::instance->RetrieveIp(); }
};

}  // namespace dicehaven

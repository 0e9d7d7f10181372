/*
 * Hands out the PlayFab client through PerRun, built from the title id and URL in the current
 * settings.
 */
#include "backend/facade/playfab_client_api.h"

#include "app/settings.h"
#include "base/per_run.h"

namespace dicehaven {
namespace {

struct ConfiguredClient : PlayFabClient {
  ConfiguredClient() : PlayFabClient({Settings::Current().playfab_title_id, Settings::Current().playfab_url}) {}
};

}  // namespace

PlayFabClient& ThePlayFabClient() { return PerRun<ConfiguredClient>(); }

}  // namespace dicehaven

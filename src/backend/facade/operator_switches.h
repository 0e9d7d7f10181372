#pragma once

#include <string>
#include <string_view>

#include "ecs/ecs.h"
#include "engine/view.h"

// Two ways in which an operator steers a device through the backend's data.
namespace dicehaven {

// Copies the title data's "Backend" and "NakamaData" into the stored settings of the same names.
class BackendEmergencyScript final : public View, public IAnyPlayfabTitleDataListener {
 public:
  // The older client's server: scheme, host, port and server key, joined by '_'.
  static constexpr char kNakamaDataKey[] = "NakamaData";

  // The same two settings as one text: "BackendΩNakama∞NakamaDataΩ…".
  static void ReadMirrorEmergencyBackendMessage(std::string_view message);

 private:
  void Start() override { Core().Listen(*this); }
  void OnAnyPlayfabTitleData(CoreEntity&, const std::map<std::string, std::string>& title_data) override;
};

// The statistics that the user data's "ForceStat" pins, as in "Credit_500|Ticket_3". A name keeps its first value for
// the rest of the run.
class NakamForceStatisticsMono final : public Service<NakamForceStatisticsMono>, public IAnyPlayfabUserDataListener {
 public:
  bool IsStatForced(const std::string& name) const { return forced_.contains(name); }
  int GetForceStat(const std::string& name) const { return forced_.at(name); }

 private:
  void Start() override { Core().Listen(*this); }
  void OnAnyPlayfabUserData(CoreEntity&, const std::map<std::string, UserDataRecord>& user_data) override;

  std::map<std::string, int> forced_;
};

}  // namespace dicehaven

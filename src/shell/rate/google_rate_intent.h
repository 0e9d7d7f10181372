#pragma once

#include "engine/view.h"

namespace dicehaven {

// The store's in-app review, as the test panel asks for it: the request fetches the store page, and the launch opens
// it. An answer other than 2xx is the request's error: its status, or 1 when none came. Each step is logged as
// "review intent N".
class GoogleRateIntent final : public Service<GoogleRateIntent> {
 public:
  void OpenRate();

 private:
  void Create() override;
  static Routine Review();

  RoutineHandle review_;
};

}  // namespace dicehaven

#pragma once

#include <vector>

#include "engine/view.h"
#include "engine/widgets.h"

namespace dicehaven {

// Lists the current room's properties, key beside value, for developers: only in debug mode does it ever change. The
// room client refreshes it each time it takes over what the server says of the room.
class RoomPropDebugView final : public Service<RoomPropDebugView> {
 public:
  // Rows are filled from the top, as many as there are properties and rows; the rest read "Z" and are hidden.
  void SetData() const;

 private:
  // The scene makes its rows as it starts.
  void Start() override {
    Keys = Field("keys").operator std::vector<Text>();
    Values = Field("values").operator std::vector<Text>();
  }

  // Row i of each list makes one line. There are at least as many values as keys.
  std::vector<Text> Keys;
  std::vector<Text> Values;
};

}  // namespace dicehaven

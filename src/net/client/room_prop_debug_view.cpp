/*
 * Copies the current room's custom properties into paired key and value rows, then blanks and
 * hides the rows left over.
 */
#include "net/client/room_prop_debug_view.h"

#include "app/game_controller.h"
#include "net/client/room_client.h"

namespace dicehaven {

REGISTER_VIEW(RoomPropDebugView);

void RoomPropDebugView::SetData() const {
  const QnmRoom* room = DizozezaMirror::CurrentRoom();
  // Without a room the rows keep what they last showed; nothing is cleared here.
  if (!GameController::instance->DebugMode || !room) return;
  size_t row = 0;
  for (const auto& [key, value] : room->customProperties) {
    if (row == Keys.size()) break;
    Keys[row].SetActive(true);
    Keys[row].SetText(key);
    Values[row].SetActive(true);
    Values[row].SetText(value);
    ++row;
  }
  for (; row < Keys.size(); ++row) {
    for (const Text& cell : {Keys[row], Values[row]}) {
      cell.SetText("Z");
      cell.SetActive(false);
    }
  }
}

}  // namespace dicehaven

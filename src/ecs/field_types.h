#pragma once

// Every type that a component's field may have. All of the game sees these headers, so they stay small; what is large
// or changes often is only declared.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/date_time.h"
#include "base/localized_text.h"
#include "base/rgba.h"
#include "base/vec2.h"
#include "engine/sprite.h"
#include "protocol/property_table.h"
#include "protocol/room_message.h"
#include "rules/checker_color.h"
#include "rules/win_type.h"
#include "values/ad_types.h"
#include "values/bot_types.h"
#include "values/collection_types.h"
#include "values/economy_types.h"
#include "values/flow_types.h"
#include "values/game_pages.h"
#include "values/online_types.h"
#include "values/playfab_types.h"
#include "values/progression_types.h"
#include "values/quest_types.h"
#include "values/records.h"
#include "values/shell_types.h"
#include "values/social_types.h"
#include "values/table_values.h"

namespace dicehaven {

using Callback = std::function<void()>;
using IntPair = std::pair<int, int>;

class BoardData;
class IDorrikCollectibleListener;
class IDorrikCollectionQualityListener;
class JsonSerializer;
class NakamaClient;
class QnmPlayer;
class QnmRoom;
struct BPQBluePrint;
struct NakamaFriends;
struct NakamaSession;

}  // namespace dicehaven

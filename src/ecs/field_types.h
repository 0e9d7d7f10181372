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

#include "ads/ad_types.h"
#include "app/game_pages.h"
#include "backend/facade/records.h"
#include "backend/playfab/playfab_types.h"
#include "base/date_time.h"
#include "base/localized_text.h"
#include "base/rgba.h"
#include "base/vec2.h"
#include "engine/sprite.h"
#include "match/bot/bot_types.h"
#include "match/flow/flow_types.h"
#include "match/flow/table_values.h"
#include "match/rules/checker_color.h"
#include "match/rules/win_type.h"
#include "meta/collection/collection_types.h"
#include "meta/economy/economy_types.h"
#include "meta/progression/progression_types.h"
#include "meta/quests/quest_types.h"
#include "net/client/online_types.h"
#include "net/protocol/property_table.h"
#include "net/protocol/room_message.h"
#include "shell/shell_types.h"
#include "social/social_types.h"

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

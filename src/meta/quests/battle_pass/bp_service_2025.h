#pragma once

// The battle pass's record and its quests share their service, as they share their scene object.
#include "meta/quests/pass_quests/pass_quest_views.h"

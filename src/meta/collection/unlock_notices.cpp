#include "meta/collection/unlock_notices.h"

#include "engine/navigation.h"
#include "meta/collection/collection_texts.h"
#include "shell/windows/global_pop_up.h"

namespace dicehaven {

void ShowCollectionNotice(const LocalizedText& text) { ShowPopUp(text, /*seconds=*/4, Rgba::White()); }

void TellHowToUnlock(UnlockMethod method) {
  switch (method) {
    case UnlockMethod::LootBox: return Navigation::Send("Open_ContainsInBox");
    case UnlockMethod::Plus: return ShowCollectionNotice(collection_texts::kPlusOnly);
    case UnlockMethod::BattlePass: return ShowCollectionNotice(collection_texts::kFestivalOnly);
    case UnlockMethod::Weekend: return ShowCollectionNotice(collection_texts::kWeekendOnly);
    case UnlockMethod::Achievement:
    case UnlockMethod::Occasional:
    case UnlockMethod::Bundles:
    case UnlockMethod::Rank: return;
  }
}

}  // namespace dicehaven

#pragma once

#include "base/localized_text.h"
#include "values/collection_types.h"

namespace dicehaven {

void ShowCollectionNotice(const LocalizedText& text);

// Says where an item comes from. For some methods there is nothing to add to the sign on its card.
void TellHowToUnlock(UnlockMethod method);

}  // namespace dicehaven

/*
 * Rebuilds the text from the store each frame, so a purchase shows without notification.
 */
#include "game/menu/WalletLabel.h"

#include <string>

#include "game/core/PrefsKeys.h"
#include "game/core/PrefsStore.h"

namespace game {

void WalletLabel::update() {
    label->text = "$" + std::to_string(PrefsStore::ReadInt(keys::kMoneyAmount));
}

}  // namespace game

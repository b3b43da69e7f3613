/*
 * Forwards each call to whatever engine::Prefs::current() returns at that moment; no store is kept
 * here.
 */
#include "game/core/PrefsStore.h"

#include "engine/prefs/Prefs.h"

namespace game {

int32_t PrefsStore::ReadInt(const std::string& key, int32_t defaultValue) {
    return engine::Prefs::current().readInt(key, defaultValue);
}

void PrefsStore::WriteInt(const std::string& key, int32_t value) {
    engine::Prefs::current().writeInt(key, value);
}

}  // namespace game

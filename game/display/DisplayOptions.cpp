/*
 * Reads the stored display choices with their fallbacks and passes them to the engine, and writes
 * back a fullscreen switch made by key.
 */
#include "game/display/DisplayOptions.h"

#include "engine/render/quality/DisplaySettings.h"
#include "game/core/PrefsKeys.h"
#include "game/core/PrefsStore.h"

namespace game {

int DisplayOptions::frameRate() {
    const int stored = PrefsStore::ReadInt(keys::kFrameRate, keys::kFrameRateDefault);
    // A stored 45, say, reads as 60.
    return stored == 30 || stored == 60 || stored == keys::kFrameRateDisplay
               ? stored
               : keys::kFrameRateDefault;
}

void DisplayOptions::apply() {
    engine::DisplaySettings::setFrameRate(frameRate());
    engine::DisplaySettings::setVsync(PrefsStore::ReadInt(keys::kVsync, 1) != 0);
    engine::DisplaySettings::setFullscreen(PrefsStore::ReadInt(keys::kFullscreen, 0) == 1);
}

void DisplayOptions::rememberFullscreenKey() {
    // Without this write the next apply() would put back the stored state.
    engine::DisplaySettings::onFullscreenKey(
        [](bool on) { PrefsStore::WriteInt(keys::kFullscreen, on ? 1 : 0); });
}

}  // namespace game

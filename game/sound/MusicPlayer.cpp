/*
 * Builds the chosen loop's synth when the component is enabled and gives it to a voice on the
 * music bus, which is faded out and let go on disable.
 */
#include "game/sound/MusicPlayer.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/MusicLoopSynth.h"
#include "game/sound/MusicLoops.h"

namespace game {

MusicPlayer::MusicPlayer() = default;
MusicPlayer::~MusicPlayer() = default;

void MusicPlayer::onEnable() {
    engine::AudioSystem* audio = engine::AudioSystem::current();
    if (!audio) return;
    // `piece` is read here, and `volume` a few lines down, so changing either while the music
    // plays has no effect until the component is enabled again.
    synth_ = std::make_shared<engine::MusicLoopSynth>(piece == Piece::Race ? music::raceLoop()
                                                                           : music::menuLoop());
    engine::VoiceOptions options;
    options.bus = engine::AudioBus::Music;
    options.followsPause = false;
    options.name = kVoiceName;
    voice_ = audio->createVoice(synth_, std::move(options));
    voice_.setVolume(volume);
}

void MusicPlayer::onDisable() {
    // A scene change lets the music fade in a blink instead of cutting it mid-note.
    voice_.fadeOutAndDestroy();
    synth_.reset();
}

}  // namespace game

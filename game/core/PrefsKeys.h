#pragma once
// Every key of saved progress, as the fixed literals the game has always stored them under. Track
// index 0..6 and car index 0..7 are zero-based; the numbers inside the keys are one-based with two
// digits. Track 01 and car 01 are always owned, so they have no purchase key.
#include <array>
#include <cstddef>

#include "game/core/Catalogue.h"

namespace game::keys {

inline constexpr const char* kMoneyAmount = "moneyAmount";
inline constexpr const char* kGlobalDriftPoints = "GlobalDriftPoints";
inline constexpr const char* kCocheActivar = "CocheActivar";          // chosen car index
inline constexpr const char* kLevelActual = "levelActual";            // chosen track index
inline constexpr const char* kMobileControls = "mobileControls";      // 2 = steering, else arrows
inline constexpr const char* kSmoke = "Smoke";                        // 1 = tyre smoke on
inline constexpr const char* kSmokeCanvasInt = "SmokeCanvasInt";      // smoke choice offered
inline constexpr const char* kPuntosGanados = "PuntosGanados";        // points of the current run
inline constexpr const char* kDriftPointsReady = "driftPointsReady";  // inside a drift zone
inline constexpr const char* kContadorIntersticial = "ContadorIntersticial";  // 0, 1 or 2
inline constexpr const char* kNpa = "npa";  // consent: -1 not chosen, 0 personalised, 1 not
inline constexpr const char* kControlsHintShown = "ControlsHintShown";  // first race's hint seen
inline constexpr const char* kDriftGuideShown = "DriftGuideShown";      // first race's lesson seen
// Drift assist for on/off steering (keys, on-screen arrows): 0 off, 1 normal, 2 strong. Absent
// reads as normal, so a new player gets the help without visiting the settings.
inline constexpr const char* kDriftAssist = "DriftAssist";
inline constexpr int kDriftAssistOff = 0;
inline constexpr int kDriftAssistNormal = 1;
inline constexpr int kDriftAssistStrong = 2;

// The ghost of the best recorded run in a race: 1 on, 0 off. Absent reads as on.
inline constexpr const char* kGhost = "Ghost";

// The race camera's view: 0 chase, 1 far, 2 low. Absent reads as the chase.
inline constexpr const char* kCameraView = "CameraView";

// Volumes 0..100 in steps of 10, of everything, of the music and of every other sound. Absent
// reads as kVolumeDefault (the music a little under the rest).
inline constexpr const char* kVolumeMaster = "VolumeMaster";
inline constexpr const char* kVolumeMusic = "VolumeMusic";
inline constexpr const char* kVolumeEffects = "VolumeEffects";
inline constexpr int kVolumeMasterDefault = 100;
inline constexpr int kVolumeMusicDefault = 70;
inline constexpr int kVolumeEffectsDefault = 100;

// Display: frames a second (30, 60, or 0 for the display's own rate; absent reads 60), vsync (1 on,
// 0 off; absent reads on) and fullscreen (1 on, 0 a window; absent reads a window).
inline constexpr const char* kFrameRate = "FrameRate";
inline constexpr const char* kVsync = "Vsync";
inline constexpr const char* kFullscreen = "Fullscreen";
inline constexpr int kFrameRateDefault = 60;
inline constexpr int kFrameRateDisplay = 0;

// The picture quality: 0 Low, 1 Medium, 2 High, 3 Auto; absent or anything else reads as Auto.
// The engine reads it every frame (engine::kQualityPrefsKey, the same literal).
inline constexpr const char* kQuality = "Quality";
inline constexpr int kQualityLow = 0;
inline constexpr int kQualityMedium = 1;
inline constexpr int kQualityHigh = 2;
inline constexpr int kQualityAuto = 3;

// The consent read of the start scene passes this; every other read passes 0.
inline constexpr int kNpaNotChosen = -1;

inline constexpr std::array<const char*, kTrackCount> kBestLevel = {
    "BestLevel01", "BestLevel02", "BestLevel03", "BestLevel04",
    "BestLevel05", "BestLevel06", "BestLevel07"};
inline constexpr std::array<const char*, kTrackCount - 1> kTrackSold = {
    "IsTrack02Sold", "IsTrack03Sold", "IsTrack04Sold",
    "IsTrack05Sold", "IsTrack06Sold", "IsTrack07Sold"};
inline constexpr std::array<const char*, kCarCount - 1> kCarSold = {
    "IsCar02Sold", "IsCar03Sold", "IsCar04Sold", "IsCar05Sold",
    "IsCar06Sold", "IsCar07Sold", "IsCar08Sold"};

// Best score of track index 0..6. An index outside throws std::out_of_range, which stops the
// calling component's callback like any out-of-range entry.
inline const char* bestLevelKey(int trackIndex) {
    return kBestLevel.at(static_cast<std::size_t>(trackIndex));
}
// Ownership flag of track index 1..6.
inline const char* trackSoldKey(int trackIndex) {
    return kTrackSold.at(static_cast<std::size_t>(trackIndex) - 1);
}
// Ownership flag of car index 1..7.
inline const char* carSoldKey(int carIndex) {
    return kCarSold.at(static_cast<std::size_t>(carIndex) - 1);
}

// The whole table, for tools and checks that go over every key.
inline constexpr std::array<const char*, 43> kAll = {kMoneyAmount,
                                                     kGlobalDriftPoints,
                                                     kBestLevel[0],
                                                     kBestLevel[1],
                                                     kBestLevel[2],
                                                     kBestLevel[3],
                                                     kBestLevel[4],
                                                     kBestLevel[5],
                                                     kBestLevel[6],
                                                     kTrackSold[0],
                                                     kTrackSold[1],
                                                     kTrackSold[2],
                                                     kTrackSold[3],
                                                     kTrackSold[4],
                                                     kTrackSold[5],
                                                     kCarSold[0],
                                                     kCarSold[1],
                                                     kCarSold[2],
                                                     kCarSold[3],
                                                     kCarSold[4],
                                                     kCarSold[5],
                                                     kCarSold[6],
                                                     kCocheActivar,
                                                     kLevelActual,
                                                     kMobileControls,
                                                     kSmoke,
                                                     kSmokeCanvasInt,
                                                     kPuntosGanados,
                                                     kDriftPointsReady,
                                                     kContadorIntersticial,
                                                     kNpa,
                                                     kDriftAssist,
                                                     kControlsHintShown,
                                                     kDriftGuideShown,
                                                     kGhost,
                                                     kCameraView,
                                                     kQuality,
                                                     kVolumeMaster,
                                                     kVolumeMusic,
                                                     kVolumeEffects,
                                                     kFrameRate,
                                                     kVsync,
                                                     kFullscreen};

}  // namespace game::keys

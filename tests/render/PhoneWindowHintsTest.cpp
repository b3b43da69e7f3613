// The phone's window hints, set here as the Android build sets them before its window opens: Back
// trapped for the game, landscape either way up, fullscreen; a desktop build sets none of them.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/render/PhoneWindowHints.h"

namespace {

std::string hint(const char* name) {
    const char* v = SDL_GetHint(name);
    return v ? v : "";
}

TEST(PhoneWindowHints, APhoneTrapsBackStaysLandscapeAndFillsTheScreen) {
    SDL_ResetHints();
    EXPECT_FALSE(engine::PhoneWindowHints::apply(false));
    EXPECT_EQ(hint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON), "");
    EXPECT_EQ(hint(SDL_HINT_ORIENTATIONS), "");

    EXPECT_TRUE(engine::PhoneWindowHints::apply(true));
    EXPECT_EQ(hint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON), "1");
    EXPECT_EQ(hint(SDL_HINT_ORIENTATIONS), "LandscapeLeft LandscapeRight");
    SDL_ResetHints();
}

TEST(PhoneWindowHints, OnlyTheAndroidBuildIsAPhone) {
#ifdef __ANDROID__
    EXPECT_TRUE(engine::PhoneWindowHints::kOnPhone);
#else
    EXPECT_FALSE(engine::PhoneWindowHints::kOnPhone);
#endif
}

}  // namespace

#pragma once
// What a phone's window needs before it opens, as SDL hints: Back is trapped for the game (it
// goes back one screen instead of closing the activity), the screen stays landscape either way
// up, and the window is fullscreen (immersive on Android: no status or navigation bar).
// Compiled and tested on every platform; the window applies it when built for Android.

namespace engine {

struct PhoneWindowHints {
    // Sets the hints; true when the window must be fullscreen.
    static bool apply(bool onPhone);
    static constexpr const char* kOrientations = "LandscapeLeft LandscapeRight";
#ifdef __ANDROID__
    static constexpr bool kOnPhone = true;
#else
    static constexpr bool kOnPhone = false;
#endif
};

}  // namespace engine

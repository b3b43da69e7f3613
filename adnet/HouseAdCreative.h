#pragma once
// One promotion the offline network can show: the game draws its own tracks and cars as house ads,
// so the creative comes from the content (adnet knows nothing of tracks or cars).
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/gl/Texture2D.h"

namespace adnet {

struct HouseAdCreative {
    std::string kicker;  // small line above the title, e.g. "NEW TRACK"
    std::string title;   // what is promoted
    std::string pitch;   // one or two sentences under it
    engine::Color accent{1.0f, 0.48f, 0.07f, 1.0f};
    std::shared_ptr<engine::Texture2D> picture;  // none: the panel shows the title alone
    // Asked when an ad is about to show: false passes this one over (a track or car the player
    // already owns is no news to them). Empty: always worth showing.
    std::function<bool()> worthShowing;
};

}  // namespace adnet

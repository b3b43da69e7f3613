#pragma once
// Sits on a track's root object and builds the track's contents (TrackBuilder::buildContents) the
// first time the object is switched on, so a race scene that holds every track builds only the
// one it races. Switched off and on again, the track keeps what it built.
#include <memory>

#include "content/track/TrackData.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}

namespace content {

class TrackContent : public engine::Component {
  public:
    explicit TrackContent(std::shared_ptr<const TrackData> track) : track_(std::move(track)) {}

    engine::Ref<engine::GameObject> gameController;  // the object carrying the race controller

    bool built() const { return built_; }
    void onEnable() override;

  private:
    std::shared_ptr<const TrackData> track_;
    bool built_ = false;
};

}  // namespace content

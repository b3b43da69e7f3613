#pragma once
// A small picture of a track for its card in track selection: the centre line seen from above,
// fitted into the picture with a margin and drawn as a thick line on a clear background, with the
// start marked.
#include <memory>

#include "content/track/CenterLine.h"
#include "engine/render/gl/Texture2D.h"

namespace content {

class TrackMapTexture {
  public:
    static std::shared_ptr<engine::Texture2D> draw(const CenterLine& line, int width, int height,
                                                   const engine::Color& road,
                                                   const engine::Color& start);
};

}  // namespace content

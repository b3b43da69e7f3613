#pragma once
// The first race's short lesson, after the controls hint: a few cards over the race, one after
// the other, that say what scores (the drift zones, the angle and its tiers, the 10 km/h rule),
// how to hold a slide, and that leaving the road ends the run. Shown once ("DriftGuideShown" in
// saved progress, written when the last card goes or the player skips); skipped by its SKIP
// button, Enter, or B / Back on a controller. Game time drives it: a paused race holds the card.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace game {

class DriftGuide : public engine::Component {
  public:
    engine::Ref<engine::GameObject> guide;               // the panel shown over the race
    std::vector<engine::Ref<engine::GameObject>> cards;  // in order, one shown at a time
    engine::Ref<engine::GameObject> waitFor;             // shown first (the controls hint)
    float cardSeconds = 6.0f;

    void start() override;
    void update() override;
    // Bound to the SKIP button: the lesson goes for good.
    void skip();

    int currentCard() const { return m_card; }  // -1 before the first, or once gone

  private:
    void show(int card);
    void finish();

    bool m_active = false;
    int m_card = -1;
    float m_shownFor = 0.0f;
};

}  // namespace game

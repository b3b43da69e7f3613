#pragma once
// The start scene's consent question. On the first frame it shows the consent panel (and stands the
// game still) when no choice is stored, then schedules the load of "Menu" `loadingDelay` seconds of
// game time later. Because game time stands still while the panel is up, the menu follows only a
// press of one of the panel's buttons; neither button loads it itself.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace game {

class UserConsent : public engine::Component {
  public:
    UserConsent();

    engine::Ref<engine::GameObject> privacyPolicyCanvas;  // inactive until a choice is due
    float loadingDelay = 1.0f;                            // game seconds before "Menu" loads

    void start() override;

    void checkForGDPR();
    void buttonPersonalizedAds();
    void buttonNonPersonalizedAds();
    void urlManager(const std::string& urlLink);

  private:
    void StartGame();
    void chosen(int value);
};

}  // namespace game

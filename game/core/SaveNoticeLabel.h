#pragma once
// The line that tells the player their progress is not being saved (another copy of the game
// holds the data folder, the disk is full or read-only, the file cannot be read) or that damaged
// progress was replaced by its backup. Read from the store every frame, like the money: shown
// while there is something to say, hidden otherwise.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace game {

class SaveNoticeLabel : public engine::Component {
  public:
    engine::Ref<engine::Text> label;

    void update() override;
};

}  // namespace game

#include "game/core/SaveNoticeLabel.h"

#include <string>

#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"

namespace game {

void SaveNoticeLabel::update() {
    engine::Text* text = label.get();
    if (!text) return;
    const std::string notice = engine::Prefs::current().screenNotice();
    if (text->text != notice) text->text = notice;
    // Hidden while there is nothing to say, so that a script can wait for the saving to resume.
    if (text->gameObject().activeSelf() == notice.empty())
        text->gameObject().setActive(!notice.empty());
}

}  // namespace game

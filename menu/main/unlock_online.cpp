/*
 * Settles the lock once, at start: level 10 is still locked, level 11 drops the caption and leaves
 * the button untouched.
 */
#include "menu/main/unlock_online.h"

#include "menu/menu_objects.h"
#include "platform/scene/game_object.h"
#include "profile/player_profile.h"

namespace sk::menu {

void unlockOnline::Start() {
    if (PlayerProfile::StoryLevel() > kUnlockedAbove) {
        if (texts) Object::Destroy(texts.get());
        return;
    }
    TintSprite(gameObject(), Color(0.4f, 0.4f, 0.4f, 1));
    gameObject()->tag = "Untagged";
}

}  // namespace sk::menu

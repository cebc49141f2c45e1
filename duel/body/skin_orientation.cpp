/*
 * A repeating timer, not a per-frame update, sets the sprite's mirroring from the fighter's aim.
 */
#include "duel/body/skin_orientation.h"

#include "duel/control/player_direction.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/game_object.h"

namespace sk::duel {

const MessageTable SkinOrientation::kMessages{{"Face", &SkinOrientation::Face}};

void SkinOrientation::Start() {
    skin = gameObject()->GetComponent<SpriteRenderer>();
    InvokeRepeating("Face", 0.7f, 0.4f);
}

void SkinOrientation::Face() {
    // A zero aim is skipped, so the sprite keeps its last facing when the stick is released.
    if (PlayerDirection* d = dir.get(); d && d->direction.SqrLength() > 0) direction = d->direction;
    SpriteRenderer* s = skin.get();
    if (!s) return;
    // Art drawn facing left has orientation -1, so an aim of -1 gives 1 and stays unmirrored.
    float p = direction.x * orientation;
    if (p > 0.1f) s->flipX = false;
    else if (p < 0.1f) s->flipX = true;
}

}  // namespace sk::duel

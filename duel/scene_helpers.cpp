/*
 * Gives simple scene objects their behaviour, through Start for one-time or delayed work and
 * through the update methods for what must be kept in step; a missing target is skipped.
 */
#include "duel/scene_helpers.h"

#include "arena/battle_services.h"
#include "duel/battle_game_manager.h"
#include "duel/duel_scenes.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"

namespace sk::duel {

void LevelBackground::Start() {
    if (GameObject* bg = GameObject::Find("levelbackground"))
        if (auto* sprite = bg->GetComponent<SpriteRenderer>()) sprite->sprite = bgsprite;
}

void makeview::Start() {
    taille = normaltaille = transform().localScale().x;
    Maxtaille = 1.1f * taille;
    Mintaille = taille / 1.1f;
    step_ = normaltaille / 150;
}

void makeview::FixedUpdate() {
    transform().SetLocalScale(newButtonGrwo ? Vec2{taille, 0.1f + taille * 0.5f} : Vec2{taille, taille});
    taille += step_;
    // The step turns round on reaching a limit: from size 1, at 1/150 a step, the first rise to
    // 1.1 takes about 15 steps.
    if (taille >= Maxtaille || taille <= Mintaille) step_ = -step_;
}

void removeQuitButton::Update() {
    GameObject* indicator = IndiCQuit.get();
    // One way only: once inactive it gets no more updates, so something else must switch it back
    // on.
    if (!indicator || !indicator->activeInHierarchy()) gameObject()->SetActive(false);
}

void CopieSprite::Update() {
    auto* own = gameObject()->GetComponent<SpriteRenderer>();
    SpriteRenderer* other = SpriteCopie.get();
    if (own && other) own->SetEnabled(other->isActiveAndEnabled());
}

void rateus::OnClick() { arena::services::OpenStorePage(); }

void Forpanel::Start() {
    Invoke([] {
        // The manager is looked up when the second is over, so it need not exist at Start.
        if (BattleGameManager* m = BattleGameManager::instance.get()) m->play1();
    }, 1);
}

void LoadMain::Start() {
    Invoke([] { Engine::Current().LoadScene(kMenuScene); }, 3);
}

}  // namespace sk::duel

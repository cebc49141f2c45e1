// The survival enemy's side of a body part (skinad with AiPart): the enemy stays on the right
// fighter's layer, a hard weapon hit knocks it out (it goes limp for 100 steps, then its whole
// body switches off and waits to be brought back in its starting pose), and while it is awake
// every touch on the human costs health and sometimes sets off a knock-back blast.
#include <string>

#include "duel/barre.h"
#include "duel/battle_game_manager.h"
#include "duel/body/equilibre.h"
#include "duel/body/jambe.h"
#include "duel/body/pied.h"
#include "duel/body/skinad.h"
#include "duel/control/player_direction.h"
#include "duel/duel_layers.h"
#include "duel/weapons/effects/explosion.h"
#include "platform/audio/audio_source.h"
#include "platform/core/random.h"
#include "platform/physics/collision.h"
#include "platform/physics/point_effector.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"

namespace sk::duel {
namespace {

// The fighter root a part belongs to (the part's parent).
bool BelongsTo(const GameObject* part, const char* rootName) {
    const Transform* p = part->transform().parent();
    return p && p->gameObject()->name == rootName;
}

void SetLayerUnder(Transform& t, int layer) {
    t.gameObject()->SetLayer(layer);
    for (int i = 0; i < t.childCount(); ++i) SetLayerUnder(*t.GetChild(i), layer);
}

template <typename T>
void Switch(const Ref<T>& c, bool on) {
    if (T* t = c.get()) t->SetEnabled(on);
}

}  // namespace

void skinad::Limbs(bool on) {
    Switch(FollowPlayer1, on);
    Switch(corpsCode1, on);
    Switch(corpsCode2, on);
    Switch(PiedCode1, on);
    Switch(PiedCode2, on);
    Switch(JambeCode1, on);
    Switch(JambeCode2, on);
}

void skinad::OnEnable() {
    if (!AiPart) return;
    hauteur = transform().localPosition().y;
    // The enemies take the right fighter's side: the left fighter's weapons strike them.
    if (GameObject* root = AIParent.get())
        SetLayerUnder(root->transform(), layers::kRightBody);
}

void skinad::OnDisable() {
    if (!AiPart) return;
    Desactive = -5;
    Limbs(true);
    // Back to the starting pose, so the next appearance starts standing.
    transform().SetLocalPosition({0, hauteur});
    transform().SetLocalRotation(0);
    if (GameObject* tip = BoutAi.get()) {
        tip->transform().SetLocalPosition({0, boutHauteur});
        tip->transform().SetLocalRotation(0);
    }
}

void skinad::KnockOut() {
    PlayerDirection* arm = FollowPlayer1.get();
    if (!arm || !arm->enabled()) return;  // already limp: one knock-out per appearance
    Limbs(false);
    Desactive = kLimpSteps;
    barre* human = JoueurVIe.get();
    if (human && human->Hp > 0) {
        human->TimeRecord += 1 + BonusScore;
        if (BattleGameManager* m = BattleGameManager::instance.get()) ++m->knockouts;
    }
}

void skinad::EnemyStep() {
    if (Desactive <= 0) return;
    Desactive -= 1;
    if (Desactive <= 0)
        if (GameObject* body = AIAllBody.get()) body->SetActive(false);
}

void skinad::EnemyContact(const Collision2D& c) {
    GameObject* other = c.gameObject;
    PlayerDirection* arm = FollowPlayer1.get();
    if (!other || other->layer() != layers::kLeftBody || other->name == "Slice Teleportation") return;
    if (!arm || !arm->enabled()) return;  // a limp enemy does no harm
    if (BelongsTo(other, "Perso"))
        if (barre* bar = JoueurVIe.get()) bar->Hp -= kContactDamage;
    if (GameObject::Find("Perso 2") && BelongsTo(other, "Perso 2"))
        if (barre* bar = JoueurVIe2.get()) bar->Hp -= kContactDamage;
    randomFrappe = Random::RangeInt(0, 4);
    if (randomFrappe == 2) Blast(c);
}

void skinad::Blast(const Collision2D& c) {
    std::vector<explsionActiveKnockBack*> blasts;
    for (const auto& o : Engine::Current().objects())
        if (o && !o->destroyPending())
            for (explsionActiveKnockBack* b : o->GetComponents<explsionActiveKnockBack>()) blasts.push_back(b);
    for (const ContactPoint2D& p : c.contacts) {
        for (explsionActiveKnockBack* b : blasts) {
            GameObject* g = b->gameObject();
            if (g->name == "explosion (2)") {
                g->SetActive(false);
                g->SetActive(true);
                if (GameObject* ring = GameObject::FindIncludingInactive("RedKnockback2"))
                    if (auto* push = ring->GetComponent<PointEffector2D>()) push->forceMagnitude = 1000;
                g->transform().SetPosition(p.point);
            }
            if (AudioSource* s = source.get()) {
                const int pick = Random::RangeInt(0, 3);
                s->PlayOneShot(pick == 0 ? hit1 : pick == 1 ? hit2 : hit3);
            }
        }
    }
}

}  // namespace sk::duel

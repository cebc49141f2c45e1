/*
 * Builds the shield and the weapons under a fighter's root, then links their hits to the opponent.
 * Objects are found by side-specific names, so the body parts must exist first, and `right` picks
 * the names, layers and colours throughout. WireHits reaches only hit components that exist when
 * it runs, so it has to follow the building of the gear.
 */
#include "duel/weapons/fighter_gear.h"

#include "duel/barre.h"
#include "duel/battle_game_manager.h"
#include "duel/body/defend_ability.h"
#include "duel/body/stickman.h"
#include "duel/control/player_direction.h"
#include "duel/duel_layers.h"
#include "duel/weapons/effects/destroyer_manager.h"
#include "duel/weapons/effects/gear_pieces.h"
#include "duel/weapons/practice.h"
#include "duel/weapons/ready_indicator.h"
#include "duel/weapons/weapon_manager.h"
#include "duel/weapons/weapon_collision_manager.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"

namespace sk::duel {

GameObject* SpriteObject(const char* name, Transform* parent, Vec2 at, std::shared_ptr<Sprite> art, Vec2 size, Color c,
                         int order) {
    // The position is local to the parent, and a higher `order` draws in front. The object is
    // returned active; callers that want it hidden switch it off themselves.
    GameObject* g = GameObject::Create(name, parent);
    g->transform().SetLocalPosition(at);
    auto* r = g->AddComponent<SpriteRenderer>();
    r->sprite = std::move(art);
    r->size = size;
    r->color = c;
    r->sortingOrder = order;
    return g;
}

namespace {

constexpr int kFxOrder = weapons::kFxOrder;

GameObject* MakeShield(GameObject* fighter, bool right) {
    // SideColor takes "is blue", which is the left side, hence !right here and in the other
    // builders. The colour's alpha is cut to 0.4 so the fighter shows through the bubble.
    GameObject* shield = SpriteObject(right ? "Shield d" : "Shield", &fighter->transform(), {0, 3}, Sprite::SoftCircle(0.7f),
                                      {1, 1}, weapons::SideColor(!right) * Color(1, 1, 1, 0.4f), kFxOrder);
    shield->SetLayer(right ? layers::kRightBody : layers::kLeftBody);
    shield->transform().SetLocalScale({0.5f, 0.5f});
    shield->AddComponent<CircleCollider2D>(CircleCollider2DDef{.radius = 0.5f});
    shield->AddComponent<DefendAbility>()->sizeMax = PlayerDirection::kShieldSize;
    shield->AddComponent<DestroyerManager>()->timeToDesactive = PlayerDirection::kShieldLifetime;
    shield->SetActive(false);
    return shield;
}

}  // namespace

void EquipFighter(GameObject* fighter, bool right) {
    GameObject* tipObj = GameObject::Find(PartName("bout", right));
    if (!fighter || !tipObj) return;
    auto* aim = tipObj->GetComponent<PlayerDirection>();
    Engine& engine = Engine::Current();
    engine.BeginBuild();
    // The arm tip's PlayerDirection holds the link to the shield, so without that component no
    // bubble is made.
    if (aim) aim->Shield = MakeShield(fighter, right);
    engine.EndBuild();
}

void EquipWeapons(GameObject* fighter, bool right, SpriteRenderer* gauge, WeaponManager& manager) {
    GameObject* tip = GameObject::Find(PartName("bout", right));
    if (!fighter || !tip) return;
    Engine& engine = Engine::Current();
    engine.BeginBuild();
    const BattleGameManager* m = BattleGameManager::instance.get();
    // With no manager the practice code falls back to 0, and whatever Find gives for it decides
    // between the two branches.
    if (const WeaponSlot* p = practice::Find(m ? m->practice : 0)) {
        // A practice duel: its weapon alone, none of the slots'.
        p->build(WeaponGear{fighter, right, tip, gauge, p}, manager.practice);
    } else {
        // The same code looks up the catalogue row and indexes the manager's slots, so each code
        // in the build order needs a row: the result is used unchecked.
        for (int code : catalogue::BuildOrder()) {
            const WeaponSlot* slot = catalogue::Find(code);
            slot->build(WeaponGear{fighter, right, tip, gauge, slot}, manager.slots[code]);
        }
    }
    engine.EndBuild();
}

WeaponCollisionManager* SideHit(GameObject* g, bool right, Rigidbody2D* rb, GameObject* tip, float damage, float push) {
    auto* hit = g->AddComponent<WeaponCollisionManager>();
    // Left is blue and right is red, so exactly one of the two flags is set. Builders whose weapon
    // should also clash with weapons clear AttackOnlyEnnemy on the returned component.
    hit->BlueObject = !right;
    hit->RedObject = right;
    hit->AttackOnlyEnnemy = true;
    hit->Membre = rb;
    hit->PlayerBout = tip;
    hit->DAMAGE = damage;
    hit->chocpowerWeapon = hit->chocpowerTete = hit->chocpowerMember = hit->chocpowerSmallMember = push;
    return hit;
}

void WireHits(bool right, barre* otherBar) {
    GameObject* torso = GameObject::Find(PartName("Corps", !right));
    Rigidbody2D* torsoBody = torso ? torso->GetComponent<Rigidbody2D>() : nullptr;
    GameObject* fighter = GameObject::Find(PartName("Perso", right));
    if (!fighter) return;
    // The `true` includes inactive objects; without it the weapons, which wait switched off, would
    // be left unwired. A missing torso stores null in CorpsDeAutreStick.
    for (WeaponCollisionManager* hit : fighter->GetComponentsInChildren<WeaponCollisionManager>(true)) {
        hit->CorpsDeAutreStick = torsoBody;
        hit->AutreJoueur = otherBar;
    }
}

}  // namespace sk::duel

/*
 * Adds the player's skills and the equipped item's bonuses to the weapon and body on the same
 * object, exactly once. Update waits for game time to pass, then Apply works on top of the values
 * it finds, so the weapon's own stats must be set before that.
 */
#include "arena/additional_stats.h"

#include "arena/weapon_collector.h"
#include "arena/weapon_main.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/time.h"
#include "profile/item_store.h"
#include "profile/player_profile.h"

namespace sk::arena {

void AdditionalStats::Update() {
    timer += Time::delta();
    // A frame with zero delta leaves the timer at 0 and postpones the work.
    if (timer > 0) Apply();
}

void AdditionalStats::Apply() {
    // Requested before the early return, so an object lacking either part drops this component
    // too.
    Object::Destroy(this);
    auto* main = gameObject()->GetComponent<WeaponMain>();
    auto* rb = gameObject()->GetComponent<Rigidbody2D>();
    if (!main || !rb) return;
    const std::string slot = PlayerProfile::GetString("weapon");
    // A stored critDamage of 2 adds 0.3.
    main->critDamage += static_cast<float>(PlayerProfile::GetInt("critDamage")) * 0.15f;
    main->lifeSteal += static_cast<float>(PlayerProfile::GetInt("lifeSteal"));

    // The item's bonuses and fire level, added the one way the menus show them too.
    WeaponCollector* collector = WeaponCollector::Find();
    ItemCode code = ReadItemCode(slot, collector ? collector->count() : 1);
    WeaponStats base{.damage = main->damage, .chanceCrit = main->chanceCrit, .critDamage = main->critDamage,
                     .stunCoeficient = main->stunCoeficient, .chanceDisarm = main->chanceDisarm,
                     .lifeSteal = main->lifeSteal, .backDamage = main->backDamage,
                     .fireDamage = main->fireDamage, .drag = rb->drag(), .mass = rb->mass()};
    WeaponStats with = WithItem(base, code, PlayerProfile::FireLevel(slot));
    main->damage = with.damage;
    main->chanceCrit = with.chanceCrit;
    main->stunCoeficient = with.stunCoeficient;
    main->chanceDisarm = with.chanceDisarm;
    main->fireDamage = with.fireDamage;
    // Drag and mass belong to the body, not to WeaponMain, so they are written back there.
    rb->SetDrag(with.drag);
    rb->SetMass(with.mass);
}

}  // namespace sk::arena

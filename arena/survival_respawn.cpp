/*
 * Brings in survival opponents by watching MainConfig's kill count, which Stats::StartDeath
 * raises. Update compares the count with the previous frame's, and a change makes an opponent due
 * and creates it in that same frame.
 */
#include "arena/survival_respawn.h"

#include "arena/main_config.h"
#include "arena/stats.h"
#include "platform/core/log.h"
#include "platform/scene/prefab.h"

namespace sk::arena {

const char* survivalRespawn::SpawnPointName(Vec2 heroPosition) {
    // The comparison is strict: a body exactly at x = -27 still gets "resp1".
    return heroPosition.x < kFarLeft ? "resp2" : "resp1";
}

void survivalRespawn::Start() {
    // Makes the first opponent due, since both kill counts start at 0 and show no change.
    needResp = true;
    if (GameObject* h = GameObject::Find(Stats::kHeroName))
        if (Transform* body = h->transform().Find("_BodyMain")) HERO = body->gameObject();
}

void survivalRespawn::Update() {
    auto* config = gameObject()->GetComponent<MainConfig>();
    death = config ? config->deathNum : 0;
    // Several kills in one frame still bring one opponent.
    if (death != oldDeath) needResp = true;
    if (needResp && death >= 0) {
        Vec2 heroAt = HERO ? HERO->transform().position() : Vec2{};
        resp = GameObject::Find(SpawnPointName(heroAt));
        Vec2 at = resp ? resp->transform().position() : Vec2{};
        if (!resp) log::Warn("survival: no spawn point \"", SpawnPointName(heroAt), "\"; the opponent comes at the centre");
        Prefabs::Instantiate(botPrefab, at);
        needResp = false;
    }
    oldDeath = death;
}

}  // namespace sk::arena

#include "arena/fire_damage.h"

#include "arena/stats.h"
#include "platform/scene/game_object.h"
#include "platform/scene/time.h"

namespace sk::arena {

namespace {
constexpr float kBurnSeconds = 10;
constexpr float kTickSeconds = 2;
}  // namespace

const MessageTable* fireDamage::messages() const {
    static const MessageTable table{{"RemoveSelf", &fireDamage::RemoveSelf}};
    return &table;
}

void fireDamage::Start() { Invoke("RemoveSelf", kBurnSeconds); }

void fireDamage::RemoveSelf() { Object::Destroy(this); }

void fireDamage::Update() {
    timer += Time::delta();
    if (timer <= kTickSeconds) return;
    timer = 0;
    // A victim that died meanwhile has lost its Stats: the tick is simply dropped.
    if (auto* stats = gameObject()->GetComponent<Stats>()) stats->DoDamage(dmg, 0);
    dmg /= 2;
}

}  // namespace sk::arena

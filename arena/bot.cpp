#include "arena/bot.h"

#include <cmath>

#include "arena/bot_move_pivot.h"
#include "arena/controll.h"
#include "arena/main_config.h"
#include "arena/on_weapon.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/prefab.h"
#include "platform/scene/time.h"

namespace sk::arena {

namespace {
// Higher levels idle less: the action is drawn from [min, max), so at 10 every turn attacks.
constexpr BOT::Difficulty kDifficulty[BOT::kMaxDifficult + 1] = {
    {-3, 5, 3.0f, 2.5f}, {-3, 5, 2.0f, 2.5f}, {-2, 5, 2.0f, 2.0f}, {-1, 4, 1.0f, 2.0f},
    {-1, 3, 1.0f, 2.0f}, {-1, 3, 1.5f, 1.8f}, {-1, 2, 2.5f, 1.5f}, {0, 2, 3.0f, 1.5f},
    {0, 2, 4.0f, 1.5f},  {0, 2, 5.0f, 1.7f},  {0, 1, 1.0f, 1.5f},
};
constexpr float kNoTarget = 999.01f;     // fighters this far or farther are never chosen
constexpr float kStuckCheck = 0.7f;      // seconds between stuck checks of a walk
constexpr float kStuckDistance = 1;      // units: less than this since the walk began is stuck
constexpr float kWeaponSearch = 10;      // seconds before a disarmed bot picks another weapon
constexpr float kThrowRange = 27;        // beyond this even a throwing attack charges
constexpr float kMeleeRange = 15.1f;     // beyond this an attack charges
constexpr float kThrowFrom = 22;         // throws fly only at targets farther than this
constexpr float kThrowSpeed = 20;        // units/s along the limited direction
constexpr float kCoastMass = 0.5f, kActMass = 1;
}  // namespace

const BOT::Difficulty* BOT::DifficultyRow(int d) {
    return d >= 0 && d <= kMaxDifficult ? &kDifficulty[d] : nullptr;
}

Vec2 BOT::LimitWay(Vec2 v) {
    if (v.x > 1 || v.x < -1) {
        v.y /= std::fabs(v.x);
        v.x = v.x > 0 ? 1.0f : -1.0f;
    }
    if (v.y > 1 || v.y < -1) {
        v.x /= std::fabs(v.y);
        v.y = v.y > 0 ? 1.0f : -1.0f;
    }
    return v;
}

const MessageTable* BOT::messages() const {
    static const MessageTable table{
        {"SetBotDifficult", &BOT::SetBotDifficult}, {"FindTarget", &BOT::FindTarget},
        {"FindFreeWeapon", &BOT::FindFreeWeapon},   {"WeaponToTarget", &BOT::WeaponToTarget},
        {"MoveCharacter", &BOT::MoveCharacter},
    };
    return &table;
}

Controll* BOT::control() const { return gameObject()->GetComponent<Controll>(); }

bool BOT::HoldsWeapon() const {
    Controll* c = control();
    return c && c->weapon;
}

void BOT::SetMass(float m) {
    if (rb2D) rb2D->SetMass(m);
}

void BOT::Start() {
    if (MainConfig* config = MainConfig::Find()) players = config->players;
    Controll* c = control();
    if (c) c->bot = true;
    else log::Warn("BOT on \"", gameObject()->name, "\" has no Controll beside it; it cannot steer");

    GameObject* arm = Prefabs::Instantiate(movePivotTemplate);
    if (arm) {
        arm->transform().SetPosition(transform().position());
        movePivot = arm;
        if (auto* pivot = arm->GetComponent<BotMovePivot>()) pivot->SetParent(gameObject());
    } else {
        log::Warn("BOT on \"", gameObject()->name, "\" has no arm template \"", movePivotTemplate,
                  "\"; it will not charge or circle");
    }

    rb2D = gameObject()->GetComponent<Rigidbody2D>();
    SetBotDifficult(Difficult);
    FindTarget();
    if (skinNum > 0 && c) c->SetSkin(skinNum);
}

void BOT::SetBotDifficult(int dif) {
    Difficult = dif;
    const Difficulty* row = DifficultyRow(dif);
    if (!row) return;  // stored, the parameters stay as they were
    rndActionMin = row->rndActionMin;
    rndActionMax = row->rndActionMax;
    atkActionDelay = row->atkActionDelay;
    moveActionDelay = row->moveActionDelay;
}

void BOT::FindTarget() {
    const Vec2 here = transform().position();
    float best = kNoTarget;
    GameObject* chosen = nullptr;
    for (const Ref<GameObject>& p : players) {
        GameObject* g = p.get();
        if (!g || g == gameObject()) continue;
        float d = Vec2::Distance(g->transform().position(), here);
        if (d < best) {  // strictly nearer: ties keep the earlier entry
            best = d;
            chosen = g;
        }
    }
    if (!chosen) return;
    targetPlayer = chosen;
    if (auto* arm = movePivot ? movePivot->GetComponent<BotMovePivot>() : nullptr) arm->target = chosen;
}

void BOT::FindFreeWeapon() {
    if (HoldsWeapon()) return;
    std::vector<GameObject*>& free = freeWeapons_;
    GameObject::FindGameObjectsWithTag("WeaponFree", free);
    if (free.empty()) return;
    const int n = static_cast<int>(free.size());
    targetWeapon = free[static_cast<size_t>(Random::RangeInt(0, n))];
    // The way is drawn again: with several weapons about, the bot may head for another one.
    Vec2 at = OnWeapon::GrabPoint(*free[static_cast<size_t>(Random::RangeInt(0, n))]);
    wayPos = at - transform().position();
}

void BOT::MoveCharacter(Vec2 move) {
    if (Controll* c = control()) c->MovePlayer(move);
}

void BOT::WeaponToTarget() {
    Controll* c = control();
    if (!c || !c->weapon || !targetPlayer) return;
    auto* wrb = c->weapon->GetComponent<Rigidbody2D>();
    if (!wrb || wrb->velocity().Length() <= 1) return;
    if (distance <= kThrowFrom) return;
    wrb->SetVelocity({});
    Vec2 d = LimitWay(targetPlayer->transform().position() - transform().position());
    action = -1;
    SetMass(kCoastMass);
    wrb->SetVelocity(d * kThrowSpeed);
    timerAction = 0;
    c->ReleaseWeapon();
}

void BOT::Update() {
    const float dt = Time::delta();
    const Vec2 here = transform().position();

    timerDist -= 3 * dt;
    if (timerDist < 0) {
        timerDist = 1;
        // A target that died leaves the bot without one; it looks again rather than wander.
        if (!targetPlayer) FindTarget();
        if (targetPlayer) distance = Vec2::Distance(targetPlayer->transform().position(), here);
    }
    timerAction -= dt;
    timerWeapon -= dt;

    if (timerAction < 0) {
        action = Random::RangeInt(rndActionMin, rndActionMax);
        if (!HoldsWeapon()) {
            action = kSeekWeapon;
            if (!targetWeapon || timerWeapon < 0) {
                FindFreeWeapon();
                timerWeapon = kWeaponSearch;
                // Nothing to fetch: no own movement; the next frame searches again.
                if (!targetWeapon) return;
            }
        } else {
            targetWeapon = nullptr;
        }
        oldPosTimer = kStuckCheck;
        oldPos = here;
        if (action < 0) {
            timerAction = Random::RangeFloat(moveActionDelay / 3, moveActionDelay);
            SetMass(kCoastMass);
        } else {
            SetMass(kActMass);
        }
        if (action == 0) {
            timerAction = Random::RangeFloat(atkActionDelay / 2, atkActionDelay);
            rndDropHit = CanDropWeapon ? Random::RangeInt(0, 11) : 10;
        }
        if (action >= 1) {
            FindTarget();
            timerAction = Random::RangeFloat(0.2f, moveActionDelay / 2);
            wayPos = Vec2{Random::RangeFloat(-1.0f, 1.0f), Random::RangeFloat(-1.0f, 1.0f)} * Random::RangeFloat(0.1f, 1.0f);
        }
    }

    wayPos = LimitWay(wayPos);

    if (action == 1 || action == kSeekWeapon) {
        oldPosTimer -= dt;
        if (oldPosTimer < 0) {
            if (Vec2::Distance(here, oldPos) < kStuckDistance) wayPos = -wayPos;  // against a wall
            oldPosTimer = kStuckCheck;
        }
        MoveCharacter(wayPos);
    } else if (action == 0) {
        auto* arm = movePivot ? movePivot->GetComponent<BotMovePivot>() : nullptr;
        float reach = rndDropHit == 0 ? kThrowRange : kMeleeRange;
        if (distance >= reach) {
            if (arm) arm->SetMove(BotMovePivot::kCharge);  // keep facing the target and charge
        } else {
            WeaponToTarget();  // the arm spins on: the bot circles its target, swinging
        }
        if (pivotMove && movePivot) {
            // The arm is centred on this bot but moves after it in the frame: its own centre
            // gives the offset without a frame's lag.
            wayPos = pivotMove->transform().position() - movePivot->transform().position();
            MoveCharacter(wayPos);
        }
    }
}

}  // namespace sk::arena

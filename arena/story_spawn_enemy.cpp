#include "arena/story_spawn_enemy.h"

#include "arena/controll.h"
#include "arena/stats.h"

namespace sk::arena {

namespace {
GameObject* RootOf(GameObject* body) {
    Transform* p = body ? body->transform().parent() : nullptr;
    return p ? p->gameObject() : nullptr;
}
}  // namespace

void StorySpawnEnemy::Awake() {
    for (size_t i = 1; i < Enemys.size(); ++i)
        if (GameObject* root = RootOf(Enemys[i].get())) root->SetActive(false);
    if (GameObject* h = GameObject::Find(Stats::kHeroName))
        if (Transform* body = h->transform().Find("_BodyMain")) hero = body->gameObject();
}

void StorySpawnEnemy::Update() {
    if (numEnemy < 0 || numEnemy >= static_cast<int>(Enemys.size())) return;
    if (!Enemys[static_cast<size_t>(numEnemy)]) SpawnCheck();
}

void StorySpawnEnemy::SpawnCheck() {
    if (numEnemy >= 1 || Enemys.size() < 2) return;
    // Measured from where the player stands: the fighter root stays where the fighter was made.
    GameObject* from = hero ? hero.get() : GameObject::Find(Stats::kHeroName);
    GameObject* at = spawn2.get();
    if (from && spawn1 && spawn2) {
        Vec2 h = from->transform().position();
        float d1 = Vec2::Distance(h, spawn1->transform().position());
        float d2 = Vec2::Distance(h, spawn2->transform().position());
        at = d2 < d1 ? spawn1.get() : spawn2.get();  // the farther one; ties go to spawn2
    } else if (!at) {
        at = spawn1.get();
    }
    numEnemy += 1;
    GameObject* body = Enemys[static_cast<size_t>(numEnemy)].get();
    GameObject* root = RootOf(body);
    if (!root) return;
    if (at) root->transform().SetPosition(at->transform().position());
    root->SetActive(true);
    // It enters a fight that is already on.
    if (auto* c = body->GetComponent<Controll>()) c->StartFight();
}

}  // namespace sk::arena

/*
 * Works out which accessories the skin mask unlocks and keeps each side's lock icon in step with
 * the accessory on display. CheckAvailable gathers the markers of both sides and sets Accessible
 * on them; RefreshLocks only reads that result, so it has nothing to act on until the first pass
 * has run. Start schedules both by name, and they can also be called directly.
 */
#include "duel/menu/skin_manager.h"

#include <algorithm>

#include "duel/battle_game_manager.h"
#include "duel/menu/accessory_marker.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"

namespace sk::duel {
namespace {

// Every marker of type T in the scene, inactive ones too, ordered by accessory number (stable,
// so that both sides' lists pair up entry for entry).
template <typename T> std::vector<Ref<T>> Collect() {
    std::vector<T*> found;
    for (const auto& o : Engine::Current().objects())
        if (o && !o->destroyPending())
            if (T* m = o->GetComponent<T>()) found.push_back(m);
    std::stable_sort(found.begin(), found.end(), [](const T* a, const T* b) { return a->num < b->num; });
    return {found.begin(), found.end()};
}

bool SpriteShown(const Component* marker) {
    const SpriteRenderer* s = marker->gameObject()->GetComponent<SpriteRenderer>();
    return s && s->isActiveAndEnabled();
}

void ShowLock(const Ref<GameObject>& lock, bool on) {
    if (GameObject* g = lock.get()) g->SetActive(on);
}

}  // namespace

// The names must match the strings Start passes to Invoke and InvokeRepeating.
const MessageTable SkinManager::kMessages{
    {"CheckAvailable", &SkinManager::CheckAvailable},
    {"RefreshLocks", &SkinManager::RefreshLocks},
};

void SkinManager::Start() {
    Gmanaj = BattleGameManager::instance;
    Invoke("CheckAvailable", 0.1f);
    InvokeRepeating("RefreshLocks", 0.2f, 0.2f);
}

uint32_t SkinManager::HighestPowerOfTwo(int mask) {
    const uint32_t m = static_cast<uint32_t>(mask);
    uint32_t p = 0;
    // Shifting past bit 31 gives 0, and the test for 0 ends the loop when the mask has its top bit
    // set. Mask 13 passes 1, 2, 4 and stops at 8.
    for (uint32_t bit = 1; bit != 0 && bit <= m; bit <<= 1) p = bit;
    return p;
}

bool SkinManager::WalkFinds(int mask, uint32_t limit, int unlockNum) {
    // Shifting a 32-bit value by a negative count or by 32 and more is undefined, so such numbers
    // count as not found.
    if (unlockNum < 0 || unlockNum > 31) return false;
    const uint32_t wanted = 1u << unlockNum;
    uint32_t running = static_cast<uint32_t>(mask);
    // With mask 13 and limit 8 the walk takes 8, 4 and 1 and skips 2, so bit 2 is found and bit 1
    // is not. The limit must be the mask's highest power: starting at 4 would leave 9 and wrongly
    // take 2.
    for (uint32_t p = limit; p >= 1; p >>= 1)
        if (p <= running) {
            running -= p;
            if (p == wanted) return true;
        }
    return false;
}

bool SkinManager::Unlocked(int mask, uint32_t limit, int unlockNum) {
    // A damaged mask without bit 0 must not lock the accessories everyone owns.
    return unlockNum == 0 || WalkFinds(mask, limit, unlockNum);
}

void SkinManager::CheckAvailable() {
    BattleGameManager* m = Gmanaj.get();
    // Without a manager the mask is 1, so only markers with unlock number 0 become Accessible.
    SkinMaskNumber = m ? m->SkinNumber : 1;
    skinB = Collect<SkinBleu>();
    skinR = Collect<SkinRouge>();
    limitNumber = HighestPowerOfTwo(SkinMaskNumber);
    SkinAssetNumber = static_cast<int>(skinB.size());
    for (size_t i = 0; i < skinB.size(); ++i) {
        if (SkinBleu* b = skinB[i].get())
            b->Accessible = Unlocked(SkinMaskNumber, limitNumber, b->UnlockNum);
        if (i >= skinR.size()) continue;
        if (SkinRouge* r = skinR[i].get())
            r->Accessible = Unlocked(SkinMaskNumber, limitNumber, r->UnlockNum);
    }
}

void SkinManager::RefreshLocks() {
    BattleGameManager* m = Gmanaj.get();
    // Outside the customizing screen the icons are left as they are, not hidden.
    if (!m || !m->CharCustomize) return;
    for (size_t i = 0; i < skinB.size(); ++i) {
        // Only a marker whose sprite is showing sets the icon; otherwise the hidden ones later in
        // the list would overwrite its state.
        if (const SkinBleu* b = skinB[i].get(); b && SpriteShown(b)) ShowLock(VerrouBleu, !b->Accessible);
        if (i >= skinR.size()) continue;
        if (const SkinRouge* r = skinR[i].get(); r && SpriteShown(r)) ShowLock(VerrouRouge, !r->Accessible);
    }
}

}  // namespace sk::duel

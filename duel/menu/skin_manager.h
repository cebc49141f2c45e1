// The accessory locks: which accessories the player has unlocked (the duel manager's skin
// mask), and the lock icon beside each side's accessory while the fighters' look is chosen.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace sk::duel {

class BattleGameManager;
class SkinBleu;
class SkinRouge;

class SkinManager final : public Component {
public:
    std::vector<Ref<SkinBleu>> skinB;     // every left accessory, inactive ones too, by number
    std::vector<Ref<SkinRouge>> skinR;    // the right ones, in the same order
    Ref<BattleGameManager> Gmanaj;
    int SkinMaskNumber = 0;               // the mask the last availability pass read
    uint32_t limitNumber = 0;             // the highest power of two not above it
    int SkinAssetNumber = 0;              // accessories that pass looked at
    Ref<GameObject> VerrouBleu, VerrouRouge;  // the lock icons of the left / right accessory

    void CheckAvailable();   // the availability pass: marks the unlocked accessories Accessible
    void RefreshLocks();     // shows each lock icon over a shown accessory that is locked

    // The mask walk: the powers of two from `limit` down to 1, each taken from a running copy
    // of `mask` when it fits; true when one taken is bit `unlockNum`.
    static bool WalkFinds(int mask, uint32_t limit, int unlockNum);
    static uint32_t HighestPowerOfTwo(int mask);   // 0 for an empty mask
    // Whether an accessory with unlock bit `unlockNum` is owned under `mask` (whose highest
    // power of two is `limit`): the walk, except that bit 0 is always owned.
    static bool Unlocked(int mask, uint32_t limit, int unlockNum);
    static bool Unlocked(int mask, int unlockNum) { return Unlocked(mask, HighestPowerOfTwo(mask), unlockNum); }

    const MessageTable* messages() const override { return &kMessages; }

private:
    static const MessageTable kMessages;
    void Start() override;
};

}  // namespace sk::duel

// The paintbrush's objects, inactive until the round's weapon choice: the brush in the hand, and
// its ink (the blob and the pool of pieces it sets into).
#pragma once
#include "duel/weapons/weapon_manager.h"

namespace sk {
class GameObject;
class SpriteRenderer;
}  // namespace sk

namespace sk::duel {

class Pinceau;

struct InkBuild {
    float length = 1.6f, width = 0.22f, mass = 0.5f;
    float speed = 60;                  // the swing's force
    float blobRadius = 0.22f, blobMass = 5;
    int blobLifetime = 120;            // steps; a link adds twice its length
    int pieces = 3;
    float pieceSide = 0.4f;            // a set piece's own size; its scale stretches it
    int pieceLifetime = 150;
    float damage = 0.045f, push = 0.8f, boxDamage = 0.09f, boxPush = 1.2f;
};
const InkBuild& InkTuning();

// Builds the brush and its ink on `fighter` (its side by `right`, holding with the arm tip) and
// files them in `slot`: the brush and the ink's holder as its two objects, the ink as its pool.
Pinceau* BuildPinceau(GameObject* fighter, bool right, SpriteRenderer* gauge, WeaponManager::Slot& slot);
// The same as the catalogue builds it.
void BuildPinceau(const WeaponGear& gear, WeaponObjects& out);

}  // namespace sk::duel

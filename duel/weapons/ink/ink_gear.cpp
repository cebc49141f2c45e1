/*
 * Assembles the paintbrush for one side and connects its parts. The brush carries the Pinceau
 * component that flings the blob; the blob carries Encre, which needs the brush for its joint, the
 * bristles for its line and the pieces to set into. The brush is therefore built first, then the
 * blob, then the pieces, and last everything is switched off and filed in the slot. The ink hangs
 * from a holder of its own beside the brush, so that swinging the brush does not carry the ink
 * along.
 */
#include "duel/weapons/ink/ink_gear.h"

#include "duel/weapons/fighter_gear.h"
#include "duel/body/stickman.h"
#include "duel/weapons/effects/destroyer_manager.h"
#include "duel/weapons/effects/gear_pieces.h"
#include "duel/duel_layers.h"
#include "duel/duel_sounds.h"
#include "duel/control/player_direction.h"
#include "duel/weapons/ink/encre.h"
#include "duel/weapons/ink/pinceau.h"
#include "duel/weapons/ready_indicator.h"
#include "duel/weapons/weapon_aim.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/distance_joint.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/game_object.h"

namespace sk::duel {
namespace {

constexpr int kBrushOrder = 18, kInkOrder = 30;

// The brush: a wooden handle on a free hinge at the hand, bristles in the side's colour at its
// far end (where the ink leaves), and the joint that holds a linked body.
GameObject* Brush(GameObject* fighter, bool right, GameObject* tip, const InkBuild& b, GameObject*& bristles) {
    Rigidbody2D* rb = nullptr;
    GameObject* g =
        weapons::WeaponBody(PartName("Pinceau", right), fighter, right, tip, weapons::BodySize{b.length, b.width, b.mass}, rb);
    // The joint sits at the brush's far end and starts disabled; Encre enables it on a link and
    // gives it the caught body.
    auto* hold = g->AddComponent<DistanceJoint2D>(DistanceJoint2DDef{.anchor = {0, b.length}});
    hold->SetEnabled(false);
    SideHit(g, right, rb, tip, b.damage, b.push);
    SpriteObject("contour", &g->transform(), {0, b.length / 2}, Sprite::Capsule(0.2f),
                 {b.width + 0.12f, b.length + 0.12f}, Color(0.92f, 0.92f, 0.9f), kBrushOrder - 1);
    // The handle covers the first 0.8 of the length and the bristles run from 0.75 to 1.05 of it.
    // At length 1.6 that is 0 to 1.28 and 1.2 to 1.68, so the two overlap and show no gap.
    SpriteObject("manche", &g->transform(), {0, b.length * 0.4f}, Sprite::Capsule(0.2f), {b.width, b.length * 0.8f},
                 Color(0.55f, 0.38f, 0.2f), kBrushOrder);
    bristles = SpriteObject("poils", &g->transform(), {0, b.length * 0.9f}, Sprite::Capsule(0.6f),
                            {b.width * 1.5f, b.length * 0.3f}, weapons::SideColor(!right), kBrushOrder + 1);
    return g;
}

// A set piece, inactive: a crate in the side's colour or a black steel bar behind a pale edge.
GameObject* Piece(Transform* holder, bool right, GameObject* tip, const InkBuild& b) {
    GameObject* g = GameObject::Create(PartName("solidInk", right), holder);
    g->SetLayer(weapons::WeaponLayer(right));
    auto* rb = g->AddComponent<Rigidbody2D>(Rigidbody2DDef{.mass = 1, .drag = 0.2f, .angularDrag = 1});
    g->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = {b.pieceSide, b.pieceSide}});
    // This hit component serves the box look only: Encre::Set disables it when the piece becomes a
    // bar.
    SideHit(g, right, rb, tip, b.boxDamage, b.boxPush);
    g->AddComponent<DestroyerManager>()->timeToDesactive = b.pieceLifetime;
    const Vec2 side{b.pieceSide, b.pieceSide};
    SpriteObject("bord", &g->transform(), {0, 0}, Sprite::Box(), side * 1.15f, Color(0.85f, 0.85f, 0.88f),
                 kInkOrder - 1);
    // Both looks are built on the same spot at the same size and order. Encre::Set enables one and
    // disables the other before the piece appears, so they are not seen together.
    auto* shape = g->AddComponent<solidInk>();
    shape->Box = SpriteObject("Box", &g->transform(), {0, 0}, Sprite::RoundedBox(0.15f), side,
                              weapons::SideColor(!right), kInkOrder)
                     ->GetComponent<SpriteRenderer>();
    shape->barAcier = SpriteObject("barAcier", &g->transform(), {0, 0}, Sprite::Box(), side, Color::Black(), kInkOrder)
                          ->GetComponent<SpriteRenderer>();
    // Inactive also means free: Encre::Set picks its piece by this flag.
    g->SetActive(false);
    return g;
}

}  // namespace

const InkBuild& InkTuning() {
    // One constant set of numbers, made on the first call and shared by both sides, so the
    // reference stays valid.
    static const InkBuild b;
    return b;
}

Pinceau* BuildPinceau(GameObject* fighter, bool right, SpriteRenderer* gauge, WeaponManager::Slot& slot) {
    GameObject* tip = GameObject::Find(PartName("bout", right));
    // Without the fighter or its arm tip nothing is created and the slot is left as it was.
    if (!fighter || !tip) return nullptr;
    const InkBuild& b = InkTuning();
    GameObject* bristles = nullptr;
    GameObject* brush = Brush(fighter, right, tip, b, bristles);
    auto* weapon = brush->AddComponent<Pinceau>();
    weapon->PlayerOneOrTwo = right;
    weapon->IsBlue = !right;
    weapon->rb = brush->GetComponent<Rigidbody2D>();
    weapon->speed = b.speed;
    weapon->ImageIsReady = gauge;
    // If the tip has no PlayerDirection, the brush looks for one in its Start, but the ink's Dir
    // stays null and a linked body is then not pulled.
    auto* aim = tip->GetComponent<PlayerDirection>();
    if (aim) {
        weapon->leftJoystick = aim->leftJoystick;
        weapon->rightJoystick = aim->rightJoystick;
        weapon->DirPlayer = aim;
    }

    GameObject* holder = GameObject::Create(PartName("Pinceau encre", right), &fighter->transform());
    GameObject* blob = SpriteObject(PartName("Encre", right).c_str(), &holder->transform(), tip->transform().position(),
                                    Sprite::Circle(), Vec2{2, 2} * b.blobRadius, weapons::SideColor(!right), kInkOrder);
    blob->tag = "arme";
    blob->SetLayer(weapons::WeaponLayer(right));
    // A full fling gives this mass of 5 an impulse of 140, or 28 units a second. Continuous
    // collision keeps so small and fast a body from skipping through thin things between steps.
    // The blob has no hit component, so the damage comes from the brush and the boxes.
    blob->AddComponent<Rigidbody2D>(Rigidbody2DDef{.mass = b.blobMass, .drag = 0.5f, .continuous = true});
    blob->AddComponent<CircleCollider2D>(CircleCollider2DDef{.radius = b.blobRadius});
    blob->AddComponent<DestroyerManager>()->timeToDesactive = b.blobLifetime;
    auto* line = blob->AddComponent<LineRenderer>();
    line->SetWidth(0.1f);
    line->SetColor(weapons::SideColor(!right) * Color(0.6f, 0.6f, 0.6f, 1));
    line->sortingOrder = kInkOrder - 2;
    auto* ink = blob->AddComponent<Encre>();
    ink->TraitEncre = line;
    // The line and the set pieces start from the centre of the bristles, a little short of the
    // joint's anchor at the very end.
    ink->encreOrigin = bristles;
    ink->Pinceau = brush;
    ink->Isblue = !right;
    ink->Dir = aim;
    ink->source = weapons::SoundEffectSource();
    ink->PowerAbilityLink = sounds::Jump();
    ink->PowerAbilitySolid = sounds::Block();
    ink->PowerAbilityCaisse = sounds::Bang();
    // A fling comes at most every 225 steps and sets at most one piece, which lasts up to 230
    // steps. Two can thus overlap, and the default three leave one spare.
    for (int i = 0; i < b.pieces; ++i) ink->Solid.push_back(Piece(&holder->transform(), right, tip, b));
    // The blob's own flag is cleared as well as the holder's, so activating the holder with the
    // weapon does not show any ink before the first fling.
    blob->SetActive(false);
    weapon->Encre = blob;

    // The blob and its pieces go into the pool list, apart from the objects, because they come and
    // go during play while the brush and the holder are the weapon itself.
    slot.pools[right].push_back(blob);
    for (const Ref<GameObject>& p : ink->Solid) slot.pools[right].push_back(p);
    brush->SetActive(false);
    holder->SetActive(false);
    slot.objects[right].push_back(brush);
    slot.objects[right].push_back(holder);
    return weapon;
}

// Passes on only the fighter, side and gauge; the other overload finds the arm tip by name for
// itself.
void BuildPinceau(const WeaponGear& gear, WeaponObjects& out) { BuildPinceau(gear.fighter, gear.right, gear.gauge, out); }

}  // namespace sk::duel

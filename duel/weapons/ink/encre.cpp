/*
 * Drives the ink from fling to final shape. Enabling the blob resets it to flying; from there a
 * collision links it to a body or sets it as a bar, and a step count turns it into a box. A linked
 * blob stays active but hidden, because its own steps pull the caught body and draw the line,
 * while a set blob switches itself off and hands over to a pooled piece. The pieces then change
 * shape on their own through solidInk.
 */
#include "duel/weapons/ink/encre.h"

#include <cmath>

#include "duel/weapons/effects/destroyer_manager.h"
#include "duel/duel_layers.h"
#include "duel/control/player_direction.h"
#include "duel/weapons/weapon_collision_manager.h"
#include "duel/weapons/ready_indicator.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/distance_joint.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/game_object.h"

namespace sk::duel {
namespace {

// The layers the ink can hook: both sides' bodies, weapons and specials, and props. Anything else
// counts as scenery.
bool FighterOrWeaponLayer(int layer) {
    switch (layer) {
        case layers::kLeftBody: case layers::kLeftWeapon: case layers::kRightBody: case layers::kRightWeapon:
        case layers::kProp: case layers::kLeftSpecial: case layers::kRightSpecial: return true;
        default: return false;
    }
}

DistanceJoint2D* BrushJoint(const Ref<GameObject>& brush) {
    return brush ? brush->GetComponent<DistanceJoint2D>() : nullptr;
}

void Unhook(DistanceJoint2D* joint) {
    if (!joint) return;
    joint->SetEnabled(false);
    joint->SetConnectedBody(nullptr);
}

}  // namespace

void Encre::Shown(bool on) {
    // Only the collider and the sprite are switched; the object stays active, so the line and the
    // steps go on.
    if (auto* c = gameObject()->GetComponent<Collider2D>()) c->SetEnabled(on);
    if (auto* s = gameObject()->GetComponent<SpriteRenderer>()) s->SetEnabled(on);
}

void Encre::OnEnable() {
    Shown(true);
    // The brush's joint may still hold a body from an earlier fling, so it is freed before the
    // blob flies again.
    Unhook(BrushJoint(Pinceau));
    traitFin = gameObject();
    Col = false;
    state = kFlying;
    count = 0;
}

void Encre::OnDisable() {
    // Covers each way a link can end, whether by lifetime, a lost target or a new fling: switching
    // the blob off lets the body go.
    if (state == kLinked) {
        Unhook(BrushJoint(Pinceau));
        CorpsGrab = nullptr;
    }
    Col = false;
    count = 0;
}

void Encre::LateUpdate() {
    LineRenderer* line = TraitEncre.get();
    GameObject* from = encreOrigin.get();
    GameObject* to = traitFin.get();
    if (!line || !from || !to) return;
    // While flying, traitFin is the blob itself; once linked it is the caught body, so the same
    // line follows either.
    line->SetPositions({from->transform().position(), to->transform().position()});
}

void Encre::FixedUpdate() {
    // The count also runs on while linked, so the state test keeps a held body from turning into a
    // box at step 30.
    if (++count == kBoxAfter && state == kFlying) {
        Set(true);
        return;
    }
    if (state != kLinked) return;
    GameObject* end = traitFin.get();
    if (!end || !end->activeInHierarchy()) {
        // The caught object is gone or switched off; deactivating the blob runs OnDisable, which
        // frees the joint.
        gameObject()->SetActive(false);
        return;
    }
    const PlayerDirection* aim = Dir.get();
    // The pull follows the wielder's aim and grows with the distance measured at the moment of
    // linking: 7 units give a force of 100, 3.5 give 50. It does not change as the body moves.
    if (Rigidbody2D* body = CorpsGrab.get(); body && aim) body->AddForce(aim->direction * (Dist / 7 * 100));
}

void Encre::OnCollisionEnter2D(const Collision2D& c) {
    // Col marks a blob that has already caught or set, so several contacts in one step act once.
    if (Col || count < kDeafSteps || state == kBox || !c.gameObject) return;
    GameObject* other = c.gameObject;
    if (!FighterOrWeaponLayer(other->layer())) {
        // Untagged ground is passed over: the blob neither sets nor stops counting there.
        if (other->layer() == layers::kGround && other->tag == "Untagged") return;
        Set(false);
        return;
    }
    if (other->GetComponent<Encre>()) return;
    Rigidbody2D* body = c.rigidbody;
    GameObject* from = encreOrigin.get();
    if (!body || !from) return;  // nothing that moves to hold
    if (AudioSource* s = source.get()) s->PlayOneShot(PowerAbilityLink);
    state = kLinked;
    Shown(false);
    if (DistanceJoint2D* joint = BrushJoint(Pinceau)) {
        joint->SetConnectedBody(body);
        joint->SetEnabled(true);
    }
    CorpsGrab = body;
    traitFin = body->gameObject();
    Dist = (traitFin->transform().position() - from->transform().position()).Length();
    // Taking steps off the counter lengthens the blob's life: a link of 5.8 units is cut to 5 and
    // adds 10 steps.
    if (auto* life = gameObject()->GetComponent<DestroyerManager>()) life->time -= 2 * static_cast<int>(Dist);
    Col = true;
}

void Encre::Set(bool asBox) {
    Col = true;
    state = asBox ? kBox : kBar;
    Shown(false);
    const Vec2 end = traitFin ? traitFin->transform().position() : transform().position();
    const Vec2 origin = encreOrigin ? encreOrigin->transform().position() : end;
    gameObject()->SetActive(false);
    if (AudioSource* s = source.get()) s->PlayOneShot(asBox ? PowerAbilityCaisse : PowerAbilitySolid);
    GameObject* piece = nullptr;
    // Takes the first inactive piece. If all are in use, the blob is already gone and nothing
    // replaces it.
    for (const Ref<GameObject>& p : Solid)
        if (p && !p->activeSelf()) {
            piece = p.get();
            break;
        }
    if (!piece) return;
    const Vec2 d = end - origin;
    const Vec2 mid = (end + origin) * 0.5f;
    // The piece's x axis is laid along the line and its x scale is the line's length. From (0, 0)
    // to (3, 4) the middle is (1.5, 2), the scale (5, 1) and the angle about 53 degrees, less
    // angleRot.
    const float angle = std::atan2(d.y, d.x) * 180 / 3.14159265f - angleRot;
    piece->transform().SetPosition(mid);
    piece->transform().SetRotation(angle);
    piece->transform().SetLocalScale({d.Length(), 1});
    if (auto* body = piece->GetComponent<Rigidbody2D>()) {
        body->SetPosition(mid);
        body->SetRotation(angle);
        // A pooled body may keep the motion of its last use, so it is stopped before it is shown
        // again.
        body->SetVelocity({});
        body->SetAngularVelocity(0);
        body->SetConstraints(asBox ? RigidbodyConstraints2D::None : RigidbodyConstraints2D::FreezeAll);
    }
    auto* shape = piece->GetComponent<solidInk>();
    // Only a box relaxes towards a square; a bar keeps its full length because solidInk is off.
    if (shape) shape->SetEnabled(asBox);
    SpriteRenderer* box = shape ? shape->Box.get() : nullptr;
    SpriteRenderer* bar = shape ? shape->barAcier.get() : nullptr;
    if (box) box->SetEnabled(asBox);
    if (bar) bar->SetEnabled(!asBox);
    if (auto* hit = piece->GetComponent<WeaponCollisionManager>()) {
        hit->SetEnabled(asBox);
        hit->TimeCollision = asBox ? 0 : 20;
        hit->TimeReCollision = asBox ? 0 : 20;
    }
    const Color look = asBox ? weapons::SideColor(Isblue) : Color::Black();
    if (SpriteRenderer* shown = asBox ? box : bar) shown->color = look;
    piece->tag = asBox ? "arme" : "rebond";
    // Activated only after the scale is set, because solidInk::OnEnable reads its starting size
    // from it.
    piece->SetActive(true);
    // Starting below zero lengthens the life: with a lifetime of 150 steps a box lasts 180 and a
    // bar 230.
    if (auto* life = piece->GetComponent<DestroyerManager>()) life->time = asBox ? -30 : -80;
}

// A piece set nearly square would otherwise take its first size from dimensions never set.
void solidInk::OnEnable() {
    xDim = transform().localScale().x;
    yDim = transform().localScale().y;
}

void solidInk::FixedUpdate() {
    const Vec2 scale = transform().localScale();
    const float sx = scale.x, sy = scale.y, gap = std::fabs(sx - sy);
    // Each step moves a quarter of the gap from the long side to the short one, which halves the
    // gap and keeps the sum. A scale of (5, 1) becomes (4, 2), then (3.5, 2.5), and settles near
    // (3, 3). Once the sides are within 0.1, a piece larger than 5 loses DimChanger per step and
    // then holds its size.
    if (std::fabs(std::fabs(sx) - std::fabs(sy)) > 0.1f) {
        xDim = sx > sy ? sx - 0.25f * gap : sx + 0.25f * gap;
        yDim = sx > sy ? sy + 0.25f * gap : sy - 0.25f * gap;
    } else if (xDim > 5) {
        xDim -= DimChanger;
        yDim = xDim;
    }
    transform().SetLocalScale({xDim, yDim});
}

}  // namespace sk::duel

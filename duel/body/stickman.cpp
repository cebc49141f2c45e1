/*
 * Builds one fighter as a ragdoll: bodies with colliders and sprites under one root, tied by
 * hinges, then given the components that steer them. SpawnStickman makes the torso and head first,
 * then the arms, then the legs, because a hinge needs its parent's body. The PlayerDirection on
 * the weapon arm's tip comes before the legs and the face, which keep a pointer to it. All
 * building runs between BeginBuild and EndBuild, and both exits must close that pair.
 */
#include "duel/body/stickman.h"

#include <memory>

#include "duel/body/articulation.h"
#include "duel/body/equilibre.h"
#include "duel/body/follower_object_manager.h"
#include "duel/body/jambe.h"
#include "duel/body/pied.h"
#include "duel/body/skin_orientation.h"
#include "duel/body/skinad.h"
#include "duel/control/player_direction.h"
#include "duel/duel_layers.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/ui/joystick.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"

namespace sk::duel {
namespace {

constexpr float kOutline = 0.09f;  // width of the dark rim around every part

// Drawing order: far arm and leg, torso, head, near leg and arm.
enum Order { kFar = 10, kBody = 12, kHead = 14, kNear = 16, kBar = 30 };

struct Part {
    GameObject* object;
    Rigidbody2D* body;
};

// One part: a body centred at `center` (root-local), its shape, its sprite and outline.
Part MakePart(const std::string& name, Transform* root, bool right, Vec2 center, Vec2 size, bool circle, float mass,
              const char* tag, int order) {
    GameObject* g = GameObject::Create(PartName(name, right), root);
    g->tag = tag;
    g->SetLayer(right ? layers::kRightBody : layers::kLeftBody);
    g->transform().SetLocalPosition(center);
    auto* rb = g->AddComponent<Rigidbody2D>(Rigidbody2DDef{.mass = mass, .drag = 0.2f, .angularDrag = 0.5f});
    const float friction = Build().friction;
    // A circle takes its radius from size.x alone, so callers pass a square size. The other parts
    // collide as boxes although they are drawn as capsules, so the collider's corners reach past
    // the rounded ends.
    if (circle)
        g->AddComponent<CircleCollider2D>(CircleCollider2DDef{.radius = size.x / 2, .friction = friction});
    else
        g->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = size, .friction = friction});
    auto art = circle ? Sprite::Circle() : Sprite::Capsule(size.x / size.y);
    auto* sprite = g->AddComponent<SpriteRenderer>();
    sprite->sprite = art;
    sprite->size = size;
    sprite->sortingOrder = order;
    auto* skin = g->AddComponent<skinad>();
    skin->Player1 = right;
    GameObject* rim = GameObject::Create("outline", &g->transform());
    rim->AddComponent<Articulation>();
    auto* rimSprite = rim->AddComponent<SpriteRenderer>();
    // The rim gets its own aspect ratio, so that its width stays even all round: the 0.7 by 1.05
    // torso gets a rim of 0.88 by 1.23, a ratio of 0.72 against the part's 0.67.
    rimSprite->sprite = circle ? Sprite::Circle() : Sprite::Capsule((size.x + 2 * kOutline) / (size.y + 2 * kOutline));
    rimSprite->size = size + Vec2{2 * kOutline, 2 * kOutline};
    rimSprite->color = Color::Black();
    // The layers are two apart, which leaves a slot for each rim: the near arm's rim at 15 is
    // drawn over the head at 14.
    rimSprite->sortingOrder = order - 1;
    return {g, rb};
}

// Joins `child` to `parent` at `rootJoint`, which like `childCenter` is in the root's space. Their
// difference serves as the local anchor because parts are built unrotated: the head at 4.72 with
// its neck at 4.3 is held 0.42 below its centre. A negative limit, the default, leaves the joint
// free; 0 would still switch the limits on and allow no turn.
HingeJoint2D* Hinge(Part child, Part parent, Vec2 rootJoint, Vec2 childCenter, float limit = -1) {
    HingeJoint2DDef def;
    def.connectedBody = parent.body;
    def.anchor = rootJoint - childCenter;
    def.useLimits = limit >= 0;
    if (def.useLimits) def.limits = {-limit, limit};
    return child.object->AddComponent<HingeJoint2D>(def);
}

}  // namespace

const StickmanBuild& Build() {
    static const StickmanBuild build;
    return build;
}

// Other code finds parts by these exact strings, such as the computer's target "Corps d" in
// PlayerDirection::Cible, so a changed name has to change there too.
std::string PartName(const std::string& leftName, bool right) {
    if (!right) return leftName;
    if (leftName == "Perso") return "Perso 2";
    if (leftName == "Tete") return "Tete (3)";
    if (leftName == "bout") return "bout2";
    return leftName + " d";
}

GameObject* SpawnStickman(const StickmanSetup& s) {
    const StickmanBuild& b = Build();
    const bool R = s.right;
    Engine& engine = Engine::Current();
    engine.BeginBuild();
    // Being an enemy changes only the root's name here; the names and layers of the parts still
    // follow `right`.
    GameObject* root = GameObject::Create(s.enemy ? kEnemyRoot : PartName("Perso", R));
    root->transform().SetPosition(s.position);
    Transform* t = &root->transform();

    // Soles at y 0, hips at 2.3, shoulders at 4.15, the head's top at 5.2.
    const Vec2 lowCenter{0, 2.75f}, upCenter{0, 3.75f}, headCenter{0, 4.72f};
    // torsoMass goes to each half of the torso, and the leg masses to each leg. With the default
    // build the torso weighs 12, the legs 16 and the whole fighter 33.9.
    Part low = MakePart("Corps 2", t, R, lowCenter, {0.62f, 1.0f}, false, b.torsoMass, "pointfaible", kBody);
    Part up = MakePart("Corps", t, R, upCenter, {0.7f, 1.05f}, false, b.torsoMass, "pointfaible", kBody);
    Part head = MakePart("Tete", t, R, headCenter, {0.96f, 0.96f}, true, b.headMass, "tete", kHead);
    Hinge(up, low, {0, 3.25f}, upCenter, 15);
    Hinge(head, up, {0, 4.3f}, headCenter, 30);
    for (Part p : {low, up}) p.object->AddComponent<Equilibre>();

    // Arms: the weapon arm ends in the tip that the aim drags; the other arm hangs.
    const float side = R ? -1.0f : 1.0f;  // the fighters face each other
    const Vec2 shoulder{0, 4.15f};
    Part arm = MakePart("Bras", t, R, {0, 3.68f}, {0.24f, 0.98f}, false, b.upperArmMass, "membre", kNear);
    Part fore = MakePart("Avant Bras", t, R, {0, 2.8f}, {0.22f, 0.86f}, false, b.forearmMass, "membre", kNear);
    Part tip = MakePart("bout", t, R, {0, 2.3f}, {0.34f, 0.34f}, true, b.tipMass, "membre", kNear + 1);
    // The shoulder has no limit, so the aim can drag the tip all the way round, while the elbow
    // folds up to 140 degrees either way.
    Hinge(arm, up, shoulder, {0, 3.68f});
    Hinge(fore, arm, {0, 3.22f}, {0, 2.8f}, 140);
    Hinge(tip, fore, {0, 2.4f}, {0, 2.3f}, 20);
    Part arm2 = MakePart("Bras 2", t, R, {0, 3.68f}, {0.24f, 0.98f}, false, b.upperArmMass, "membre", kFar);
    Part fore2 = MakePart("Avant Bras 2", t, R, {0, 2.8f}, {0.22f, 0.86f}, false, b.forearmMass, "membre", kFar);
    Hinge(arm2, up, shoulder, {0, 3.68f});
    Hinge(fore2, arm2, {0, 3.22f}, {0, 2.8f}, 140);

    // The aim moves the tip's own body. The upper torso is the body it pushes for a jump and holds
    // still while a shield goes up.
    auto* aim = tip.object->AddComponent<PlayerDirection>();
    aim->PlayerOneOrTwo = R;
    aim->AiMaster = s.computer;
    aim->speed = b.tipSpeed;
    aim->rb = tip.body;
    aim->leftJoystick = s.leftJoystick;
    aim->rightJoystick = s.rightJoystick;
    aim->RelativeCorpsPoint = up.body;

    // Legs: thighs swing from the hips, the shins (the feet) follow through the knees.
    const Vec2 hip{0, 2.3f}, thighCenter{0, 1.72f}, knee{0, 1.14f}, shinCenter{0, 0.58f};
    Part legs[2], feet[2];
    for (int i = 0; i < 2; ++i) {
        int order = i == 0 ? kNear : kFar;
        legs[i] = MakePart(i == 0 ? "Jambe" : "Jambe 2", t, R, thighCenter, {0.3f, 1.2f}, false, b.thighMass, "membre",
                           order);
        feet[i] = MakePart(i == 0 ? "Pied" : "Pied 2", t, R, shinCenter, {0.28f, 1.16f}, false, b.shinMass, "membre",
                           order);
        // hipLimit must stay above the 45 degrees at which the legs swap, or the joint would stop
        // a thigh before it got there.
        Hinge(legs[i], low, hip, thighCenter, b.hipLimit);
        Hinge(feet[i], legs[i], knee, shinCenter, 40);
        auto* foot = feet[i].object->AddComponent<Pied>();
        foot->rg = low.body;
        foot->puissanceJump = b.footLiftBonus;
        foot->DirectionJoueur = aim;
    }
    // This needs a second pass because each Jambe refers to the other thigh, and the second thigh
    // does not exist yet while the first is being built.
    for (int i = 0; i < 2; ++i) {
        auto* leg = legs[i].object->AddComponent<Jambe>();
        leg->rb = legs[i].body;
        leg->jambe2 = legs[1 - i].object;
        leg->pied = feet[i].object;
        leg->DirectionBras = tip.object;
        leg->revSpeed = b.legSwing;
        // The legs start in different states and with opposite directions, so that they do not
        // begin by swinging together.
        leg->state = i == 0 ? 2 : 1;
        leg->direction = i == 0 ? 1.0f : -1.0f;
    }

    // The face shows which way the fighter looks.
    GameObject* face = GameObject::Create(PartName("visage", R), &head.object->transform());
    auto* faceSprite = face->AddComponent<SpriteRenderer>();
    faceSprite->sprite = Sprite::Polygon({{-0.44f, 0.1f}, {0.1f, 0.06f}, {0.4f, 0.16f}, {0.4f, -0.04f}, {-0.44f, 0.06f}});
    faceSprite->color = Color(0.05f, 0.05f, 0.08f, 0.85f);
    faceSprite->sortingOrder = kHead + 1;
    auto* facing = face->AddComponent<SkinOrientation>();
    facing->dir = aim;
    // The left fighter starts out facing +x and the right one -x.
    facing->direction = {side, 0};
    facing->orientation = 1;

    // An enemy leaves before the bar is made. Its aim then has no AbilityBarre, which
    // PlayerDirection::ShowBar accepts by drawing nothing.
    if (s.enemy) {
        engine.EndBuild();
        return root;
    }
    // The jump and shield charge bar floats above the head.
    GameObject* bar = GameObject::Create(PartName("AbilityBarre", R), t);
    // This is only the starting place, at height 5.72. The root has no body, so physics does not
    // move it along with the head.
    bar->transform().SetLocalPosition(headCenter + Vec2{0, 1});
    auto* follow = bar->AddComponent<FollowerObjectManager>();
    follow->Player1 = R;
    follow->delay = 1.1f;
    GameObject* fill = GameObject::Create("charge", &bar->transform());
    auto* fillSprite = fill->AddComponent<SpriteRenderer>();
    fillSprite->sprite = Sprite::RoundedBox(0.5f);
    fillSprite->sortingOrder = kBar;
    // The zero scale hides the fill until ShowBar widens it with the charge.
    fill->transform().SetLocalScale({0, 0});
    aim->AbilityBarre = fillSprite;

    engine.EndBuild();
    return root;
}

}  // namespace sk::duel

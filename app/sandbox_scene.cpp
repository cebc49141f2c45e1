/*
 * Assembles a physics playground entirely in code and gives it the few behaviours it needs while
 * running. BuildSandbox drives everything: it registers the crate prefab first, because SpawnCrate
 * instantiates it by name, then places scenery, figures, chain, ball and mace, crates and the
 * screen overlay. The shape helpers create an object with collider and sprite, and those for
 * moving parts return the body so that the caller can joint it to another. After that the
 * components take over: two steer bodies in the fixed step and one redraws the rope.
 */
#include "app/sandbox_scene.h"

#include <string>
#include <type_traits>

#include "platform/core/random.h"
#include "platform/input/input.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/distance_joint.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/render/ui/button.h"
#include "platform/render/ui/canvas.h"
#include "platform/render/ui/canvas_scaler.h"
#include "platform/render/ui/image.h"
#include "platform/render/ui/joystick.h"
#include "platform/render/ui/rect_transform.h"
#include "platform/render/ui/text.h"
#include "platform/scene/engine.h"
#include "platform/scene/prefab.h"

namespace sk::app {
namespace {

constexpr float kFloorY = -6.0f;
constexpr float kHalfWidth = 12.0f;
constexpr const char* kCratePrefab = "sandboxCrate";

// Steers its body like an arena fighter: the joystick's axes set the velocity outright.
class JoystickDriven final : public Component {
public:
    float speed = 40;  // units/s at full deflection, divided by 10 as the arena's fighters do
    void Start() override { body = gameObject()->GetComponent<Rigidbody2D>(); }
    void FixedUpdate() override {
        if (!body) return;
        Vec2 axes{Input::GetAxis("Horizontal"), Input::GetAxis("Vertical")};
        // Velocity is replaced, not added to, so the ball answers at once; with the stick at rest
        // it is left alone and the ball coasts or is dragged by the mace. The result scales with
        // the fixed step: at 0.01 s full deflection gives 40 * 0.01 * 10 = 4 units/s.
        if (axes.x != 0 || axes.y != 0) body->SetVelocity(axes * speed * Time::fixedDelta() * 10);
    }

private:
    Rigidbody2D* body = nullptr;
};

// Keeps a figure's torso leaning back towards upright, so the figures sway instead of lying flat.
class UprightTorque final : public Component {
public:
    float stiffness = 60, damping = 6;
    void Start() override { body = gameObject()->GetComponent<Rigidbody2D>(); }
    void FixedUpdate() override {
        if (!body) return;
        // The wrapped difference makes the torso take the short way back: a rotation of 350
        // degrees counts as -10, not as most of a turn.
        float angle = mathf::DeltaAngle(0, body->rotation()) * kDeg2Rad;
        // A spring with a damper: 30 degrees of lean is 0.524 rad and gives a torque of about
        // -31.4, while the second term opposes the current spin so the torso settles instead of
        // swinging on.
        body->AddTorque(-stiffness * angle - damping * body->angularVelocity() * kDeg2Rad);
    }

private:
    Rigidbody2D* body = nullptr;
};

// Draws the rope between the mace and the ball it hangs from.
class Cord final : public Component {
public:
    // Set by the builder after the component is added; while it is empty LateUpdate writes no
    // points.
    Ref<GameObject> from;
    void Awake() override {
        line = gameObject()->AddComponent<LineRenderer>();
        line->SetWidth(0.06f);
        line->SetColor(Color(0.9f, 0.85f, 0.7f, 0.9f));
        line->sortingOrder = 3;
    }
    void LateUpdate() override {
        if (from) line->SetPositions({from->transform().position(), transform().position()});
    }

private:
    LineRenderer* line = nullptr;
};

struct Look {
    std::shared_ptr<Sprite> sprite;
    Color color;
    Vec2 size;
    int order = 0;
};

// look.size is only what is drawn; the collider has its own size. A torso, for example, is drawn
// 0.5 by 1.3 over a box of 0.45 by 1.2.
void Dress(GameObject* g, const Look& look) {
    auto* r = g->AddComponent<SpriteRenderer>();
    r->sprite = look.sprite;
    r->color = look.color;
    r->size = look.size;
    r->sortingOrder = look.order;
}

// It gets a collider but no Rigidbody2D, so it stays where it is put. Sorting order -5 lies
// between the background at -20 and the moving parts at 0 and above.
GameObject* StaticBox(const std::string& name, Vec2 center, Vec2 size, Color color) {
    GameObject* g = GameObject::Create(name);
    g->transform().SetPosition(center);
    g->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = size});
    Dress(g, {Sprite::RoundedBox(0.08f), color, size, -5});
    return g;
}

// A dynamic part of the scene: a body with one collider (a BoxCollider2DDef or CircleCollider2DDef).
template <typename ColliderDef>
Rigidbody2D* Body(const std::string& name, Transform* parent, Vec2 center, const ColliderDef& shape, float mass,
                  const Look& look) {
    GameObject* g = GameObject::Create(name, parent);
    // center is a world position, set after parenting: Figure passes at + offset although the
    // parent already stands at at.
    g->transform().SetPosition(center);
    auto* rb = g->AddComponent<Rigidbody2D>(Rigidbody2DDef{.mass = mass, .angularDrag = 0.5f});
    // The choice is made at compile time, and every type other than BoxCollider2DDef takes the
    // circle branch; a third shape needs a branch of its own.
    if constexpr (std::is_same_v<ColliderDef, BoxCollider2DDef>) g->AddComponent<BoxCollider2D>(shape);
    else g->AddComponent<CircleCollider2D>(shape);
    Dress(g, look);
    return rb;
}

Rigidbody2D* BoxBody(const std::string& name, Transform* parent, Vec2 center, Vec2 size, float mass, const Look& look) {
    return Body(name, parent, center, BoxCollider2DDef{.size = size}, mass, look);
}

Rigidbody2D* BallBody(const std::string& name, Transform* parent, Vec2 center, float radius, float mass,
                      const Look& look) {
    return Body(name, parent, center, CircleCollider2DDef{.radius = radius}, mass, look);
}

// anchorLocal is measured from the limb's own centre, so both bodies should already stand in their
// joined pose. An upper arm's {0, 0.35} lies near the top of its 0.75 high box, which makes it
// hang from the shoulder.
void Hinge(Rigidbody2D* limb, Rigidbody2D* to, Vec2 anchorLocal, float minDeg, float maxDeg) {
    HingeJoint2DDef def;
    def.connectedBody = to;
    def.anchor = anchorLocal;
    def.useLimits = true;
    def.limits = {minDeg, maxDeg};
    limb->gameObject()->AddComponent<HingeJoint2D>(def);
}

// A stick figure of ten bodies and nine hinges: torso, head, two-part arms and legs.
void Figure(const std::string& name, Vec2 at, Color color) {
    GameObject* root = GameObject::Create(name);
    root->transform().SetPosition(at);
    Transform* t = &root->transform();
    auto limb = Sprite::Capsule(0.28f);
    // The sorting orders layer the figure: limbs at 1, torso at 2, head at 3.
    Look torsoLook{Sprite::Capsule(0.45f), color, {0.5f, 1.3f}, 2};
    Look limbLook{limb, color, {0.22f, 0.8f}, 1};
    Look headLook{Sprite::Circle(), color, {0.75f, 0.75f}, 3};

    Rigidbody2D* torso = BoxBody("_BodyMain", t, at, {0.45f, 1.2f}, 1.0f, torsoLook);
    // Only the torso is held upright; the other parts follow through their hinges.
    torso->gameObject()->AddComponent<UprightTorque>();
    Rigidbody2D* head = BallBody("HEAD", t, at + Vec2{0, 0.98f}, 0.36f, 0.3f, headLook);
    // The head's centre is 0.98 above the torso's, so the pivot falls at 0.98 - 0.38 = 0.6, the
    // top edge of the 1.2 high torso box.
    Hinge(head, torso, {0, -0.38f}, -30, 30);
    // side takes -1 and then 1, giving L at x = -0.12 and R at 0.12. Both sides use the same joint
    // limits; they are not mirrored.
    for (int side = -1; side <= 1; side += 2) {
        const char* s = side < 0 ? "L" : "R";
        float x = 0.12f * static_cast<float>(side);
        Rigidbody2D* upperArm = BoxBody(std::string("HAND_up") + s, t, at + Vec2{x, 0.15f}, {0.18f, 0.75f}, 0.2f, limbLook);
        Hinge(upperArm, torso, {0, 0.35f}, -160, 160);
        Rigidbody2D* lowerArm = BoxBody(std::string("HAND") + s, t, at + Vec2{x, -0.55f}, {0.16f, 0.75f}, 0.15f, limbLook);
        // The elbow bends almost only one way, -5 to 150 degrees, and the knee below the other
        // way, -140 to 5.
        Hinge(lowerArm, upperArm, {0, 0.35f}, -5, 150);
        Rigidbody2D* thigh = BoxBody(std::string("FOOT_up") + s, t, at + Vec2{x, -0.95f}, {0.2f, 0.8f}, 0.3f, limbLook);
        Hinge(thigh, torso, {0, 0.38f}, -80, 80);
        Rigidbody2D* shin = BoxBody(std::string("FOOT") + s, t, at + Vec2{x, -1.72f}, {0.18f, 0.8f}, 0.25f, limbLook);
        Hinge(shin, thigh, {0, 0.38f}, -140, 5);
    }
}

void Chain(Vec2 top, int links) {
    GameObject* root = GameObject::Create("chain");
    Rigidbody2D* previous = nullptr;
    Look look{Sprite::Capsule(0.3f), Color::Bytes(150, 150, 160), {0.2f, 0.7f}, 0};
    for (int i = 0; i < links; ++i) {
        // The step of 0.7 equals a link's height, so each link's top anchor meets the bottom edge
        // of the one above. From a top at y = 5.5 the centres are 5.15, 4.45, 3.75 and 3.05.
        Vec2 c = top - Vec2{0, 0.35f + 0.7f * static_cast<float>(i)};
        Rigidbody2D* link = BoxBody("link" + std::to_string(i), &root->transform(), c, {0.15f, 0.7f}, 0.2f, look);
        HingeJoint2DDef def;
        // Null for the first link, which is therefore tied to a fixed point and not to another
        // body.
        def.connectedBody = previous;
        def.anchor = {0, 0.35f};
        if (!previous) def.connectedAnchor = top;  // hangs from the ceiling
        link->gameObject()->AddComponent<HingeJoint2D>(def);
        previous = link;
    }
}

void RegisterCrate() {
    // The factory sets neither position nor angle, since SpawnCrate passes both when it
    // instantiates. It captures nothing, so it depends on no object of the scene that registered
    // it.
    Prefabs::Register(kCratePrefab, [] {
        GameObject* g = GameObject::Create("crate");
        g->AddComponent<Rigidbody2D>(Rigidbody2DDef{.mass = 0.6f});
        g->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = {0.9f, 0.9f}, .friction = 0.6f});
        Dress(g, {Sprite::RoundedBox(0.15f), Color::Bytes(196, 140, 74), {0.9f, 0.9f}, 0});
        return g;
    });
}

void SpawnCrate() {
    // The range is -10 to 10, two units inside the walls' inner faces at -12 and 12; a 0.9 crate
    // reaches at most about 0.64 from its centre, so it never starts inside a wall. x is drawn
    // before the angle, and swapping them changes the layout a given random sequence produces.
    float x = Random::RangeFloat(-kHalfWidth + 2, kHalfWidth - 2);
    Prefabs::Instantiate(kCratePrefab, {x, 5.5f}, Random::RangeFloat(0, 90));
}

void Interface() {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>()->matchWidthOrHeight = 0.5f;
    Transform* c = &canvas->transform();

    // Offsets point inward from the anchored edge: negative y under the top edge here, negative x
    // at the right edge for the button below.
    auto* title = RectTransform::CreatePinned("title", c, {0.5f, 1}, {0, -30}, {1600, 90})->AddComponent<Text>();
    title->text = "Skirmora sandbox";
    title->fontSize = 60;
    title->bold = true;
    title->color = Color::White();
    title->outline = 3;
    auto* hint = RectTransform::CreatePinned("hint", c, {0.5f, 1}, {0, -115}, {1600, 60})->AddComponent<Text>();
    hint->text = "Steer the ball with WASD, a gamepad or the joystick; swing the mace into the figures";
    hint->fontSize = 34;
    hint->color = Color(1, 1, 1, 0.85f);

    GameObject* stick = RectTransform::CreatePinned("Joystick", c, {0, 0}, {60, 60}, {340, 340});
    // JoystickDriven holds no reference to this object; it reads only the Horizontal and Vertical
    // input axes.
    auto* joy = stick->AddComponent<Joystick>();
    joy->keys = JoystickKeys::WASD;
    joy->gamepadIndex = 0;

    GameObject* button = RectTransform::CreatePinned("b_crate", c, {1, 0}, {-60, 60}, {380, 130});
    auto* img = button->AddComponent<Image>();
    img->sprite = Sprite::RoundedBox(0.3f);
    img->color = Color::Bytes(232, 96, 60);
    auto* b = button->AddComponent<Button>();
    GameObject* labelObj = GameObject::Create("label", &button->transform());
    labelObj->AddComponent<RectTransform>()->Stretch();
    auto* label = labelObj->AddComponent<Text>();
    label->text = "Drop a crate";
    label->fontSize = 40;
    label->bold = true;
    label->color = Color::White();
    Ref<Text> labelRef = label;
    // The count lives behind a shared pointer because the lambda's captures are const, and copies
    // of the listener still share one number. It starts at 0 and leaves out the crates dropped
    // while building, so the first press shows 1.
    auto count = std::make_shared<int>(0);
    b->onClick.AddListener([labelRef, count] {
        SpawnCrate();
        if (labelRef) labelRef->text = "Crates dropped: " + std::to_string(++*count);
    });
}

}  // namespace

void BuildSandbox() {
    RegisterCrate();

    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    auto* camera = cam->AddComponent<Camera>();
    camera->orthographicSize = 7;
    cam->transform().SetPosition({0, -1});
    camera->backgroundColor = Color::Bytes(34, 40, 58);

    GameObject* sky = GameObject::Create("background");
    Dress(sky, {Sprite::Gradient(Color::Bytes(70, 92, 140), Color::Bytes(28, 32, 48)), Color::White(), {60, 24}, -20});

    // The centre lies half a unit below kFloorY, so the floor's top face is exactly at -6. Its
    // width of 26 reaches the outer faces of both walls.
    StaticBox("floor", {0, kFloorY - 0.5f}, {2 * kHalfWidth + 2, 1}, Color::Bytes(86, 98, 120));
    StaticBox("wallL", {-kHalfWidth - 0.5f, 2}, {1, 18}, Color::Bytes(86, 98, 120));
    StaticBox("wallR", {kHalfWidth + 0.5f, 2}, {1, 18}, Color::Bytes(86, 98, 120));
    StaticBox("ledge", {6.5f, -1.5f}, {4, 0.4f}, Color::Bytes(110, 122, 146));

    const Color colors[] = {Color::Bytes(240, 240, 240), Color::Bytes(250, 120, 110), Color::Bytes(120, 190, 250)};
    for (int i = 0; i < 3; ++i) {
        // Base positions are -4, 0 and 4; with up to 0.5 of jitter each, neighbours stay at least
        // 3 units apart.
        float x = -4.0f + 4.0f * static_cast<float>(i) + Random::RangeFloat(-0.5f, 0.5f);
        // The root stands at -3.7 and the shins end 2.12 below it, at -5.82, so a figure starts
        // just above the floor instead of inside it.
        Figure("figure" + std::to_string(i + 1), {x, kFloorY + 2.3f}, colors[i]);
    }
    Chain({9.5f, 5.5f}, 4);

    // The player's ball and its mace on a rope, as an arena fighter holds its weapon.
    Look ballLook{Sprite::Circle(), Color::Bytes(255, 210, 80), {1.0f, 1.0f}, 4};
    Rigidbody2D* ball = BallBody("HERO", nullptr, {7, 2}, 0.5f, 1.0f, ballLook);
    ball->gameObject()->AddComponent<JoystickDriven>();
    ball->SetDrag(0.5f);
    Look maceLook{Sprite::Circle(), Color::Bytes(190, 190, 200), {0.7f, 0.7f}, 4};
    Rigidbody2D* mace = BallBody("mace", nullptr, {7, 0.2f}, 0.35f, 0.8f, maceLook);
    DistanceJoint2DDef rope;
    rope.connectedBody = ball;
    // Limits only the greatest distance, so the mace may come nearer and the rope go slack, unlike
    // a rigid rod.
    rope.maxDistanceOnly = true;
    mace->gameObject()->AddComponent<DistanceJoint2D>(rope);
    auto* cord = mace->gameObject()->AddComponent<Cord>();
    cord->from = ball->gameObject()->ref();

    for (int i = 0; i < 5; ++i) SpawnCrate();

    GameObject* sign = GameObject::Create("sign");
    sign->transform().SetPosition({-8.5f, 3});
    auto* text = sign->AddComponent<TextMesh>();
    text->text = "sandbox";
    text->characterSize = 0.1f;
    text->fontSize = 60;
    text->color = Color(1, 1, 1, 0.5f);

    Interface();
}

}  // namespace sk::app

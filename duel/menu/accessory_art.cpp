#include "duel/menu/accessory_art.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "duel/body/skin_orientation.h"
#include "duel/body/stickman.h"
#include "duel/control/player_direction.h"
#include "duel/effacable.h"
#include "duel/menu/accessory_catalogue.h"
#include "duel/menu/accessory_marker.h"
#include "platform/core/color.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/game_object.h"

namespace sk::duel {
namespace {

// Over the head and its face; a cape hangs behind every limb.
constexpr int kHeadOrder = 17, kBackOrder = 6;
constexpr float kRim = 0.07f;  // the dark edge that keeps an accessory readable on any sky
const Color kRimColor{0.07f, 0.07f, 0.09f};

// One shape of an accessory, facing right, in the frame of the part it sits on.
struct Piece {
    std::shared_ptr<Sprite> art{}, rim{};  // no rim: drawn without an edge
    Vec2 at{0, 0}, size{0, 0};          // size 0: the art's own
    Vec2 rimSize{0, 0};
    Color color{};
    int over = 0;                       // drawn above the pieces with a lower value
};

struct Look {
    bool onBack = false;
    std::vector<Piece> pieces{};
};

// `points` pushed out by `d` along their corner bisectors: the polygon's edge, for its rim.
std::vector<Vec2> Inflate(const std::vector<Vec2>& points, float d) {
    float area = 0;
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++)
        area += points[j].x * points[i].y - points[i].x * points[j].y;
    const float outward = area > 0 ? 1.0f : -1.0f;
    std::vector<Vec2> out;
    const size_t n = points.size();
    for (size_t i = 0; i < n; ++i) {
        const Vec2 prev = points[(i + n - 1) % n], p = points[i], next = points[(i + 1) % n];
        const Vec2 e1 = (p - prev).Normalized(), e2 = (next - p).Normalized();
        const Vec2 n1 = Vec2{e1.y, -e1.x} * outward, n2 = Vec2{e2.y, -e2.x} * outward;
        const Vec2 miter = (n1 + n2).Normalized();
        // Sharp tips would throw the corner far out: keep it within twice the edge width.
        const float along = std::max(Vec2::Dot(miter, n1), 0.5f);
        out.push_back(p + miter * (d / along));
    }
    return out;
}

Piece Poly(std::vector<Vec2> points, Color c, int over = 0) {
    return {.art = Sprite::Polygon(points), .rim = Sprite::Polygon(Inflate(points, kRim)), .color = c, .over = over};
}

// A detail drawn inside a bigger piece, whose edge already frames it.
Piece Detail(std::vector<Vec2> points, Color c, int over = 2) {
    return {.art = Sprite::Polygon(points), .color = c, .over = over};
}

// The arc of an ellipse centred at `c`, from `fromDeg` to `toDeg` counter-clockwise.
std::vector<Vec2> Arc(Vec2 c, Vec2 radii, float fromDeg, float toDeg, int steps = 14) {
    std::vector<Vec2> pts;
    for (int i = 0; i <= steps; ++i) {
        const float a = (fromDeg + (toDeg - fromDeg) * static_cast<float>(i) / steps) * kDeg2Rad;
        pts.push_back({c.x + std::cos(a) * radii.x, c.y + std::sin(a) * radii.y});
    }
    return pts;
}

std::vector<Vec2> Star(Vec2 c, float outer, float inner) {
    std::vector<Vec2> pts;
    for (int i = 0; i < 10; ++i) {
        const float a = (90 + 36.0f * i) * kDeg2Rad, r = i % 2 ? inner : outer;
        pts.push_back({c.x + std::cos(a) * r, c.y + std::sin(a) * r});
    }
    return pts;
}

std::vector<Vec2> Diamond(Vec2 c, float r) { return {{c.x, c.y + r}, {c.x - r, c.y}, {c.x, c.y - r}, {c.x + r, c.y}}; }

std::vector<Vec2> MirrorX(std::vector<Vec2> pts) {
    for (Vec2& p : pts) p.x = -p.x;
    std::reverse(pts.begin(), pts.end());
    return pts;
}

// The head's radius is 0.48: brims and bands sit just outside it.
Look LookOf(int num) {
    const Color gold{1, 0.8f, 0.2f}, cream{0.96f, 0.92f, 0.78f};
    switch (num) {
        case 1: {  // headband, its knot's tails flying behind
            const Color red{0.88f, 0.12f, 0.12f};
            return {false,
                    {Poly({{-0.42f, 0.3f}, {-0.98f, 0.12f}, {-1.0f, 0.0f}, {-0.45f, 0.2f}}, red),
                     Poly({{-0.44f, 0.26f}, {-0.86f, -0.22f}, {-0.76f, -0.27f}, {-0.4f, 0.2f}}, red),
                     Poly({{-0.51f, 0.14f}, {0.51f, 0.14f}, {0.43f, 0.35f}, {-0.43f, 0.35f}}, red, 1)}};
        }
        case 2: {  // cap with its peak forward
            std::vector<Vec2> dome = Arc({0, 0.16f}, {0.53f, 0.44f}, 0, 180);
            return {false,
                    {Poly({{0.18f, 0.25f}, {0.98f, 0.2f}, {0.96f, 0.1f}, {0.18f, 0.12f}}, Color(0.1f, 0.27f, 0.68f)),
                     Poly(dome, Color(0.16f, 0.42f, 0.92f), 1), Detail(Diamond({0, 0.6f}, 0.06f), Color::White())}};
        }
        case 3: {  // top hat
            const Color felt{0.16f, 0.16f, 0.2f};
            return {false,
                    {Poly({{-0.64f, 0.34f}, {0.64f, 0.34f}, {0.6f, 0.47f}, {-0.6f, 0.47f}}, felt),
                     Poly({{-0.37f, 0.44f}, {0.37f, 0.44f}, {0.41f, 1.22f}, {-0.41f, 1.22f}}, felt, 1),
                     Detail({{-0.37f, 0.47f}, {0.37f, 0.47f}, {0.385f, 0.62f}, {-0.385f, 0.62f}}, Color(0.8f, 0.1f, 0.15f))}};
        }
        case 4: {  // viking helmet and its horns
            std::vector<Vec2> horn{{0.34f, 0.33f}, {0.5f, 0.15f}, {0.72f, 0.3f}, {0.86f, 0.58f},
                                   {0.9f, 0.92f}, {0.74f, 0.64f}, {0.55f, 0.44f}};
            std::vector<Vec2> dome = Arc({0, 0.1f}, {0.54f, 0.52f}, 0, 180);
            return {false,
                    {Poly(horn, cream), Poly(MirrorX(horn), cream), Poly(dome, Color(0.62f, 0.66f, 0.72f), 1),
                     Detail({{-0.54f, 0.1f}, {0.54f, 0.1f}, {0.53f, 0.22f}, {-0.53f, 0.22f}}, Color(0.72f, 0.5f, 0.22f)),
                     Detail({{-0.05f, 0.22f}, {0.05f, 0.22f}, {0.05f, 0.6f}, {-0.05f, 0.6f}}, Color(0.72f, 0.5f, 0.22f))}};
        }
        case 5:  // crown with a ruby
            return {false,
                    {Poly({{-0.43f, 0.3f}, {0.43f, 0.3f}, {0.47f, 0.55f}, {0.48f, 0.84f}, {0.3f, 0.6f}, {0.15f, 0.88f},
                           {0, 0.62f}, {-0.15f, 0.88f}, {-0.3f, 0.6f}, {-0.48f, 0.84f}, {-0.47f, 0.55f}},
                          gold),
                     Detail(Diamond({0, 0.43f}, 0.08f), Color(0.85f, 0.05f, 0.2f)),
                     Detail(Diamond({0.28f, 0.42f}, 0.05f), Color(0.2f, 0.5f, 1)),
                     Detail(Diamond({-0.28f, 0.42f}, 0.05f), Color(0.2f, 0.5f, 1))}};
        case 6: {  // ninja mask: hood and face cloth, the eyes left free
            const Color cloth{0.14f, 0.14f, 0.2f};
            std::vector<Vec2> hood = Arc({0, 0}, {0.53f, 0.53f}, 18, 162);
            std::vector<Vec2> veil = Arc({0, 0}, {0.53f, 0.53f}, 192, 348);
            return {false,
                    {Poly({{-0.42f, 0.3f}, {-0.95f, 0.05f}, {-0.92f, -0.08f}, {-0.45f, 0.18f}}, cloth),
                     Poly(hood, cloth, 1), Poly(veil, cloth, 1)}};
        }
        case 7:  // cape, hanging from the shoulders and flaring behind
            return {true,
                    {Poly({{0.24f, 0.5f}, {-0.34f, 0.54f}, {-0.8f, -0.6f}, {-1.25f, -1.95f}, {-0.65f, -1.8f},
                           {-0.2f, -1.84f}, {0.1f, -0.4f}},
                          Color(0.5f, 0.12f, 0.62f)),
                     Detail(Diamond({0.17f, 0.42f}, 0.09f), gold, 3)}};  // the clasp, over the torso
        case 8: {  // devil horns
            std::vector<Vec2> horn{{0.12f, 0.42f}, {0.32f, 0.36f}, {0.42f, 0.6f}, {0.36f, 0.86f}, {0.28f, 0.58f}};
            const Color red{0.86f, 0.08f, 0.08f};
            return {false, {Poly(horn, red), Poly(MirrorX(horn), red)}};
        }
        case 9:  // halo floating over the head
            return {false,
                    {{.art = Sprite::Ring(0.34f), .rim = Sprite::Ring(0.5f), .at = {0, 0.82f}, .size = {0.92f, 0.3f},
                      .rimSize = {1.04f, 0.4f}, .color = Color(1, 0.9f, 0.3f)}}};
        case 10: {  // wizard hat, its tip bent back, with a star
            const Color purple{0.46f, 0.2f, 0.78f};
            return {false,
                    {Poly({{-0.72f, 0.3f}, {0.72f, 0.3f}, {0.6f, 0.43f}, {-0.6f, 0.43f}}, purple),
                     Poly({{-0.42f, 0.4f}, {0.42f, 0.4f}, {0.2f, 0.92f}, {-0.06f, 1.24f}, {-0.5f, 1.3f}, {-0.2f, 1.12f},
                           {-0.14f, 0.9f}},
                          purple, 1),
                     Detail(Star({0.02f, 0.64f}, 0.13f, 0.055f), Color(1, 0.9f, 0.25f))}};
        }
        case 11:  // pirate hat with its skull
            return {false,
                    {Poly({{-0.8f, 0.3f}, {0.8f, 0.3f}, {0.56f, 0.62f}, {0.2f, 0.8f}, {0, 0.82f}, {-0.2f, 0.8f},
                           {-0.56f, 0.62f}},
                          Color(0.12f, 0.12f, 0.15f)),
                     Detail({{-0.76f, 0.3f}, {0.76f, 0.3f}, {0.7f, 0.37f}, {-0.7f, 0.37f}}, gold),
                     Detail(Arc({0, 0.56f}, {0.1f, 0.1f}, 0, 360, 12), cream),
                     Detail({{-0.16f, 0.4f}, {-0.12f, 0.36f}, {0.16f, 0.48f}, {0.12f, 0.52f}}, cream),
                     Detail({{0.16f, 0.4f}, {0.12f, 0.36f}, {-0.16f, 0.48f}, {-0.12f, 0.52f}}, cream)}};
        default:  // none
            return {};
    }
}

// A sprite object that turns with the fighter's aim, drawn facing left on the right fighter.
SpriteRenderer* Drawn(GameObject* g, const std::shared_ptr<Sprite>& art, Vec2 size, Color c, int order,
                      const AccessoryMount& m) {
    auto* r = g->AddComponent<SpriteRenderer>();
    r->sprite = art;
    r->size = size;
    r->color = c;
    r->sortingOrder = order;
    r->flipX = m.right;
    if (m.aim) {
        auto* facing = g->AddComponent<SkinOrientation>();
        facing->dir = m.aim;
        facing->direction = {m.right ? -1.0f : 1.0f, 0};
    }
    return r;
}

GameObject* Place(const AccessoryEntry& entry, const AccessoryMount& m) {
    const Look look = LookOf(entry.num);
    Transform* parent = look.onBack ? m.back : m.head;
    if (!parent) return nullptr;
    const int base = look.onBack ? kBackOrder : kHeadOrder;
    GameObject* root = GameObject::Create(std::string(m.right ? "SkinRouge " : "SkinBleu ") + entry.name, parent);
    root->transform().SetLocalPosition(look.onBack ? m.backCenter : Vec2{0, 0});
    AccessoryMarker* marker = m.right ? static_cast<AccessoryMarker*>(root->AddComponent<SkinRouge>())
                                      : static_cast<AccessoryMarker*>(root->AddComponent<SkinBleu>());
    marker->num = entry.num;
    marker->UnlockNum = entry.UnlockNum;
    root->AddComponent<Effacable>();
    // The root's sprite is the one the lock icon follows: it draws nothing itself (accessory 0
    // has nothing to draw at all), its pieces draw under it.
    root->AddComponent<SpriteRenderer>()->sortingOrder = base;
    for (const Piece& p : look.pieces) {
        const int order = base + 1 + 2 * p.over;
        GameObject* piece = GameObject::Create("piece", &root->transform());
        piece->transform().SetLocalPosition(p.at);  // off the centre only on x = 0, so mirroring keeps it
        Drawn(piece, p.art, p.size, p.color, order, m);
        if (!p.rim) continue;
        GameObject* rim = GameObject::Create("rim", &piece->transform());
        Drawn(rim, p.rim, p.rimSize, kRimColor, order - 1, m);
    }
    root->SetActive(false);
    return root;
}

}  // namespace

std::vector<GameObject*> PlaceAccessories(const AccessoryMount& mount) {
    std::vector<GameObject*> placed;
    for (const AccessoryEntry& entry : Accessories()) {
        if (entry.num == 0 && !mount.withNone) continue;
        if (GameObject* g = Place(entry, mount)) placed.push_back(g);
    }
    return placed;
}

std::vector<GameObject*> PlaceAccessoriesOnFighter(bool right) {
    GameObject* head = GameObject::Find(PartName("Tete", right));
    GameObject* torso = GameObject::Find(PartName("Corps", right));
    GameObject* tip = GameObject::Find(PartName("bout", right));
    if (!head || !torso) return {};
    return PlaceAccessories({.head = &head->transform(), .back = &torso->transform(), .right = right,
                             .aim = tip ? tip->GetComponent<PlayerDirection>() : nullptr});
}

}  // namespace sk::duel

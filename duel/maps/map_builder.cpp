/*
 * Turns a map's list of pieces into a tree of scene objects and registers each layout as a
 * template that can be spawned by name. BuildMap creates the root, hands the pieces to Place one
 * by one, then runs the layout's prop builders on the same root. Place chooses tag, layer,
 * collider and drawing order from the piece's kind, so a new kind has to be considered in TagOf
 * and in Place's switch.
 */
#include <algorithm>
#include <memory>
#include <string>

#include "duel/duel_layers.h"
#include "duel/endgame.h"
#include "duel/maps/map_pieces.h"
#include "duel/maps/props/createrrain.h"
#include "duel/maps/props/for_map_batimenty.h"
#include "duel/maps/props/meteore_apparition.h"
#include "duel/maps/props/time_bomb_prop.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/prefab.h"

namespace sk::duel::maps {
namespace {

// Drawing order: decorations behind the fighters, surfaces just behind them, zones in front.
constexpr int kDecoOrder = -20, kSurfaceOrder = 0, kZoneOrder = 40;

// Crates share the ground's tag although Place puts them on the prop layer; zones and decorations
// get the neutral tag.
const char* TagOf(PieceKind k) {
    switch (k) {
        case PieceKind::Sol:
        case PieceKind::Glace:
        case PieceKind::Crate: return "sol";
        case PieceKind::Rebond: return "rebond";
        case PieceKind::Mur: return "mur";
        default: return "Untagged";
    }
}

void Draw(GameObject* g, std::shared_ptr<Sprite> art, Color color, Vec2 size, int order) {
    auto* r = g->AddComponent<SpriteRenderer>();
    r->sprite = std::move(art);
    r->color = color;
    r->size = size;
    r->sortingOrder = order;
}

void Place(const Piece& p, Transform* map, int n) {
    // The bomb's own builder makes its object, so nothing is created here, though BuildMap still
    // spends a number on the piece.
    if (p.kind == PieceKind::TimeBomb) {
        BuildTimeBombProp(map, p.center);
        return;
    }
    GameObject* g = GameObject::Create("piece" + std::to_string(n), map);
    g->transform().SetLocalPosition(p.center);
    g->transform().SetLocalRotation(p.rotation);
    g->tag = TagOf(p.kind);
    g->SetLayer(p.kind == PieceKind::Crate ? layers::kProp : layers::kGround);
    switch (p.kind) {
        case PieceKind::Deco:
            Draw(g, Sprite::RoundedBox(0.15f), p.color, p.size, kDecoOrder);
            return;
        case PieceKind::DecoCircle:
            Draw(g, Sprite::Circle(), p.color, p.size, kDecoOrder);
            return;
        case PieceKind::Zone: {
            g->name = "endgame";
            g->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = p.size, .isTrigger = true});
            g->AddComponent<endgame>();
            Draw(g, Sprite::RoundedBox(0.1f), p.color, p.size, kZoneOrder);
            return;
        }
        default: break;
    }
    // Decorations and zones have returned by now, so only solid kinds reach this collider, with
    // ice and bouncing pads each changing one value of it.
    BoxCollider2DDef box{.size = p.size, .friction = 0.9f};
    if (p.kind == PieceKind::Glace) box.friction = 0.03f;
    if (p.kind == PieceKind::Rebond) box.bounciness = 0.8f;
    if (p.kind == PieceKind::Crate) {
        // Kinematic, so that gravity does not pull the crate down from the start.
        g->AddComponent<Rigidbody2D>(Rigidbody2DDef{.mass = 4, .isKinematic = true});
        g->AddComponent<ForMapBatimenty>();
    }
    g->AddComponent<BoxCollider2D>(box);
    Draw(g, Sprite::RoundedBox(p.kind == PieceKind::Crate ? 0.12f : 0.08f), p.color, p.size, kSurfaceOrder);
    // A lighter lip along the top shows where to stand.
    if (p.kind == PieceKind::Sol || p.kind == PieceKind::Glace || p.kind == PieceKind::Rebond) {
        GameObject* lip = GameObject::Create("lip", &g->transform());
        // The lip takes 30% of the piece's height, at most 0.35. A platform 0.6 high gets 0.18;
        // ground 8 deep gets 0.35, centred at 4 - 0.175 = 3.825, flush with the top. Being a
        // child, it tilts with a ramp.
        const float h = std::min(0.35f, p.size.y * 0.3f);
        lip->transform().SetLocalPosition({0, p.size.y / 2 - h / 2});
        Color light = Color::Lerp(p.color, Color::White(), p.kind == PieceKind::Rebond ? 0.55f : 0.3f);
        Draw(lip, Sprite::RoundedBox(0.4f), light, {p.size.x, h}, kSurfaceOrder + 1);
    }
}

}  // namespace

GameObject* BuildMap(const MapLayout& layout) {
    GameObject* map = GameObject::Create(layout.name);
    int n = 0;
    for (const Piece& p : layout.pieces) Place(p, &map->transform(), n++);
    for (const auto& prop : layout.props) prop(&map->transform());
    // Every map waits for a weapon to call a meteor shower on it.
    BuildMeteoreApparition(&map->transform());
    return map;
}

void RegisterMapTemplates() {
    for (const MapLayout& layout : Layouts()) {
        // The template keeps only this pointer and builds the map when called. That holds because
        // Layouts() returns a static const vector whose elements never move.
        const MapLayout* l = &layout;
        Prefabs::Register(layout.name, [l] { return BuildMap(*l); });
    }
    Prefabs::Register("blocChute", BuildDroppedCrate);
    Prefabs::Register("Meteore", BuildMeteore);
}

}  // namespace sk::duel::maps

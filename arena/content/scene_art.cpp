/*
 * Turns a few arguments into ready scene objects: Shape makes an object with a sprite, Block
 * builds on Shape and adds a layer and a collider, and Label makes a text object instead. Callers
 * can go on adjusting whatever is returned.
 */
#include "arena/content/scene_art.h"

#include "arena/arena_layers.h"
#include "platform/physics/box_collider.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/game_object.h"

namespace sk::arena::art {

GameObject* Shape(const std::string& name, Transform* parent, Vec2 position, std::shared_ptr<Sprite> sprite,
                  Color color, Vec2 size, int order) {
    GameObject* g = GameObject::Create(name, parent);
    g->transform().SetLocalPosition(position);
    auto* r = g->AddComponent<SpriteRenderer>();
    r->sprite = std::move(sprite);
    r->color = color;
    r->size = size;
    r->sortingOrder = order;
    return g;
}

GameObject* Block(const std::string& name, Transform* parent, Vec2 center, Vec2 size, Color color, int order,
                  float cornerFraction) {
    GameObject* g = Shape(name, parent, center, Sprite::RoundedBox(cornerFraction), color, size, order);
    g->SetLayer(layers::kScenery);
    // No rigidbody goes with the collider, which is what keeps the block static.
    g->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = size, .friction = 0.6f});
    return g;
}

TextMesh* Label(const std::string& name, Transform* parent, Vec2 position, const std::string& text, float height,
                Color color, int order, bool bold) {
    GameObject* g = GameObject::Create(name, parent);
    g->transform().SetLocalPosition(position);
    auto* t = g->AddComponent<TextMesh>();
    t->text = text;
    // Held at 10 so that `characterSize` alone sets the em: a height of 0.5 goes in unchanged.
    // Another value here would rescale every label made through this function.
    t->fontSize = 10;
    t->characterSize = height;
    t->color = color;
    t->sortingOrder = order;
    t->bold = bold;
    return t;
}

}  // namespace sk::arena::art

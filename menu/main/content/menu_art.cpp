/*
 * Draws the menu's widgets from plain shapes: every card, button and icon is put together from
 * coloured sprites and text, with no image files. Box is the base that Card and Button build on,
 * Button adds a Caption and optionally an Icon, and Icon picks its parts by name. Children are
 * placed relative to their parent, while the draw order is passed down as an absolute number, so
 * callers must leave room between orders for the layers each widget adds. Nothing is kept here
 * between calls.
 */
#include "menu/main/content/menu_art.h"

#include <cmath>
#include <vector>

#include "arena/arena_layers.h"
#include "arena/content/currency_icons.h"
#include "arena/content/scene_art.h"
#include "platform/physics/box_collider.h"
#include "platform/render/sprite.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/game_object.h"

namespace sk::menu::look {
namespace {

using arena::art::Shape;

// Shifts first and scales second, so the shift is in unscaled icon units. The scale ends up in the
// points themselves, which is why callers pass a size of {0, 0} with such a sprite.
std::shared_ptr<Sprite> Poly(std::vector<Vec2> pts, float s, Vec2 shift = {}) {
    for (Vec2& p : pts) p = (p + shift) * s;
    return Sprite::Polygon(pts);
}

// Scales the colour channels and leaves alpha alone, so a translucent face gets an equally
// translucent shade.
Color Darker(Color c, float k) { return Color(c.r * k, c.g * k, c.b * k, c.a); }

// A stick figure: head, body and limbs, as the fighters look.
void Figure(Transform* p, Vec2 at, float s, Color c, int order) {
    // Offsets are fractions of s around the figure's middle: the head's top is at 0.47 * s and the
    // feet are at -0.5 * s, so s is roughly the full height.
    Shape("head", p, at + Vec2{0, 0.32f * s}, Sprite::Circle(), c, {0.3f * s, 0.3f * s}, order);
    Shape("body", p, at + Vec2{0, 0.02f * s}, Sprite::Capsule(0.3f), c, {0.12f * s, 0.38f * s}, order);
    Shape("legs", p, at + Vec2{0, -0.3f * s}, Poly({{-0.2f, -0.2f}, {-0.1f, -0.2f}, {0, 0.05f}, {0.1f, -0.2f}, {0.2f, -0.2f}, {0.05f, 0.15f}, {-0.05f, 0.15f}}, s), c, {0, 0}, order);
    Shape("arms", p, at + Vec2{0, 0.08f * s}, Sprite::Capsule(0.15f), c, {0.5f * s, 0.08f * s}, order);
}

}  // namespace

GameObject* Box(const std::string& name, Transform* parent, Vec2 at, Vec2 size, Color color, int order, float corner) {
    return Shape(name, parent, at, Sprite::RoundedBox(corner), color, size, order);
}

// Takes the orders from order - 1 (shadow) to order + 1 (rim), so contents belong at order + 2 or
// higher. The shadow and rim are children and follow the card when it moves or is scaled.
GameObject* Card(const std::string& name, Transform* parent, Vec2 at, Vec2 size, Color body, int order) {
    GameObject* card = Box(name, parent, at, size, body, order, 0.08f);
    Box("shadow", &card->transform(), {0.12f, -0.18f}, size, Color(0, 0, 0, 0.35f), order - 1, 0.08f);
    // Sits just under the top edge and is 0.3 narrower than the card, so its ends stay clear of
    // the rounded corners. On a card 6.5 high its centre is at 3.13, with the edge at 3.25.
    Box("rim", &card->transform(), {0, size.y / 2 - 0.12f}, {size.x - 0.3f, 0.1f}, Color(1, 1, 1, 0.12f), order + 1, 0.5f);
    return card;
}

// Returns the text mesh and not its object, so a caller can go on to set the anchor, as the stat
// rows do.
TextMesh* Caption(const std::string& name, Transform* parent, Vec2 at, const std::string& text, float em, Color color,
                  int order, bool bold) {
    return arena::art::Label(name, parent, at, text, em, color, order, bold);
}

// Layers from back to front are the shadow at order, then face, shine, icon and label at order +
// 4. An empty iconName gives a text button, an empty label an icon centred alone.
GameObject* Button(const std::string& name, Transform* parent, Vec2 at, Vec2 size, Color face, const std::string& label,
                   const std::string& iconName, int order, Color ink) {
    // Corners of about a third of a unit, whatever the button's size.
    const float corner = std::min(0.3f, 0.7f / std::min(size.x, size.y));
    GameObject* b = Box(name, parent, at, size, face, order + 1, corner);
    // The tag, the layer and a collider of the face's size go together on a pressable object; the
    // menu's tabs carry the same three. As a trigger, the collider pushes nothing.
    b->tag = "Button";
    b->SetLayer(arena::layers::kButtons);
    b->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = size, .isTrigger = true});
    Transform* t = &b->transform();
    // Icon and label centred together; caps of the bold face run about 0.72 em wide.
    float em = std::min(0.62f, size.y * 0.42f);
    // size() counts bytes, so letters outside ASCII would be measured wider than they are drawn.
    float textWidth = static_cast<float>(label.size()) * em * 0.72f;
    // Shrinks the text to leave 0.2 free at each side. Twenty letters on a 4 by 1 button measure
    // 20 * 0.42 * 0.72 = 6.05 against 3.6, so em drops to 0.25. The check covers the label alone;
    // a button with an icon needs spare width for the icon and gap.
    if (textWidth > size.x - 0.4f) {
        em *= (size.x - 0.4f) / textWidth;
        textWidth = size.x - 0.4f;
    }
    float iconSize = iconName.empty() ? 0 : std::min(size.y * 0.6f, 1.0f);
    float gap = iconName.empty() || label.empty() ? 0 : 0.25f;
    // Left end of the icon, gap and text taken as one block. For "UPGRADE" at 3.4 by 0.95 that is
    // 0.57 + 0.25 + 2.01 = 2.83, so left is -1.42, the icon's centre -1.13 and the label's 0.41.
    float left = -(iconSize + gap + textWidth) / 2;
    // Must stay the first child created: the inner tabs are recoloured through GetChild(0).
    Caption("label", t, {left + iconSize + gap + textWidth / 2, -0.03f}, label, em, ink, order + 4);
    // Drawn behind the face and 0.14 lower, so only a dark lip shows along the bottom edge.
    Box("shadow", t, {0, -0.14f}, size, Darker(face, 0.5f), order, corner);
    // Covers 0.05 to 0.39 of the height above the middle, so it stays in the upper half. Buttons 2
    // or more high go without it.
    if (size.y < 2) Box("shine", t, {0, size.y * 0.22f}, {size.x - 0.4f, size.y * 0.34f}, Color(1, 1, 1, 0.18f), order + 2, 0.5f);
    if (!iconName.empty()) Icon(iconName, t, {left + iconSize / 2, 0}, iconSize, ink, order + 3);
    return b;
}

// Parts are drawn in a box of about one unit around "at" and scaled by s. They become direct
// children of p with no group object, so an icon that must move alone needs a parent of its own. A
// name without a branch draws nothing.
void Icon(const std::string& n, Transform* p, Vec2 at, float s, Color c, int order) {
    const Color gold = kGold;
    // Scales both offset and size by s; o lifts a part above the icon's base order where it must
    // cover another.
    auto shape = [&](const char* part, Vec2 off, std::shared_ptr<Sprite> sprite, Color col, Vec2 size, int o = 0) {
        Shape(part, p, at + off * s, std::move(sprite), col, size * s, order + o);
    };
    // The offset is already in the points, so the part is placed at "at" itself.
    auto poly = [&](const char* part, std::vector<Vec2> pts, Color col, int o = 0) {
        Shape(part, p, at, Poly(std::move(pts), s), col, {0, 0}, order + o);
    };
    if (n == "shop") {
        poly("bag", {{-0.38f, -0.4f}, {0.38f, -0.4f}, {0.32f, 0.18f}, {-0.32f, 0.18f}}, c);
        shape("handle", {0, 0.22f}, Sprite::Ring(0.25f), c, {0.4f, 0.4f});
    } else if (n == "play") {
        poly("play", {{-0.28f, -0.38f}, {0.38f, 0}, {-0.28f, 0.38f}}, c);
    } else if (n == "online") {
        Figure(p, at + Vec2{-0.2f * s, -0.02f * s}, s * 0.8f, c, order);
        Figure(p, at + Vec2{0.22f * s, 0.02f * s}, s * 0.8f, Darker(c, 0.8f), order);
    } else if (n == "items" || n == "sword") {
        poly("blade", {{-0.05f, -0.1f}, {0.05f, -0.1f}, {0.05f, 0.42f}, {0, 0.5f}, {-0.05f, 0.42f}}, c);
        shape("guard", {0, -0.12f}, Sprite::RoundedBox(0.4f), c, {0.4f, 0.08f});
        shape("grip", {0, -0.3f}, Sprite::RoundedBox(0.4f), c, {0.08f, 0.28f});
        shape("pommel", {0, -0.46f}, Sprite::Circle(), c, {0.13f, 0.13f});
    } else if (n == "info") {
        shape("ring", {0, 0}, Sprite::Ring(0.12f), c, {0.9f, 0.9f});
        shape("dot", {0, 0.22f}, Sprite::Circle(), c, {0.13f, 0.13f});
        shape("stem", {0, -0.1f}, Sprite::RoundedBox(0.4f), c, {0.12f, 0.36f});
    } else if (n == "wheel") {
        shape("rim", {0, 0}, Sprite::Ring(0.14f), c, {0.9f, 0.9f});
        // Each spoke runs right through the hub, so four bars 45 degrees apart look like eight
        // arms. Shape is called directly because the returned object has to be rotated.
        for (int i = 0; i < 4; ++i) {
            GameObject* spoke = Shape("spoke", p, at, Sprite::RoundedBox(0.4f), c, Vec2{0.8f, 0.07f} * s, order);
            spoke->transform().SetLocalRotation(45.0f * static_cast<float>(i));
        }
        shape("hub", {0, 0}, Sprite::Circle(), c, {0.2f, 0.2f}, 1);
        poly("pointer", {{-0.1f, 0.56f}, {0.1f, 0.56f}, {0, 0.38f}}, kDanger, 2);
    } else if (n == "trophy") {
        poly("cup", {{-0.34f, 0.4f}, {0.34f, 0.4f}, {0.24f, 0.0f}, {0.08f, -0.12f}, {-0.08f, -0.12f}, {-0.24f, 0.0f}}, c);
        shape("handles", {0, 0.22f}, Sprite::Ring(0.2f), c, {0.78f, 0.36f});
        shape("stem", {0, -0.22f}, Sprite::Box(), c, {0.1f, 0.2f});
        shape("base", {0, -0.38f}, Sprite::RoundedBox(0.3f), c, {0.46f, 0.12f});
    } else if (n == "lock") {
        shape("shackle", {0, 0.14f}, Sprite::Ring(0.22f), c, {0.5f, 0.56f});
        // Raised one order to hide the lower part of the ring, which leaves an arch for the
        // shackle.
        shape("body", {0, -0.14f}, Sprite::RoundedBox(0.2f), c, {0.66f, 0.5f}, 1);
        shape("hole", {0, -0.12f}, Sprite::Circle(), Color(0, 0, 0, 0.5f), {0.12f, 0.12f}, 2);
    } else if (n == "gold" || n == "gem") {
        // The colour argument is not passed on, so c has no effect on these two.
        arena::art::CurrencyIcon(n, p, at, s, order);
    } else if (n == "arrowLeft" || n == "arrowRight") {
        // d mirrors every x, so one outline serves both arrows: the tip at 0.3 moves to -0.3 for
        // the left one.
        float d = n == "arrowLeft" ? -1.0f : 1.0f;
        poly("chevron", {{-0.16f * d, 0.42f}, {0.3f * d, 0}, {-0.16f * d, -0.42f}, {-0.32f * d, -0.3f}, {0.02f * d, 0}, {-0.32f * d, 0.3f}}, c);
    } else if (n == "skull") {
        shape("cranium", {0, 0.08f}, Sprite::Circle(), c, {0.8f, 0.72f});
        shape("jaw", {0, -0.3f}, Sprite::RoundedBox(0.3f), c, {0.44f, 0.26f});
        for (float x : {-0.17f, 0.17f}) shape("eye", {x, 0.06f}, Sprite::Circle(), Color(0, 0, 0, 0.75f), {0.2f, 0.22f}, 1);
    } else if (n == "dummy") {
        shape("post", {0, -0.2f}, Sprite::Box(), Darker(c, 0.7f), {0.1f, 0.6f});
        shape("sack", {0, 0.08f}, Sprite::RoundedBox(0.45f), c, {0.46f, 0.6f}, 1);
        shape("head", {0, 0.46f}, Sprite::Circle(), c, {0.3f, 0.3f}, 1);
        shape("target", {0, 0.1f}, Sprite::Ring(0.3f), kDanger, {0.26f, 0.26f}, 2);
    } else if (n == "fighter") {
        Figure(p, at, s, c, order);
    } else if (n == "crowd") {
        for (int i = 0; i < 5; ++i) {
            float x = -0.4f + 0.2f * static_cast<float>(i);
            // The middle figure (i = 2, x = 0) keeps the full colour and is one order in front, as
            // the comparison adds 1. The others are darker, and odd ones stand 0.1 * s higher than
            // even ones.
            Figure(p, at + Vec2{x * s, (i % 2 ? 0.06f : -0.04f) * s}, s * 0.55f, i == 2 ? c : Darker(c, 0.75f), order + (i == 2));
        }
    } else if (n == "fist") {
        shape("palm", {0, -0.05f}, Sprite::RoundedBox(0.35f), c, {0.62f, 0.52f});
        for (int i = 0; i < 4; ++i)
            shape("knuckle", {-0.22f + 0.147f * static_cast<float>(i), 0.24f}, Sprite::Circle(), c, {0.17f, 0.17f});
        shape("thumb", {-0.3f, -0.08f}, Sprite::Capsule(0.5f), Darker(c, 0.85f), {0.14f, 0.34f}, 1);
    } else if (n == "speaker") {
        poly("cone", {{-0.42f, -0.14f}, {-0.2f, -0.14f}, {0.06f, -0.38f}, {0.06f, 0.38f}, {-0.2f, 0.14f}, {-0.42f, 0.14f}}, c);
        // Bars grow away from the cone: x is 0.18, 0.31 and 0.44, with heights 0.2, 0.36 and 0.52.
        for (int i = 0; i < 3; ++i)
            shape("bar", {0.18f + 0.13f * static_cast<float>(i), 0}, Sprite::RoundedBox(0.5f), c,
                  {0.07f, 0.2f + 0.16f * static_cast<float>(i)});
    } else if (n == "heart") {
        for (float x : {-0.2f, 0.2f}) shape("lobe", {x, 0.12f}, Sprite::Circle(), c, {0.5f, 0.5f});
        poly("tip", {{-0.44f, 0.06f}, {0.44f, 0.06f}, {0, -0.46f}}, c);
    } else if (n == "star") {
        // The radii already include s, so the size is {0, 0} as for a polygon.
        Shape("star", p, at, arena::art::Star(0.48f * s, 0.2f * s), c, {0, 0}, order);
    } else if (n == "chest") {
        // The chest has fixed wood and gold colours and ignores c.
        shape("box", {0, -0.12f}, Sprite::RoundedBox(0.15f), Color::Bytes(150, 90, 40), {0.86f, 0.5f});
        shape("lid", {0, 0.22f}, Sprite::RoundedBox(0.45f), Color::Bytes(176, 108, 50), {0.86f, 0.3f});
        shape("band", {0, 0}, Sprite::Box(), gold, {0.86f, 0.07f}, 1);
        shape("clasp", {0, 0}, Sprite::RoundedBox(0.3f), gold, {0.14f, 0.2f}, 2);
    } else if (n == "hammer") {
        shape("head", {0, 0.24f}, Sprite::RoundedBox(0.2f), c, {0.7f, 0.26f});
        shape("handle", {0, -0.16f}, Sprite::RoundedBox(0.4f), Darker(c, 0.75f), {0.12f, 0.62f});
    } else if (n == "shirt") {
        poly("shirt", {{-0.26f, -0.42f}, {0.26f, -0.42f}, {0.26f, 0.12f}, {0.44f, 0.0f}, {0.5f, 0.22f}, {0.2f, 0.42f}, {-0.2f, 0.42f}, {-0.5f, 0.22f}, {-0.44f, 0.0f}, {-0.26f, 0.12f}}, c);
    } else if (n == "plus") {
        shape("h", {0, 0}, Sprite::RoundedBox(0.4f), c, {0.6f, 0.16f});
        shape("v", {0, 0}, Sprite::RoundedBox(0.4f), c, {0.16f, 0.6f});
    } else if (n == "camera") {
        shape("body", {0, -0.05f}, Sprite::RoundedBox(0.25f), c, {0.84f, 0.62f});
        // Lens and flash use the menu's background colour, so they look like holes in the body
        // where the icon stands on that background.
        shape("lens", {0, -0.05f}, Sprite::Ring(0.25f), kBackground, {0.42f, 0.42f}, 1);
        shape("flash", {0.26f, 0.16f}, Sprite::Circle(), kBackground, {0.1f, 0.1f}, 1);
    }
}

}  // namespace sk::menu::look

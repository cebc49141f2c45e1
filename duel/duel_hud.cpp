/*
 * Hangs the duel's bars, gauges and victory counters under the arena camera, on a root that
 * carries a ViewAnchor. PlaceDuelHud comes first and hands back pointers to the parts that change
 * during a round; PlaceRatingPrompt then takes that root as its parent. The parts come from Box
 * and Caption, which make one object per call, and are layered by offsets from a shared sorting
 * order. What is not wanted at once starts hidden: the bar frames are inactive, and the prompt has
 * its renderer, button colliders and children switched off separately.
 */
#include "duel/duel_hud.h"

#include <string>

#include "duel/barre.h"
#include "duel/duel_layers.h"
#include "duel/fighter_marker.h"
#include "duel/view_anchor.h"
#include "platform/physics/box_collider.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/game_object.h"
#include "platform/scene/time.h"

namespace sk::duel {
namespace {

constexpr int kHudOrder = 190;
// In units of a camera of size 10: below the top banner's strip, clear of the HOME button in the
// corner, the victory counters between the bars.
constexpr float kBarY = 7.45f, kBarX = 7.9f, kBarWidth = 10.2f, kBarHeight = 0.8f;
constexpr float kGaugeY = 6.7f, kGaugeWidth = 4.7f, kGaugeHeight = 0.34f;

// Slides the rating prompt in from below once it shows.
class SlideIn final : public Component {
public:
    Vec2 rest;
    float t = 0;
    void OnEnable() override { t = 0; }
    void Update() override {
        auto* sprite = gameObject()->GetComponent<SpriteRenderer>();
        // A disabled renderer means the prompt is hidden; holding t at zero makes the next showing
        // slide in from the start.
        if (!sprite || !sprite->enabled()) {
            t = 0;
            return;
        }
        // Unscaled time keeps the 0.35 s slide moving even when game time is slowed or stopped.
        t = std::min(1.0f, t + Time::unscaledDelta() / 0.35f);
        // Fast at first, then settling: at t = 0.5 ease is 0.75, which puts the panel 14 * 0.25 =
        // 3.5 below its rest place.
        const float ease = 1 - (1 - t) * (1 - t);
        transform().SetLocalPosition(rest + Vec2{0, -14 * (1 - ease)});
    }
};

SpriteRenderer* Box(const std::string& name, Transform* parent, Vec2 at, Vec2 scale, Color c, int order,
                    float rounding = 0) {
    GameObject* g = GameObject::Create(name, parent);
    g->transform().SetLocalPosition(at);
    g->transform().SetLocalScale(scale);
    auto* r = g->AddComponent<SpriteRenderer>();
    r->sprite = rounding > 0 ? Sprite::RoundedBox(rounding) : Sprite::Box();
    r->size = {1, 1};
    r->color = c;
    r->sortingOrder = order;
    return r;
}

TextMesh* Caption(const std::string& name, Transform* parent, Vec2 at, float height, const std::string& line) {
    GameObject* g = GameObject::Create(name, parent);
    g->transform().SetLocalPosition(at);
    auto* t = g->AddComponent<TextMesh>();
    t->characterSize = height;
    t->bold = true;
    t->text = line;
    t->sortingOrder = kHudOrder + 5;
    return t;
}

}  // namespace

DuelHud PlaceDuelHud(Transform* camera, GameObject* const (&scores)[3]) {
    DuelHud hud;
    hud.root = GameObject::Create("DuelHud", camera);
    hud.root->AddComponent<ViewAnchor>();
    Transform* root = &hud.root->transform();
    for (int side = 0; side < 2; ++side) {
        const float outward = side == 0 ? -1.0f : 1.0f;
        // A frame one unit wide, mirrored on the right, so a bar drains toward its outer end.
        GameObject* frame = GameObject::Create(side == 0 ? "BarreGauche" : "BarreDroite", root);
        frame->transform().SetLocalPosition({outward * kBarX, kBarY});
        // Local x -0.5 is the outer end on both sides: -7.9 - 5.1 = -13 on the left and, through
        // the negative scale, 7.9 + 5.1 = 13 on the right.
        frame->transform().SetLocalScale({-outward * kBarWidth, kBarHeight});
        // The frame's scale multiplies the width back, hence the division: the rim ends up 0.3
        // wider than the bar, 0.15 at each end.
        Box("rim", &frame->transform(), {0, 0}, {1 + 0.3f / kBarWidth, 1.3f}, Color(0, 0, 0, 0.7f), kHudOrder);
        Box("empty", &frame->transform(), {0, 0}, {1, 1}, Color(0.14f, 0.14f, 0.17f, 0.9f), kHudOrder + 1);
        // Each side's bar in its own colour, the same every round.
        SpriteRenderer* fill = Box("barre", &frame->transform(), {0, 0}, {1, 1}, TeamColor(side == 1), kHudOrder + 2);
        hud.bar[side] = fill->gameObject()->AddComponent<barre>();
        hud.bar[side]->playerOne = side == 1;  // the right bar emptying is player one's win
        frame->SetActive(false);
        hud.barFrame[side] = frame;

        GameObject* gaugeFrame = GameObject::Create(side == 0 ? "ChargeGauche" : "ChargeDroite", root);
        // Moves the gauge outward by half the difference in width, to 7.9 + 2.75 = 10.65, so that
        // its outer end meets the bar's at 13.
        gaugeFrame->transform().SetLocalPosition({outward * (kBarX + (kBarWidth - kGaugeWidth) / 2), kGaugeY});
        gaugeFrame->transform().SetLocalScale({-outward * kGaugeWidth, kGaugeHeight});
        Box("rim", &gaugeFrame->transform(), {0, 0}, {1 + 0.2f / kGaugeWidth, 1.4f}, Color(0, 0, 0, 0.6f), kHudOrder);
        // Starts empty, with zero width at the outer end; a change of width has to move the centre
        // too if that end is to stay put.
        hud.gauge[side] = Box("gauge", &gaugeFrame->transform(), {-0.5f, 0}, {0, 1}, TeamColor(side == 1), kHudOrder + 2);
    }
    const float x[3] = {-1.3f, 1.3f, 0};
    for (int i = 0; i < 3; ++i)
        if (GameObject* s = scores[i]) {
            s->transform().SetParent(root, false);
            s->transform().SetLocalPosition({x[i], kBarY - 0.05f});
            if (auto* t = s->GetComponent<TextMesh>()) t->characterSize = 1.2f;
        }
    return hud;
}

void PlaceRatingPrompt(Transform* hudRoot) {
    SpriteRenderer* panel = Box("Rate", hudRoot, {0, -3}, {1, 1}, Color(0.1f, 0.12f, 0.2f, 0.92f), kHudOrder + 20, 0.2f);
    // Sized through the sprite and kept at scale 1, because the question and the buttons are
    // children and a 15 by 6 scale would stretch them.
    panel->size = {15, 6};
    panel->transform().SetLocalScale({1, 1});
    // Only the renderer goes off: the object stays active, so SlideIn keeps running and notices
    // when the panel is shown.
    panel->SetEnabled(false);
    panel->gameObject()->AddComponent<SlideIn>()->rest = {0, -3};
    Transform* p = &panel->transform();
    // Caption's own order, 195, would put the text behind the panel at 210; from there the prompt
    // stacks buttons, question and button captions up to 213.
    Caption("question", p, {0, 1.4f}, 0.9f, "Enjoying the duels? Rate us!")->sortingOrder = kHudOrder + 22;
    for (auto [name, x, caption] : {std::tuple{"Yes", -3.2f, "Yes"}, std::tuple{"No", 3.2f, "Later"}}) {
        SpriteRenderer* b = Box(name, p, {x, -1.2f}, {1, 1}, name == std::string("Yes") ? Color(0.2f, 0.65f, 0.3f)
                                                                                     : Color(0.45f, 0.45f, 0.5f),
                                kHudOrder + 21, 0.3f);
        b->size = {5, 1.8f};
        b->gameObject()->SetLayer(layers::kButtons);
        b->gameObject()->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = {5, 1.8f}, .isTrigger = true})->SetEnabled(false);
        Caption("caption", &b->transform(), {0, 0}, 0.8f, caption)->sortingOrder = kHudOrder + 23;
    }
    for (Transform* child : p->children()) child->gameObject()->SetActive(false);
}

}  // namespace sk::duel

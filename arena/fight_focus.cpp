#include "arena/fight_focus.h"

#include <algorithm>
#include <cmath>

#include "platform/render/camera.h"
#include "platform/scene/time.h"

namespace sk::arena {

namespace {
constexpr float kRefresh = 0.25f;       // seconds between searches for the nearest opponent
constexpr float kStandLift = 4.5f;      // the lower fighter this far below the centre: floor in view, sky above
constexpr float kSideMargin = 3;        // units kept between the hero and the view's sides
constexpr float kTopMargin = 2.5f;      // below the top edge, where the health display and banner are
constexpr float kBottomMargin = 2.5f;   // above the bottom edge
}  // namespace

Vec2 FightFocus::Frame(Vec2 hero, const Vec2* opponent, Vec2 view) {
    const float hw = view.x / 2, hh = view.y / 2;
    Vec2 other = opponent ? *opponent : hero;
    // Both framed: midway across, the lower one standing where a lone fighter would.
    float x = (hero.x + other.x) / 2;
    float low = std::min(hero.y, other.y), high = std::max(hero.y, other.y);
    float y = std::max(low + kStandLift, high - hh + kTopMargin);
    // The hero always: pulled back in view when the two are too far apart to share it.
    x = std::clamp(x, hero.x - (hw - kSideMargin), hero.x + (hw - kSideMargin));
    y = std::clamp(y, hero.y - (hh - kTopMargin), hero.y + (hh - kBottomMargin));
    return {x, y};
}

void FightFocus::FindNearest() {
    nearest_ = nullptr;
    if (!hero) return;
    const Vec2 here = hero->transform().position();
    float best = 0;
    GameObject::FindGameObjectsWithTag("Hero", found_);
    for (GameObject* g : found_) {
        if (g == hero.get() || g->name != "_BodyMain") continue;
        float d = Vec2::Distance(g->transform().position(), here);
        if (!nearest_ || d < best) {
            nearest_ = g;
            best = d;
        }
    }
}

void FightFocus::Update() {
    if (!hero) return;  // the hero is gone: the camera stays where the focus was
    refresh_ -= Time::delta();
    if (refresh_ < 0 || !nearest_) {
        refresh_ = kRefresh;
        FindNearest();
    }
    Camera* cam = Camera::main();
    Vec2 view = cam ? cam->viewSize() : Vec2{32, 18};
    Vec2 other = nearest_ ? nearest_->transform().position() : Vec2{};
    transform().SetPosition(Frame(hero->transform().position(), nearest_ ? &other : nullptr, view));
}

}  // namespace sk::arena

/*
 * Fades a notice in while a white shine on it dies away. Play records the resting colours and
 * starts the clock; Update turns elapsed time into a fade and a shine, which Apply writes to the
 * sprites and texts.
 */
#include "duel/new_skin_notice.h"

#include <algorithm>

#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/game_object.h"
#include "platform/scene/time.h"

namespace sk::duel {
namespace {
Color Shone(Color rest, float fade, float shine) {
    Color c = Color::Lerp(rest, Color::White(), shine);
    // The blend towards white moves alpha too, so alpha is set again from the resting one: 0.5 at
    // half fade gives 0.25.
    c.a = rest.a * fade;
    return c;
}
}  // namespace

void NewSkinNotice::Play() {
    // Taken once only: a replay during the shine would otherwise record whitened colours as the
    // resting ones.
    if (sprites_.empty() && texts_.empty()) {
        for (SpriteRenderer* s : gameObject()->GetComponentsInChildren<SpriteRenderer>(true)) sprites_.emplace_back(s, s->color);
        for (TextMesh* t : gameObject()->GetComponentsInChildren<TextMesh>(true)) texts_.emplace_back(t, t->color);
    }
    playing_ = true;
    t_ = 0;
    Apply(0, 1);
}

void NewSkinNotice::Update() {
    if (!playing_) return;
    t_ += Time::unscaledDelta();
    const float fade = std::min(1.0f, t_ / kFadeSeconds);
    const float shine = std::max(0.0f, 1 - t_ / kShineSeconds);
    // Squared, so the shine drops fast and then eases out: at 0.35 s it is 0.25, not 0.5.
    Apply(fade, shine * shine);
    // Tested after Apply, so the last frame has written fade 1 and shine 0, the exact resting
    // colours.
    if (t_ >= kShineSeconds) playing_ = false;
}

void NewSkinNotice::Apply(float fade, float shine) {
    for (auto& [sprite, rest] : sprites_)
        if (SpriteRenderer* s = sprite.get()) s->color = Shone(rest, fade, shine);
    for (auto& [text, rest] : texts_)
        if (TextMesh* t = text.get()) t->color = Shone(rest, fade, shine);
}

}  // namespace sk::duel

// The "new skin" animation of the skin notice ("SkinSuccess"): the notice flashes in, its sprite
// and texts fading up from clear while a white shine on them settles to their own colours. It
// runs on real seconds, like the round's end around it, and moves nothing.
#pragma once
#include <vector>

#include "platform/core/color.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace sk {
class SpriteRenderer;
class TextMesh;
}  // namespace sk

namespace sk::duel {

class NewSkinNotice final : public Component {
public:
    static constexpr float kFadeSeconds = 0.25f, kShineSeconds = 0.7f;

    void Play();                 // the "new skin" state, from its start
    bool playing() const { return playing_; }

private:
    void Update() override;
    void Apply(float fade, float shine);
    bool playing_ = false;
    float t_ = 0;
    // The colours the notice rests in, taken when it first plays.
    std::vector<std::pair<Ref<SpriteRenderer>, Color>> sprites_;
    std::vector<std::pair<Ref<TextMesh>, Color>> texts_;
};

}  // namespace sk::duel

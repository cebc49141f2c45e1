// Text in the world, drawn at its object's position and rotation. Its em is
// characterSize x fontSize / 10 world units times the object's y scale.
#pragma once
#include <string>

#include "platform/core/color.h"
#include "platform/render/text_align.h"
#include "platform/render/world_renderer.h"

namespace sk {

class TextMesh final : public WorldRenderer {
public:
    std::string text;
    float characterSize = 1;        // world units per em at fontSize 10
    int fontSize = 10;              // 0 counts as 10
    Color color = Color::White();
    TextAnchor anchor = TextAnchor::MiddleCenter;  // which point of the text sits at the object
    bool bold = false;

    float emWorldSize() const;      // world units

    void DrawWorld(Renderer& renderer, const Camera& camera) override;
};

}  // namespace sk

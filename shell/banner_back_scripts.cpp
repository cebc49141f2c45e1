/*
 * Pins two interface rectangles to opposite top corners, once.
 */
#include "shell/banner_back_scripts.h"

#include "platform/render/ui/rect_transform.h"
#include "platform/scene/game_object.h"

namespace sk::shell {

void BannerBackScripts::Start() {
    if (auto* rt = gameObject()->GetComponent<RectTransform>()) {
        rt->anchorMin = rt->anchorMax = {0, 1};
        rt->pivot = {0, 1};
        rt->sizeDelta = {kWidth, kHeight};
    }
    GameObject* pause = GameObject::Find("ButtonPause");
    // A scene without the button, or a button without a RectTransform, is left alone.
    if (auto* rt = pause ? pause->GetComponent<RectTransform>() : nullptr) {
        rt->anchorMin = rt->anchorMax = {1, 1};
        rt->pivot = {1, 1};
        // Anchor and pivot share the corner, so this leaves 18 units at the right and 10 at the
        // top.
        rt->anchoredPosition = {-18, -10};
    }
}

}  // namespace sk::shell

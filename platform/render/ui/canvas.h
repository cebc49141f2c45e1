// A screen-space overlay on which interface elements are drawn: every active element under the
// canvas object, in hierarchy order (parents before children, later siblings on top), after the
// world. Canvases with a higher sortingOrder draw above and take presses first.
#pragma once
#include "platform/scene/component.h"

namespace sk {

class Renderer;

class Canvas final : public Component {
public:
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order);
    float scaleFactor() const;      // pixels per reference unit: the CanvasScaler's, else 1

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class UISystem;
    int sortingOrder_ = 0;
    int overlay_ = 0;               // the renderer's overlay id, 0 when not registered
    long sequence_ = 0;             // registration order, for canvases of equal sorting order
};

}  // namespace sk

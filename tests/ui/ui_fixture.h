// A headless engine with one canvas scaled from 1920x1080 to the default 1280x720 screen
// (2/3 pixel per reference unit), and helpers to place widgets and script fingers.
#pragma once
#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "platform/render/ui/canvas.h"
#include "platform/render/ui/canvas_scaler.h"
#include "platform/render/ui/rect_transform.h"
#include "platform/render/ui/ui_system.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"

namespace sk {

class UITest : public ::testing::Test {
protected:
    Engine engine;
    InputSystem& in = engine.GetSystem<InputSystem>();
    GameObject* canvasObj = MakeCanvas();

    static GameObject* MakeCanvas(int order = 0) {
        GameObject* obj = GameObject::Create("Canvas");
        obj->AddComponent<Canvas>()->SetSortingOrder(order);
        obj->AddComponent<CanvasScaler>();
        return obj;
    }
    // An element under `parent` (the canvas by default) centred at `center` with `size`,
    // both in reference units from the parent's lower-left corner.
    template <typename T>
    T* Place(Vec2 center, Vec2 size, GameObject* parent = nullptr) {
        GameObject* obj = GameObject::Create("w", &(parent ? parent : canvasObj)->transform());
        auto* rt = obj->AddComponent<RectTransform>();
        rt->anchorMin = rt->anchorMax = {0, 0};
        rt->anchoredPosition = center;
        rt->sizeDelta = size;
        return obj->AddComponent<T>();
    }
    static Vec2 Px(Vec2 reference) { return reference * (2.0f / 3.0f); }
    void Step() { engine.Frame(1.0f / 60.0f); }
    void Touch(int finger, TouchPhase phase, Vec2 referencePos) { in.SimulateTouch(finger, phase, Px(referencePos)); }
    void Tap(Vec2 referencePos) {
        Touch(0, TouchPhase::Began, referencePos);
        Step();
        Touch(0, TouchPhase::Ended, referencePos);
        Step();
    }
};

}  // namespace sk

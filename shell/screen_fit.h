// Fitting the view to wide screens. The aspect ratio is the screen's width over its height in
// hundredths, rounded half to even (2400 x 1264 gives 190); 190 and more counts as wide. Each
// component applies its rule on creation and again whenever the window changes size.
#pragma once
#include <optional>

#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace sk {
class Camera;
class CanvasScaler;
}  // namespace sk

namespace sk::shell {

inline constexpr int kWideHundredths = 190;

int AspectHundredths(int width, int height);  // 0 for a height below 1

// Keeps the screen size the rule was last applied for; true when it changed since.
class ScreenWatch {
public:
    bool Changed();

private:
    int width_ = -1, height_ = -1;
};

// The camera on its object: orthographic size `wideSize` on a wide screen, else `normalSize`.
class CameraSetting final : public Component {
public:
    Ref<Camera> cam;
    float wideSize = 5, normalSize = 7;  // world units

private:
    void Awake() override;
    void Update() override;
    void Apply();
    ScreenWatch watch_;
};

// The canvas scaler on its object follows the height on a wide screen, the width otherwise.
// Its buttons open the privacy policy and the store page and show or hide the large banner.
class CanvasSetting final : public Component {
public:
    Ref<CanvasScaler> canvas;

    void pp();
    void rateUs();
    void showbigb();
    void hidebigb();

    static const MessageTable kMessages;
    const MessageTable* messages() const override { return &kMessages; }

private:
    void Awake() override;
    void Update() override;
    void Apply();
    ScreenWatch watch_;
};

// The policy page's scaler: follows the height only on a screen wider than 1.90 (strictly);
// otherwise it keeps what the page set (and goes back to it when the window narrows again).
class privacypolicy final : public Component {
public:
    Ref<CanvasScaler> canvasRez;
    static Ref<privacypolicy> insatnce;

private:
    void Awake() override;
    void Update() override;
    void Apply();
    ScreenWatch watch_;
    std::optional<float> pageMatch_;
};

}  // namespace sk::shell

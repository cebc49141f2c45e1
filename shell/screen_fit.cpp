/*
 * Adapts the camera and the canvas scalers to the screen's shape. Each component polls its own
 * ScreenWatch in Update and recalculates only after a size change, comparing the aspect in whole
 * hundredths with kWideHundredths.
 */
#include "shell/screen_fit.h"

#include <cmath>

#include "platform/render/camera.h"
#include "platform/render/ui/canvas_scaler.h"
#include "platform/scene/game_object.h"
#include "platform/services/screen.h"
#include "shell/app_links.h"
#include "shell/big_banner.h"

namespace sk::shell {

// 1920 x 1080 gives 177.8 and so 178; 1300 x 800 gives 162.5, which rounds to the even 162. A
// height below 1 gives 0 instead of dividing by it.
int AspectHundredths(int width, int height) {
    if (height < 1) return 0;
    // Exact in doubles for any screen size; nearbyint rounds half to even.
    return static_cast<int>(std::nearbyint(100.0 * width / height));
}

namespace {
int Aspect() { return AspectHundredths(Screen::width(), Screen::height()); }
}  // namespace

// Asking also stores the new size, so a change is reported once; a second call at the same size
// returns false.
bool ScreenWatch::Changed() {
    if (Screen::width() == width_ && Screen::height() == height_) return false;
    width_ = Screen::width();
    height_ = Screen::height();
    return true;
}

void CameraSetting::Awake() {
    if (!cam) cam = gameObject()->GetComponent<Camera>();
    Apply();
}
void CameraSetting::Update() { Apply(); }
void CameraSetting::Apply() {
    if (!watch_.Changed() || !cam) return;
    cam->orthographicSize = Aspect() >= kWideHundredths ? wideSize : normalSize;
}

const MessageTable CanvasSetting::kMessages{{"pp", &CanvasSetting::pp},
                                            {"rateUs", &CanvasSetting::rateUs},
                                            {"showbigb", &CanvasSetting::showbigb},
                                            {"hidebigb", &CanvasSetting::hidebigb}};

void CanvasSetting::Awake() {
    if (!canvas) canvas = gameObject()->GetComponent<CanvasScaler>();
    Apply();
}
void CanvasSetting::Update() { Apply(); }
void CanvasSetting::Apply() {
    if (!watch_.Changed() || !canvas) return;
    canvas->matchWidthOrHeight = Aspect() >= kWideHundredths ? 1.0f : 0.0f;
}
void CanvasSetting::pp() { OpenPrivacyPolicy(); }
void CanvasSetting::rateUs() { OpenStorePage(); }
void CanvasSetting::showbigb() {
    if (BigBanner* b = BigBanner::instance.get()) b->bannerBigBannerShow();
}
void CanvasSetting::hidebigb() {
    if (BigBanner* b = BigBanner::instance.get()) b->bannerBigBannerHide();
}

Ref<privacypolicy> privacypolicy::insatnce;

void privacypolicy::Awake() {
    insatnce = this;
    Apply();
}
void privacypolicy::Update() { Apply(); }
void privacypolicy::Apply() {
    // canvasRez is tested first so that a size change is not used up while there is no scaler to
    // adjust.
    if (!canvasRez || !watch_.Changed()) return;
    if (!pageMatch_) pageMatch_ = canvasRez->matchWidthOrHeight;  // what the page set, before any change
    // An aspect equal to kWideHundredths keeps the page's own match here, while CameraSetting and
    // CanvasSetting already treat it as wide.
    canvasRez->matchWidthOrHeight = Aspect() > kWideHundredths ? 1.0f : *pageMatch_;
}

}  // namespace sk::shell

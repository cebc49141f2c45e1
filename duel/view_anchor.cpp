/*
 * Scales local position and size by the camera's zoom: at twice `kBaseSize` both double, keeping
 * their share of the view.
 */
#include "duel/view_anchor.h"

#include "platform/render/camera.h"
#include "platform/scene/transform.h"

namespace sk::duel {

void ViewAnchor::LateUpdate() {
    Camera* cam = Camera::main();
    if (!cam) return;
    const float k = cam->orthographicSize / kBaseSize;
    transform().SetLocalPosition(at * k);
    transform().SetLocalScale({k, k});
}

}  // namespace sk::duel

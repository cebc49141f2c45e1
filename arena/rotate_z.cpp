/*
 * The turn is scaled by frame time, so a frame of 0.02 seconds adds 6 degrees.
 */
#include "arena/rotate_z.h"

#include "platform/scene/time.h"
#include "platform/scene/transform.h"

namespace sk::arena {

void rotateZ::Update() {
    transform().SetLocalRotation(transform().localRotation() + kDegreesPerSecond * Time::delta());
}

}  // namespace sk::arena

// Builders of the shared effect objects that later weapons switch on: inactive, on the side's
// weapon layer, each with its own look.
#pragma once

namespace sk {
class Transform;
}

namespace sk::duel {

class electricity;

// An electric wave of the side `right`: a pale glow inside two jagged rings, a trigger of
// `radius` that seizes the fighter it touches, gone after `steps`.
electricity* ElectricWave(Transform* parent, bool right, float radius, int steps);

}  // namespace sk::duel

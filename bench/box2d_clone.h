// Copies a Box2D world (bodies, fixtures, mass, joints) into a fresh one, so a benchmark can step
// the same bodies without the engine around them.
#pragma once
#include <memory>

class b2World;

namespace sk::bench {

std::unique_ptr<b2World> CloneWorld(b2World& source);

}  // namespace sk::bench

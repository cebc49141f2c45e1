// Copies a Box2D world (bodies, fixtures, mass, joints) into a fresh one, so a benchmark can step
// the same bodies without the engine around them.
#pragma once
#include <memory>

class b2ContactFilter;
class b2World;

namespace sk::bench {

// Fixtures keep their user data, so `filter` (when given) can judge copies as it judges originals.
// The filter must outlive the copy.
std::unique_ptr<b2World> CloneWorld(b2World& source, b2ContactFilter* filter = nullptr);

}  // namespace sk::bench

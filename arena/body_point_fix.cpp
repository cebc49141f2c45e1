#include "arena/body_point_fix.h"

namespace sk::arena {

void bodyPointFix::Update() {
    if (pivot) transform().SetPosition(pivot->transform().position());
}

}  // namespace sk::arena

#include "menu/inventory_grid.h"

namespace sk::inventory {
namespace {
constexpr int kVisibleCells = 20;
}

// Walks the view's own float steps so the visible offsets match the cells exactly.
Vec2 InventoryCellOffset(int index) {
    if (index >= kVisibleCells)  // the rows keep turning out of view: x = 0, 1.5, ... 6
        return {1.5f * static_cast<float>((index - kVisibleCells) % 5), kHiddenCellY};
    Vec2 p{0.001f, 0.001f};
    for (int i = 0; i < index; ++i) {
        p.x += 1.5f;
        if (p.x > 7.0f) {
            p.x = 0.0f;
            p.y -= 1.5f;
            if (p.y < -5.0f) p.y = kHiddenCellY;
        }
    }
    return p;
}

}  // namespace sk::inventory

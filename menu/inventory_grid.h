// Layout of the inventory view: five cells per row, four rows; later cells are parked far below.
#pragma once
#include "platform/core/math.h"

namespace sk::inventory {

constexpr float kHiddenCellY = -999.0f;

// Offset of cell `index` (0-based) from the position of "itemsView", in world units: x from
// 0.001 in steps of 1.5, a new row 1.5 lower once x passes 7, and y = -999 from the 21st cell on.
Vec2 InventoryCellOffset(int index);

}  // namespace sk::inventory

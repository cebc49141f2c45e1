/*
 * Keeps one process-wide surface size; the floor of 1 lets callers divide by either side without
 * meeting zero.
 */
#include "platform/services/screen.h"

#include <algorithm>

namespace sk {
namespace {
struct Size {
    int w = 1280, h = 720;
};
Size& S() {
    static Size s;
    return s;
}
}  // namespace

int Screen::width() { return S().w; }
int Screen::height() { return S().h; }
void Screen::SetSize(int width, int height) { S() = {std::max(width, 1), std::max(height, 1)}; }

}  // namespace sk

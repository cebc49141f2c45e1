// Keyboard keys a game reads, named by their place on a US keyboard (physical positions, so
// WASD stays under the left hand on any layout).
#pragma once

namespace sk {

enum class Key {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    LeftArrow, RightArrow, UpArrow, DownArrow,
    Space, Escape, Return, Backspace, Tab, LeftShift, RightShift,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Count  // number of keys; not a key
};

constexpr int kKeyCount = static_cast<int>(Key::Count);

}  // namespace sk

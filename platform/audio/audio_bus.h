// The three groups every sound is mixed in. Each bus has a mix level (set once by the game, so
// the groups sit well together) and a listener's volume (the player's choice on the settings
// screen); a source plays at its own volume times both.
#pragma once

namespace sk {

enum class AudioBus { Music, Effects, Interface };
constexpr int kAudioBusCount = 3;

}  // namespace sk

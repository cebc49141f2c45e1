// Whether the device can reach the internet, in the coarse terms the game decides by: any
// usable link at all, and whether it is a metered carrier link.
#pragma once
#include <optional>

namespace sk {

enum class NetworkReachability { NotReachable, ViaCarrier, ViaLocalArea };

class Network {
public:
    // ViaLocalArea when an interface other than loopback is up with a routable address. Linux
    // does not tell carrier links apart, so ViaCarrier comes only from the override.
    static NetworkReachability Reachability();
    static bool Reachable() { return Reachability() != NetworkReachability::NotReachable; }
    // Replaces the answer (tests, headless runs); nullopt goes back to asking the system.
    static void SetOverride(std::optional<NetworkReachability> value);
};

}  // namespace sk

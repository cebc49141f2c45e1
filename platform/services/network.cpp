/*
 * Judges reachability from the state of the local network interfaces, without sending anything; an
 * override, when set, answers first.
 */
#include "platform/services/network.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

namespace sk {
namespace {
std::optional<NetworkReachability>& Override() {
    static std::optional<NetworkReachability> v;
    return v;
}

// Link-local IPv6 addresses (fe80::/10) exist on every up interface, cabled or not.
bool Routable(const sockaddr* addr) {
    // getifaddrs can list an interface that has no address.
    if (!addr) return false;
    if (addr->sa_family == AF_INET) return true;
    if (addr->sa_family != AF_INET6) return false;
    const auto* a6 = reinterpret_cast<const sockaddr_in6*>(addr);
    return !IN6_IS_ADDR_LINKLOCAL(&a6->sin6_addr) && !IN6_IS_ADDR_LOOPBACK(&a6->sin6_addr);
}
}  // namespace

NetworkReachability Network::Reachability() {
    if (Override()) return *Override();
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
    bool found = false;
    for (ifaddrs* i = list; i && !found; i = i->ifa_next) {
        // Up means the interface is switched on and running means it is operational; an unplugged
        // port can be the first without the second.
        bool up = (i->ifa_flags & IFF_UP) && (i->ifa_flags & IFF_RUNNING);
        found = up && !(i->ifa_flags & IFF_LOOPBACK) && Routable(i->ifa_addr);
    }
    // The loop ends through its condition instead of returning early, so the list is freed whether
    // or not a link was found.
    freeifaddrs(list);
    return found ? NetworkReachability::ViaLocalArea : NetworkReachability::NotReachable;
}

void Network::SetOverride(std::optional<NetworkReachability> value) { Override() = value; }

}  // namespace sk

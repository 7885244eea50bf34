/*
 * Decides whether a resolved address may be connected to, using one process-wide atomic flag that
 * starts from the environment and can be changed at run time.
 */
#include "platform/net/NetPolicy.h"

#include <netinet/in.h>

#include <atomic>
#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

bool FromEnvironment() {
    const char* value = std::getenv("METRO_LOOPBACK_ONLY");
    // Unset, empty and "0" mean off; any other text, even "false", means on.
    return value && *value && std::strcmp(value, "0") != 0;
}

std::atomic<bool>& LoopbackOnly() {
    // The environment is read once, on first use; later changes to the variable have no effect.
    static std::atomic<bool> only{FromEnvironment()};
    return only;
}

bool IsLoopback(const sockaddr* address) {
    if (address->sa_family == AF_INET) {
        const auto* v4 = reinterpret_cast<const sockaddr_in*>(address);
        // Accepts the whole 127.x.x.x block, such as 127.0.1.1.
        return (ntohl(v4->sin_addr.s_addr) >> 24) == 127;
    }
    if (address->sa_family == AF_INET6) {
        const auto* v6 = reinterpret_cast<const sockaddr_in6*>(address);
        return IN6_IS_ADDR_LOOPBACK(&v6->sin6_addr);
    }
    return false;
}

}  // namespace

bool NetPolicy::loopbackOnly() {
    return LoopbackOnly().load();
}

void NetPolicy::SetLoopbackOnly(bool only) {
    LoopbackOnly().store(only);
}

bool NetPolicy::Allows(const sockaddr* address) {
    return address && (!loopbackOnly() || IsLoopback(address));
}

}  // namespace platform
